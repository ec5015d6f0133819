#include "store/ProcessingErrorMessages.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct KindCase {
    const char* name;
    ProcessingErrorKind kind;
    QString title;
    QString advice;
};

const std::vector<KindCase> kKindCases{
    {"contextTooLong", ProcessingErrorKind::contextTooLong,
     u"The meeting is too long for On-device AI on this device."_s, u"Tap Retry: long meetings are processed in parts."_s},
    {"contentRejected", ProcessingErrorKind::contentRejected,
     u"On-device AI declined to summarize part of this meeting because of its safety filters."_s,
     u"The transcript is saved. Tap Retry; if it happens again, the minutes can't be written automatically."_s},
    {"unsupportedLanguage", ProcessingErrorKind::unsupportedLanguage,
     u"On-device AI doesn't support the language of this meeting yet."_s,
     u"The transcript is saved. Re-transcribe it in another language or tap Retry later."_s},
    {"appleIntelligenceOff", ProcessingErrorKind::appleIntelligenceOff, u"On-device AI is turned off."_s,
     u"Turn it on in Settings > On-device AI, then tap Retry."_s},
    {"deviceNotEligible", ProcessingErrorKind::deviceNotEligible,
     u"This device doesn't support On-device AI, so it can't write the minutes."_s,
     u"The transcript is saved. Open the meeting on a device with On-device AI to get the minutes."_s},
    {"modelNotReady", ProcessingErrorKind::modelNotReady, u"On-device AI is still downloading its model."_s,
     u"Wait a few minutes with Wi-Fi and power connected, then tap Retry."_s},
    {"modelBusy", ProcessingErrorKind::modelBusy, u"On-device AI was busy and couldn't write the minutes right now."_s,
     u"What was done is saved and it retries on its own in a moment. You can also tap Retry."_s},
    {"modelLimitedInBackground", ProcessingErrorKind::modelLimitedInBackground,
     u"On-device AI limited Velmora while it was in the background, so the minutes weren't finished."_s,
     u"What was done is saved. The minutes continue on their own when you open the app."_s},
    {"privateCloudUnavailable", ProcessingErrorKind::privateCloudUnavailable, u"Cloud AI didn't respond."_s,
     u"Tap Retry to process the meeting on this device."_s},
    {"noNetwork", ProcessingErrorKind::noNetwork, u"There's no internet connection."_s,
     u"Connect to the internet and tap Retry."_s},
    {"backgroundTimeExpired", ProcessingErrorKind::backgroundTimeExpired,
     u"Velmora ran out of background time before finishing."_s,
     u"Open the app and it will continue on its own, or tap Retry."_s},
    {"systemExpiredInForeground", ProcessingErrorKind::systemExpiredInForeground,
     u"The system stopped processing before it finished."_s, u"What was done is saved. Tap Retry to continue from there."_s},
    {"audioUnreadable", ProcessingErrorKind::audioUnreadable,
     u"The recorded audio couldn't be read. The file may be damaged or incomplete."_s,
     u"Tap Retry or re-transcribe from audio. If it fails again, the recording can't be recovered."_s},
    {"diskFull", ProcessingErrorKind::diskFull, u"There isn't enough free storage."_s, u"Free up some space and tap Retry."_s},
    {"emptyTranscript", ProcessingErrorKind::emptyTranscript, u"No speech was detected in the recording."_s,
     u"If there was speech, re-transcribe from audio and choose the meeting's language."_s},
    {"transcriptionLanguageUnavailable", ProcessingErrorKind::transcriptionLanguageUnavailable,
     u"The transcription language isn't available on this device."_s,
     u"Re-transcribe from audio and choose another language."_s},
    {"speechModelDownloadFailed", ProcessingErrorKind::speechModelDownloadFailed,
     u"The speech recognition model couldn't be downloaded."_s, u"Connect to the internet and tap Retry."_s},
};

class ProcessingErrorMessages_KnownKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(ProcessingErrorMessages_KnownKind, GivesItsOwnTextsWhateverTheStage)
{
    const KindCase& row = GetParam();
    for (PipelineErrorStage stage : allCases<PipelineErrorStage>()) {
        // When
        const ProcessingErrorMessage message = userMessage(row.kind, stage);

        // Then
        EXPECT_EQ(message, (ProcessingErrorMessage{row.kind, row.title, row.advice})) << rawValue(stage).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ProcessingErrorMessages_KnownKind, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessingErrorMessages_Table, CoversEveryKindButUnknown)
{
    // Given every declared kind
    std::vector<ProcessingErrorKind> listed;
    for (const KindCase& row : kKindCases)
        listed.push_back(row.kind);

    // Then the table above names each one once, in declaration order, and unknown is the one left over
    const auto kinds = allCases<ProcessingErrorKind>();
    ASSERT_EQ(listed.size() + 1, kinds.size());
    EXPECT_TRUE(std::equal(listed.begin(), listed.end(), kinds.begin()));
    EXPECT_EQ(kinds.back(), ProcessingErrorKind::unknown);
}

struct StageCase {
    const char* name;
    PipelineErrorStage stage;
    QString title;
    QString advice;
};

class ProcessingErrorMessages_UnknownKind : public ::testing::TestWithParam<StageCase> {};

TEST_P(ProcessingErrorMessages_UnknownKind, GivesTheStageFallback)
{
    const StageCase& row = GetParam();

    // When
    const ProcessingErrorMessage message = userMessage(ProcessingErrorKind::unknown, row.stage);

    // Then
    EXPECT_EQ(message, (ProcessingErrorMessage{ProcessingErrorKind::unknown, row.title, row.advice}));
    EXPECT_EQ(fallbackMessage(row.stage), message);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStage, ProcessingErrorMessages_UnknownKind,
    ::testing::Values(
        StageCase{"watch", PipelineErrorStage::watch, u"We couldn't save the Apple Watch recording."_s,
                  u"Record again on your Apple Watch; if it happens again, copy the error detail and send it to us."_s},
        StageCase{"transcription", PipelineErrorStage::transcription, u"We couldn't transcribe the meeting."_s,
                  u"The audio is saved. Tap Retry; if it happens again, copy the error detail and send it to us."_s},
        StageCase{"speakers", PipelineErrorStage::speakers, u"We couldn't identify the speakers."_s,
                  u"The transcript and minutes are saved without separating speakers. Tap Retry to try again."_s},
        StageCase{"ai", PipelineErrorStage::ai, u"We couldn't generate the minutes."_s,
                  u"The transcript is saved. Tap Retry; if it happens again, copy the error detail and send it to us."_s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
