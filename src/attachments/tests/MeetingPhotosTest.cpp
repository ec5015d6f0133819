#include "attachments/MeetingPhotos.h"

#include "attachments/tests/AttachmentFiles.h"
#include "store/tests/StoreFixture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <qcoro/qcorotask.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

TEST(MeetingPhotoImageTest, Downsampling_KeepsTheAspectAndNeverEnlarges)
{
    struct Row {
        QSize source;
        QSize stored;
    };
    const Row rows[] = {
        {{4000, 3000}, {2048, 1536}},
        {{1000, 800}, {1000, 800}},
        {{1200, 4800}, {512, 2048}},
    };
    for (const Row& row : rows) {
        QImage image(row.source, QImage::Format_RGB32);
        image.fill(Qt::gray);
        const auto reduced = MeetingPhotos::downsampledImage(encoded(image, "png"), MeetingPhotos::storedPixelSize);
        ASSERT_TRUE(reduced);
        EXPECT_EQ(reduced->size(), row.stored);
    }
    EXPECT_FALSE(MeetingPhotos::downsampledImage("just some text", 2048));
}

TEST(MeetingPhotoImageTest, PhotoTakenOnItsSide_IsStoredUpright)
{
    // Given a landscape sensor image whose camera was held upright (EXIF orientation 6)
    QImage sensor(400, 300, QImage::Format_RGB32);
    sensor.fill(Qt::white);

    const auto upright = MeetingPhotos::downsampledImage(jpegWithOrientation(sensor, 6), 2048);

    ASSERT_TRUE(upright);
    EXPECT_EQ(upright->size(), QSize(300, 400));
}

TEST(MeetingPhotoImageTest, PrintedText_IsRecognised)
{
    const QImage board = printedText({u"QUARTERLY BUDGET"_s, u"Hiring plan 2027"_s});

    const auto text = MeetingPhotos::recognizeText(board);

    ASSERT_TRUE(text.has_value()) << text.error().toStdString();
    EXPECT_TRUE(text->contains(u"QUARTERLY BUDGET"_s)) << text->toStdString();
    EXPECT_TRUE(text->contains(u"Hiring plan 2027"_s)) << text->toStdString();
    EXPECT_FALSE(text->contains(u"\n\n"_s));
    EXPECT_EQ(*text, text->trimmed());
}

class MeetingPhotosTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        m_meeting = std::make_shared<Meeting>();
        store().context().insert(m_meeting);
        ASSERT_TRUE(store().save().has_value());
    }

    std::expected<void, QString> attach(const QByteArray& bytes)
    {
        return QCoro::waitFor(MeetingPhotos::attach(bytes, m_meeting, store(), fileStore()));
    }

    std::shared_ptr<Meeting> m_meeting;
};

TEST_F(MeetingPhotosTest, AttachedPhoto_IsAJpegNamedByItsIdentifierWithItsText)
{
    const QDateTime before = m_meeting->updatedAt;

    const auto attached = attach(encoded(printedText({u"SHIP ON TUESDAY"_s}, QSize(3000, 1200)), "png"));

    ASSERT_TRUE(attached.has_value()) << attached.error().toStdString();
    ASSERT_EQ(m_meeting->photosStorage.size(), 1u);
    const auto photo = m_meeting->photosStorage.items().front();
    EXPECT_EQ(photo->relativePath, uuidText(m_meeting->id) + u"/photo-"_s + uuidText(photo->id) + u".jpg"_s);
    const QString file = fileStore().absolutePath(*photo->relativePath);
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(2048, 819));
    EXPECT_TRUE(photo->recognizedText.contains(u"SHIP ON TUESDAY"_s)) << photo->recognizedText.toStdString();
    EXPECT_TRUE(photo->hasText());
    EXPECT_GT(m_meeting->updatedAt, before);
    EXPECT_FALSE(store().context().hasChanges());
}

TEST_F(MeetingPhotosTest, ImageWithoutText_IsAttachedWithEmptyText)
{
    QImage blank(640, 480, QImage::Format_RGB32);
    blank.fill(Qt::white);

    ASSERT_TRUE(attach(encoded(blank, "png")).has_value());

    ASSERT_EQ(m_meeting->photosStorage.size(), 1u);
    EXPECT_EQ(m_meeting->photosStorage.items().front()->recognizedText, QString());
    EXPECT_FALSE(m_meeting->photosStorage.items().front()->hasText());
}

TEST_F(MeetingPhotosTest, BytesThatAreNoImage_AreRejectedWithoutAFile)
{
    const auto attached = attach("Meeting notes, plain text.");

    ASSERT_FALSE(attached.has_value());
    EXPECT_EQ(attached.error(), u"The image could not be read."_s);
    EXPECT_TRUE(m_meeting->photosStorage.empty());
    EXPECT_TRUE(QDir(fileStore().folderPath(m_meeting->id)).entryList(QDir::Files).isEmpty());
}

TEST_F(MeetingPhotosTest, RemoveAndInputs)
{
    QImage blank(64, 48, QImage::Format_RGB32);
    blank.fill(Qt::white);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(attach(encoded(blank, "png")).has_value());
    auto photos = m_meeting->orderedPhotos();
    ASSERT_EQ(photos.size(), 3u);
    QFile::remove(fileStore().absolutePath(*photos[1]->relativePath));

    // The inputs are numbered in display order; a photo without its file keeps its text only
    const auto dtos = MeetingPhotos::dtos(*m_meeting, fileStore());
    ASSERT_EQ(dtos.size(), 3u);
    EXPECT_EQ(dtos[0].name, u"Photo 1"_s);
    EXPECT_EQ(dtos[2].name, u"Photo 3"_s);
    EXPECT_EQ(dtos[0].imageURL, QUrl::fromLocalFile(fileStore().absolutePath(*photos[0]->relativePath)));
    EXPECT_FALSE(dtos[1].imageURL);

    // Removing deletes record and file; a photo without a file or path is removed all the same
    const QString firstFile = fileStore().absolutePath(*photos[0]->relativePath);
    EXPECT_TRUE(MeetingPhotos::remove(photos[0], *m_meeting, store(), fileStore()).has_value());
    EXPECT_FALSE(QFile::exists(firstFile));
    EXPECT_TRUE(MeetingPhotos::remove(photos[1], *m_meeting, store(), fileStore()).has_value());
    photos[2]->set(&MeetingPhoto::relativePath, std::nullopt);
    EXPECT_TRUE(MeetingPhotos::remove(photos[2], *m_meeting, store(), fileStore()).has_value());
    reopen();
    EXPECT_TRUE(store().meeting(m_meeting->id).value()->photosStorage.empty());
}

} // namespace
} // namespace tessaro::testing
