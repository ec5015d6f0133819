#include "recording/TrackLength.h"
#include "recording/internal/CafTrackWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

constexpr int rate = 16000;

// A closed CAF track of `frames` frames.
QString writeTrack(const QTemporaryDir& folder, const QString& name, int frames)
{
    const QString path = folder.filePath(name);
    auto writer = CafTrackWriter::create(path, rate);
    EXPECT_TRUE(writer.has_value());
    EXPECT_TRUE(writer->append(std::vector<float>(std::size_t(frames), 0.25f)).has_value());
    writer->close();
    return path;
}

void appendBytes(const QString& path, qsizetype count)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_EQ(file.write(QByteArray(count, '\x11')), count);
}

TEST(TrackLength_Caf, MeasuresTheAudioTheFileHolds)
{
    QTemporaryDir folder;
    const QString path = writeTrack(folder, u"mic.caf"_s, 2 * rate);

    const auto length = measureTrack(path);

    ASSERT_TRUE(length.has_value());
    EXPECT_EQ(length->frames, 2 * rate);
    EXPECT_EQ(length->sampleRate, rate);
    EXPECT_EQ(length->channels, 1);
    EXPECT_DOUBLE_EQ(length->seconds(), 2.0);
}

TEST(TrackLength_Caf, AHeaderOlderThanItsDataIsReadToTheLastWholeFrame)
{
    // Given a track whose header states one second, with half a second and half a frame written
    // after it, as a recording killed between a write and its header update leaves it
    QTemporaryDir folder;
    const QString path = writeTrack(folder, u"mic.caf"_s, rate);
    appendBytes(path, 2 * (rate / 2) + 1);

    // When it is measured
    const auto length = measureTrack(path);

    // Then every whole frame counts, the torn one does not
    ASSERT_TRUE(length.has_value());
    EXPECT_EQ(length->frames, rate + rate / 2);
    EXPECT_DOUBLE_EQ(length->seconds(), 1.5);
}

TEST(TrackLength_Caf, ADataChunkOfUnknownSizeRunsToTheEndOfTheFile)
{
    // Given a track whose data chunk size was never written (-1)
    QTemporaryDir folder;
    const QString path = writeTrack(folder, u"system.caf"_s, rate);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qsizetype data = file.readAll().indexOf("data");
    ASSERT_GT(data, 0);
    ASSERT_TRUE(file.seek(data + 4));
    ASSERT_EQ(file.write(QByteArray(8, '\xff')), 8);
    file.close();

    const auto length = measureTrack(path);

    ASSERT_TRUE(length.has_value());
    EXPECT_DOUBLE_EQ(length->seconds(), 1.0);
}

TEST(TrackLength_Caf, FilesWithoutAudioHaveNoLength)
{
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {
        {"empty file", {}},
        {"not audio", "just some text that is not a sound file"},
        {"a CAF header cut short", QByteArray("caff\x00\x01\x00\x00", 8) + "desc"},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        EXPECT_FALSE(measureTrack(path).has_value()) << c.name;
    }
    EXPECT_FALSE(measureTrack(folder.filePath(u"missing.caf"_s)).has_value());
    // A CAF holding no frame yet
    EXPECT_FALSE(measureTrack(writeTrack(folder, u"silent.caf"_s, 0)).has_value());
}

} // namespace
} // namespace tessaro
