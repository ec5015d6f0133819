#include "recording/CaptureError.h"
#include "recording/CaptureRecords.h"
#include "recording/RecordingDiskSpace.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

struct MessageCase {
    std::string name;
    CaptureError error;
    QString message;
};

class CaptureError_Message : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CaptureError_Message, IsTheUserFacingText)
{
    EXPECT_EQ(GetParam().error.message(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaptureError_Message,
    ::testing::Values(
        MessageCase{"microphone_denied", CaptureError::denied(AppPermission::microphone), u"Microphone permission is required to record."_s},
        MessageCase{"system_audio_denied", CaptureError::denied(AppPermission::systemAudio),
                    u"System audio recording permission is required to capture meeting audio. You can still record in-person meetings."_s},
        MessageCase{"calendar_denied", CaptureError::denied(AppPermission::calendar), u"A required permission was denied."_s},
        MessageCase{"stream_with_reason", CaptureError::stream(u"no input device"_s), u"The audio capture stream failed: no input device"_s},
        MessageCase{"stream_without_reason_keeps_the_space", CaptureError::stream({}), u"The audio capture stream failed: "_s},
        MessageCase{"writer", CaptureError::writer(u"disk full"_s), u"Could not write the audio file: disk full"_s},
        MessageCase{"no_disk_space", CaptureError::of(CaptureError::Code::noDiskSpace), u"There is not enough free disk space to start a recording."_s},
        MessageCase{"no_display", CaptureError::of(CaptureError::Code::noDisplayAvailable), u"No display is available to capture system audio from."_s},
        MessageCase{"already_recording", CaptureError::of(CaptureError::Code::alreadyRecording), u"A recording is already in progress."_s},
        MessageCase{"not_recording", CaptureError::of(CaptureError::Code::notRecording), u"There is no recording in progress."_s},
        MessageCase{"sound_server_lost", CaptureError::of(CaptureError::Code::soundServerLost),
                    u"The recording stopped because the sound system (PulseAudio or PipeWire) went away. "
                    "Everything recorded until then was kept."_s}),
    [](const auto& info) { return info.param.name; });

TEST(AudioQuality_RawValue, UnknownValuesCountAsHigh)
{
    EXPECT_EQ(audioQualityFromRawValue(u"voice"_s), AudioQuality::voice);
    EXPECT_EQ(audioQualityFromRawValue(u"high"_s), AudioQuality::high);
    EXPECT_EQ(audioQualityFromRawValue(u"low"_s), AudioQuality::high);
    EXPECT_EQ(audioQualityFromRawValue(QString()), AudioQuality::high);
    EXPECT_EQ(rawValue(AudioQuality::voice), u"voice"_s);
    EXPECT_EQ(trackSampleRate(AudioQuality::voice), 16000);
    EXPECT_EQ(trackSampleRate(AudioQuality::high), 48000);
}

TEST(RecordingDiskSpace_Check, NeedsFiveHundredMebibytes)
{
    EXPECT_TRUE(checkFreeSpaceForRecording(524'288'000).has_value());
    EXPECT_EQ(checkFreeSpaceForRecording(524'287'999).error(), CaptureError::of(CaptureError::Code::noDiskSpace));
    EXPECT_TRUE(checkFreeSpaceForRecording(std::nullopt).has_value());
}

} // namespace
} // namespace tessaro
