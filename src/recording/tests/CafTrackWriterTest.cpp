#include "recording/internal/CafTrackWriter.h"

#include "FileSizeLimit.h"
#include "recording/testing/TrackFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

constexpr int littleEndianCafPcm16 = SF_FORMAT_CAF | SF_FORMAT_PCM_16 | SF_ENDIAN_LITTLE;

TEST(CafTrackWriter_File, HeaderStaysCurrentWhileWriting)
{
    // Given a writer that appended one buffer and is still open
    QTemporaryDir folder;
    auto writer = CafTrackWriter::create(folder.filePath(u"mic.caf"_s), 16000);
    ASSERT_TRUE(writer.has_value()) << writer.error().toStdString();
    const std::vector<float> buffer(1600, 0.5f);
    ASSERT_TRUE(writer->append(buffer).has_value());

    // When another process reads the file before it is closed
    const auto midway = testing::TrackFile::read(writer->path());

    // Then it is a complete mono 16-bit CAF holding what was appended so far
    ASSERT_TRUE(midway.has_value());
    EXPECT_EQ(midway->format, littleEndianCafPcm16);
    EXPECT_EQ(midway->channels, 1);
    EXPECT_EQ(midway->sampleRate, 16000);
    EXPECT_EQ(midway->samples.size(), buffer.size());

    ASSERT_TRUE(writer->append(buffer).has_value());
    EXPECT_EQ(testing::TrackFile::read(writer->path())->samples.size(), 2 * buffer.size());
}

TEST(CafTrackWriter_File, SamplesBeyondFullScaleAreClipped)
{
    // Given samples above full scale
    QTemporaryDir folder;
    auto writer = CafTrackWriter::create(folder.filePath(u"system.caf"_s), 48000);
    ASSERT_TRUE(writer.has_value());
    ASSERT_TRUE(writer->append(std::vector<float>{1.7f, -1.7f, 0.25f}).has_value());

    // When the file is closed and read back
    writer->close();
    const auto track = testing::TrackFile::read(folder.filePath(u"system.caf"_s));

    // Then they are written as full scale, not wrapped around
    ASSERT_TRUE(track.has_value());
    ASSERT_EQ(track->samples.size(), 3u);
    EXPECT_NEAR(track->samples[0], 1.0f, 1e-3);
    EXPECT_NEAR(track->samples[1], -1.0f, 1e-3);
    EXPECT_NEAR(track->samples[2], 0.25f, 1e-3);
    EXPECT_FALSE(writer->append(std::vector<float>{0.1f}).has_value());
}

TEST(CafTrackWriter_File, AFileThatCannotGrowIsOutOfSpaceAndKeepsWhatWasWritten)
{
    // Given a writer that wrote one second, on a volume with room for little more
    QTemporaryDir folder;
    auto writer = CafTrackWriter::create(folder.filePath(u"mic.caf"_s), 16000);
    ASSERT_TRUE(writer.has_value());
    const std::vector<float> second(16000, 0.25f);
    ASSERT_TRUE(writer->append(second).has_value());
    std::expected<void, CaptureError> appended;
    {
        testing::FileSizeLimit limit(40'000);
        ASSERT_TRUE(limit.applied());

        // When the next second is appended
        appended = writer->append(second);
        writer->close();
    }

    // Then the write fails as a full disk does, and the file still reads back whole
    ASSERT_FALSE(appended.has_value());
    EXPECT_EQ(appended.error(), CaptureError::of(CaptureError::Code::noDiskSpace));
    const auto track = testing::TrackFile::read(folder.filePath(u"mic.caf"_s));
    ASSERT_TRUE(track.has_value());
    EXPECT_GE(track->samples.size(), second.size());
    EXPECT_LT(track->samples.size(), 2 * second.size());
    EXPECT_NEAR(track->samples.front(), 0.25f, 1e-3);
}

TEST(CafTrackWriter_File, UnwritableFolderFails)
{
    // Given / When a file in a folder that does not exist
    const auto writer = CafTrackWriter::create(u"/nonexistent-folder/mic.caf"_s, 16000);

    // Then creation fails with a reason
    ASSERT_FALSE(writer.has_value());
    EXPECT_FALSE(writer.error().isEmpty());
}

} // namespace
} // namespace tessaro
