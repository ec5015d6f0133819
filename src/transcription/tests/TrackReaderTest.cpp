#include "platform/TrackReader.h"

#include "transcription/SpeechRecognizer.h"
#include "transcription/testing/SpeechFixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

std::vector<float> readAll(TrackReader& reader, std::size_t blockSize)
{
    std::vector<float> all;
    std::vector<float> block(blockSize);
    for (;;) {
        auto read = reader.read(block);
        EXPECT_TRUE(read.has_value());
        if (!read || *read == 0)
            break;
        all.insert(all.end(), block.begin(), block.begin() + std::ptrdiff_t(*read));
    }
    return all;
}

struct FormatCase {
    const char* name;
    QString extension;
    int rate;
    QStringList ffmpegArguments; // empty: converted with sox
};

class TrackReaderFormatTest : public ::testing::TestWithParam<FormatCase> {
protected:
    testing::SpeechFixtures fixtures;
};

TEST_P(TrackReaderFormatTest, Read_Gives16kMonoOfTheWholeTrack)
{
    // Given
    const FormatCase& c = GetParam();
    const QString wav = fixtures.spoken(u"Please send the minutes to everyone."_s);
    ASSERT_FALSE(wav.isEmpty());
    const std::vector<float> reference = testing::readWavSamples(wav);
    QString track;
    if (c.ffmpegArguments.isEmpty()) {
        track = fixtures.converted(wav, c.extension, c.rate);
    } else {
        track = fixtures.folder() + u"/track."_s + c.extension;
        ASSERT_TRUE(testing::SpeechFixtures::run(
            u"ffmpeg"_s, QStringList{u"-y"_s, u"-loglevel"_s, u"error"_s, u"-i"_s, wav} + c.ffmpegArguments + QStringList{track}));
    }
    ASSERT_FALSE(track.isEmpty());
    auto reader = TrackReader::open(track, kSpeechSampleRate);
    ASSERT_TRUE(reader.has_value()) << reader.error().toStdString();
    // When: read in blocks of an odd size
    const std::vector<float> samples = readAll(*reader, 4099);
    // Then: the same length (lossy codecs add at most a frame of padding) and the same loudness
    EXPECT_NEAR(double(samples.size()), double(reference.size()), 0.08 * kSpeechSampleRate) << c.name;
    double energy = 0, referenceEnergy = 0;
    for (const float x : samples)
        energy += double(x) * x;
    for (const float x : reference)
        referenceEnergy += double(x) * x;
    EXPECT_NEAR(10 * std::log10(energy / referenceEnergy), 0.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrackReaderFormatTest,
    ::testing::Values(FormatCase{"Wav16k", u"wav"_s, 16000, {}}, FormatCase{"Caf48k", u"caf"_s, 48000, {}},
                      FormatCase{"Flac44k", u"flac"_s, 44100, {}},
                      FormatCase{"M4aAac", u"m4a"_s, 0, {u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"96k"_s}},
                      FormatCase{"StereoWav", u"wav"_s, 0, {u"-ac"_s, u"2"_s, u"-ar"_s, u"44100"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrackReaderTest, Skip_DropsTheGivenSamplesThenReadsOn)
{
    // Given
    testing::SpeechFixtures fixtures;
    const QString wav = fixtures.spoken(u"One two three four five."_s);
    const std::vector<float> reference = testing::readWavSamples(wav);
    auto reader = TrackReader::open(wav, kSpeechSampleRate);
    ASSERT_TRUE(reader.has_value());
    // When
    const auto skipped = reader->skip(10000);
    std::vector<float> next(100);
    const auto read = reader->read(next);
    // Then
    ASSERT_TRUE(skipped.has_value());
    EXPECT_EQ(*skipped, 10000u);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(*read, 100u);
    for (std::size_t i = 0; i < next.size(); ++i)
        EXPECT_NEAR(next[i], reference[10000 + i], 1e-4);
    EXPECT_EQ(*reader->skip(10'000'000), reference.size() - 10100);
    EXPECT_EQ(*reader->read(next), 0u);
}

TEST(TrackReaderTest, Open_AtTheFileRateKeepsEverySample)
{
    // Given speech stored at 48 kHz
    testing::SpeechFixtures fixtures;
    const QString wav = fixtures.spoken(u"One two three four five."_s);
    const std::vector<float> reference = testing::readWavSamples(fixtures.converted(wav, u"wav"_s, 48000));
    const QString track = fixtures.converted(wav, u"wav"_s, 48000);
    // When
    auto native = TrackReader::open(track, std::nullopt);
    auto speech = TrackReader::open(track, kSpeechSampleRate);
    // Then
    ASSERT_TRUE(native.has_value());
    ASSERT_TRUE(speech.has_value());
    EXPECT_EQ(native->sampleRate(), 48000);
    EXPECT_EQ(native->fileSampleRate(), 48000);
    EXPECT_EQ(speech->sampleRate(), kSpeechSampleRate);
    EXPECT_EQ(speech->fileSampleRate(), 48000);
    const std::vector<float> samples = readAll(*native, 4099);
    ASSERT_EQ(samples.size(), reference.size());
    for (std::size_t i = 0; i < samples.size(); i += 97)
        ASSERT_NEAR(samples[i], reference[i], 1e-4) << i;
}

TEST(TrackReaderTest, Open_FailsWithAReasonForMissingOrNonAudioFiles)
{
    // Given
    testing::SpeechFixtures fixtures;
    const QString text = fixtures.folder() + u"/mic.caf"_s;
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plain text, no audio");
    file.close();
    // When
    const auto missing = TrackReader::open(fixtures.folder() + u"/none.caf"_s, kSpeechSampleRate);
    const auto notAudio = TrackReader::open(text, kSpeechSampleRate);
    // Then
    ASSERT_FALSE(missing.has_value());
    EXPECT_FALSE(missing.error().isEmpty());
    ASSERT_FALSE(notAudio.has_value());
    EXPECT_FALSE(notAudio.error().isEmpty());
}

} // namespace
} // namespace tessaro
