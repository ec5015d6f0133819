#include "meetingviews/view/MeetingPhotoImageProvider.h"

#include <QImageWriter>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

struct ProviderCase {
    const char* name;
    const char* id;
    QSize requested;
    QSize expected;
};

class MeetingPhotoImageProviderTable : public ::testing::TestWithParam<ProviderCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const auto fileStore = FileStore::create(folder.path());
        ASSERT_TRUE(fileStore.has_value());
        QDir().mkpath(fileStore->baseURL() + u"/M"_s);
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(QImageWriter(fileStore->baseURL() + u"/M/photo one.jpg"_s, "jpeg").write(image));
        provider.emplace(*fileStore);
    }

    QTemporaryDir folder;
    std::optional<MeetingPhotoImageProvider> provider;
};

TEST_P(MeetingPhotoImageProviderTable, MeetingPhotoImageProvider_RequestImage_ServesStoredPhotosOnly)
{
    const ProviderCase& row = GetParam();
    QSize size;
    const QImage image = provider->requestImage(QString::fromLatin1(row.id), &size, row.requested);
    EXPECT_EQ(image.size(), row.expected);
    EXPECT_EQ(size, row.expected);
}

// A file that is not there, or a path out of the meetings' folder, gives the one-pixel clear image.
INSTANTIATE_TEST_SUITE_P(
    Requests, MeetingPhotoImageProviderTable,
    ::testing::Values(ProviderCase{"tileAtRequestedSide", "tile/14/M%2Fphoto%20one.jpg", {112, 112}, {112, 112}},
                      ProviderCase{"fitWithinWidth", "fit/12/M%2Fphoto%20one.jpg", {100, 0}, {100, 50}},
                      ProviderCase{"fitWholeWithoutSize", "fit/0/M%2Fphoto%20one.jpg", {}, {400, 200}},
                      ProviderCase{"missingFile", "tile/14/M%2Fgone.jpg", {112, 112}, {1, 1}},
                      ProviderCase{"outsideTheFolder", "fit/0/..%2F..%2Fsecret.jpg", {}, {1, 1}},
                      ProviderCase{"unknownShape", "poster/0/M%2Fphoto%20one.jpg", {}, {1, 1}}),
    [](const ::testing::TestParamInfo<ProviderCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
