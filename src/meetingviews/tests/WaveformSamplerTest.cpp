#include "meetingviews/WaveformSampler.h"

#include "meetingviews/tests/TestTracks.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

constexpr int rate = 8000;

TEST(WaveformSampler, Peaks_TwoFiles_LoudestOfEitherPerBinOverTheLongerOne)
{
    // Given: one second at 0.2 then silence, and two seconds where only the last half-second is 0.8
    QTemporaryDir folder;
    const QString mic = testing::writeTrack(folder.filePath(u"mic.wav"_s), rate, rate, [](int) { return -0.2; });
    const QString system = testing::writeTrack(folder.filePath(u"system.wav"_s), rate, 2 * rate,
                                               [](int i) { return i >= 3 * rate / 2 ? 0.8 : 0.0; });

    // When
    const auto peaks = WaveformSampler::peaks({mic, folder.filePath(u"missing.wav"_s), system}, 4);

    // Then
    ASSERT_TRUE(peaks.has_value());
    ASSERT_EQ(peaks->size(), 4);
    EXPECT_NEAR((*peaks)[0], 0.25f, 1e-3);
    EXPECT_NEAR((*peaks)[1], 0.25f, 1e-3);
    EXPECT_NEAR((*peaks)[2], 0.0f, 1e-3);
    EXPECT_NEAR((*peaks)[3], 1.0f, 1e-3);
}

TEST(WaveformSampler, Peaks_SilenceOrNothingReadable)
{
    QTemporaryDir folder;
    const QString silent = testing::writeTrack(folder.filePath(u"silent.wav"_s), rate, rate, [](int) { return 0.0; });

    EXPECT_EQ(WaveformSampler::peaks({silent}, 3), (QList<float>{0, 0, 0}));
    EXPECT_FALSE(WaveformSampler::peaks({folder.filePath(u"missing.wav"_s)}, 3).has_value());
    EXPECT_FALSE(WaveformSampler::peaks({}, 3).has_value());
}

} // namespace
} // namespace tessaro
