#include "meetingviews/StoredPhoto.h"

#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

class StoredPhotoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        auto created = FileStore::create(folder.path());
        ASSERT_TRUE(created.has_value());
        fileStore = *created;
    }

    /// A JPEG of `size` (left half red, right half blue) stored with `turn` in its orientation tag.
    QString photo(const QString& name, QSize size, QImageIOHandler::Transformations turn = {})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width() / 2; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        const QString path = fileStore->baseURL() + u'/' + name;
        QImageWriter writer(path, "jpeg");
        writer.setTransformation(turn);
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return path;
    }

    QTemporaryDir folder;
    std::optional<FileStore> fileStore;
};

TEST_F(StoredPhotoTest, StoredPhoto_FilePath_StaysInsideTheBaseFolder)
{
    const QString base = fileStore->baseURL();
    EXPECT_EQ(StoredPhoto::filePath(*fileStore, u"ABC/photo-1.jpg"_s), base + u"/ABC/photo-1.jpg"_s);
    EXPECT_EQ(StoredPhoto::filePath(*fileStore, u"ABC/../DEF/photo.jpg"_s), base + u"/DEF/photo.jpg"_s);
    EXPECT_FALSE(StoredPhoto::filePath(*fileStore, u""_s));
    EXPECT_FALSE(StoredPhoto::filePath(*fileStore, u"../outside.jpg"_s));
    EXPECT_FALSE(StoredPhoto::filePath(*fileStore, u"/etc/passwd"_s));
    EXPECT_FALSE(StoredPhoto::filePath(*fileStore, u"ABC/../../outside.jpg"_s));
}

struct DecodeCase {
    const char* name;
    QSize stored;
    QSize bound;
    QSize expected;
};

class StoredPhotoDecode : public StoredPhotoTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(StoredPhotoDecode, StoredPhoto_Decode_FitsTheBoundWithoutEnlarging)
{
    const DecodeCase& row = GetParam();
    EXPECT_EQ(StoredPhoto::decode(photo(u"p.jpg"_s, row.stored), row.bound).size(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, StoredPhotoDecode,
    ::testing::Values(DecodeCase{"unbounded", {400, 200}, {}, {400, 200}},
                      DecodeCase{"width", {400, 200}, {100, 0}, {100, 50}},
                      DecodeCase{"box", {400, 200}, {300, 50}, {100, 50}},
                      DecodeCase{"neverEnlarged", {40, 20}, {400, 400}, {40, 20}},
                      DecodeCase{"largestSide", {3000, 1000}, {}, {2048, 682}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST_F(StoredPhotoTest, StoredPhoto_Decode_AppliesTheStoredOrientation)
{
    // Given a landscape picture stored with a quarter turn in its orientation tag
    const QString path = photo(u"turned.jpg"_s, {400, 200}, QImageIOHandler::TransformationRotate90);
    // When it is read within 100 px of width
    const QImage image = StoredPhoto::decode(path, {100, 0});
    // Then it stands upright, red on top
    EXPECT_EQ(image.size(), QSize(100, 200));
    EXPECT_GT(qRed(image.pixel(50, 20)), 200);
    EXPECT_GT(qBlue(image.pixel(50, 180)), 200);
}

TEST_F(StoredPhotoTest, StoredPhoto_DecodeTile_CutsTheMiddleSquare)
{
    // A landscape picture gives a square from its middle: half red, half blue
    const QImage tile = StoredPhoto::decodeTile(photo(u"wide.jpg"_s, {400, 200}), 112);
    EXPECT_EQ(tile.size(), QSize(112, 112));
    EXPECT_GT(qRed(tile.pixel(10, 56)), 200);
    EXPECT_GT(qBlue(tile.pixel(100, 56)), 200);
    // A picture smaller than the tile is not enlarged
    EXPECT_EQ(StoredPhoto::decodeTile(photo(u"small.jpg"_s, {50, 30}), 112).size(), QSize(30, 30));
}

TEST_F(StoredPhotoTest, StoredPhoto_Decode_MissingOrBrokenFileGivesNoImage)
{
    QFile broken(fileStore->baseURL() + u"/broken.jpg"_s);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_TRUE(StoredPhoto::decode(fileStore->baseURL() + u"/missing.jpg"_s, {}).isNull());
    EXPECT_TRUE(StoredPhoto::decode(broken.fileName(), {}).isNull());
    EXPECT_TRUE(StoredPhoto::decodeTile(broken.fileName(), 112).isNull());
}

TEST_F(StoredPhotoTest, StoredPhoto_WithRoundedCorners_ClearsTheCorners)
{
    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(Qt::red);
    const QImage rounded = StoredPhoto::withRoundedCorners(square, 10);
    EXPECT_EQ(qAlpha(rounded.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(rounded.pixel(39, 39)), 0);
    EXPECT_EQ(rounded.pixel(20, 20), qRgb(255, 0, 0));
}

} // namespace
} // namespace tessaro
