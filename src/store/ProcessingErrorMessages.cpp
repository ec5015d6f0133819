#include "store/ProcessingErrorMessages.h"

#include <QCoreApplication>

namespace tessaro {

namespace {

constexpr const char* kContext = "tessaro::ProcessingErrorMessages";

struct Texts {
    const char* title;
    const char* advice;
};

// Indexed by ProcessingErrorKind; the last case (unknown) takes the stage's texts instead.
constexpr std::array<Texts, EnumNames<ProcessingErrorKind>::names.size() - 1> kKindTexts{{
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "The meeting is too long for On-device AI on this device."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "Tap Retry: long meetings are processed in parts.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "On-device AI declined to summarize part of this meeting because of its safety filters."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "The transcript is saved. Tap Retry; if it happens again, the minutes can't be written "
                       "automatically.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "On-device AI doesn't support the language of this meeting yet."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "The transcript is saved. Re-transcribe it in another language or tap Retry later.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "On-device AI is turned off."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "Turn it on in Settings > On-device AI, then tap Retry.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "This device doesn't support On-device AI, so it can't write the minutes."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "The transcript is saved. Open the meeting on a device with On-device AI to get the minutes.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "On-device AI is still downloading its model."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "Wait a few minutes with Wi-Fi and power connected, then tap Retry.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "On-device AI was busy and couldn't write the minutes right now."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "What was done is saved and it retries on its own in a moment. You can also tap Retry.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "On-device AI limited Velmora while it was in the background, so the minutes weren't finished."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "What was done is saved. The minutes continue on their own when you open the app.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "Cloud AI didn't respond."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "Tap Retry to process the meeting on this device.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "There's no internet connection."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "Connect to the internet and tap Retry.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "Velmora ran out of background time before finishing."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "Open the app and it will continue on its own, or tap Retry.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "The system stopped processing before it finished."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "What was done is saved. Tap Retry to continue from there.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "The recorded audio couldn't be read. The file may be damaged or incomplete."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "Tap Retry or re-transcribe from audio. If it fails again, the recording can't be recovered.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "There isn't enough free storage."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "Free up some space and tap Retry.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "No speech was detected in the recording."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "If there was speech, re-transcribe from audio and choose the meeting's language.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "The transcription language isn't available on this device."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "Re-transcribe from audio and choose another language.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "The speech recognition model couldn't be downloaded."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "Connect to the internet and tap Retry.")},
}};

// Indexed by PipelineErrorStage.
constexpr std::array<Texts, EnumNames<PipelineErrorStage>::names.size()> kStageTexts{{
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "We couldn't save the Apple Watch recording."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "Record again on your Apple Watch; if it happens again, copy the error detail and send it to us.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "We couldn't transcribe the meeting."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "The audio is saved. Tap Retry; if it happens again, copy the error detail and send it to us.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "We couldn't identify the speakers."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "The transcript and minutes are saved without separating speakers. Tap Retry to try again.")},
    {QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages", "We couldn't generate the minutes."),
     QT_TRANSLATE_NOOP("tessaro::ProcessingErrorMessages",
                       "The transcript is saved. Tap Retry; if it happens again, copy the error detail and send it to "
                       "us.")},
}};

ProcessingErrorMessage translated(ProcessingErrorKind kind, const Texts& texts)
{
    return {kind, QCoreApplication::translate(kContext, texts.title), QCoreApplication::translate(kContext, texts.advice)};
}

} // namespace

ProcessingErrorMessage userMessage(ProcessingErrorKind kind, PipelineErrorStage stage)
{
    if (kind == ProcessingErrorKind::unknown)
        return fallbackMessage(stage);
    return translated(kind, kKindTexts.at(static_cast<std::size_t>(kind)));
}

ProcessingErrorMessage fallbackMessage(PipelineErrorStage stage)
{
    return translated(ProcessingErrorKind::unknown, kStageTexts.at(static_cast<std::size_t>(stage)));
}

} // namespace tessaro
