#pragma once

#include "store/RawValue.h"

#include <QString>

namespace tessaro {

/// Where a meeting's AI deliverables were generated.
enum class AIProcessingModel { onDevice, privateCloudCompute, mixed };
template <>
struct EnumNames<AIProcessingModel> {
    static constexpr auto names = storedNames("onDevice", "privateCloudCompute", "mixed");
};
/// Localised label shown on the meeting detail screen.
QString displayName(AIProcessingModel model);

/// Call (microphone and other applications' sound) or in-person (microphone alone).
enum class MeetingMode { videoCall, inPerson };
template <>
struct EnumNames<MeetingMode> {
    static constexpr auto names = storedNames("videoCall", "inPerson");
};

/// The kind of event a recording is, as the recording classification answers it.
enum class RecordingKind { workMeeting, talk, interview, lecture, oneOnOne };
template <>
struct EnumNames<RecordingKind> {
    static constexpr auto names = storedNames("workMeeting", "talk", "interview", "lecture", "oneOnOne");
};
/// True for talks and lectures: the prompts then describe no work meeting.
bool isPresentation(RecordingKind kind);

/// Priority of an action item.
enum class Priority { low, medium, high };
template <>
struct EnumNames<Priority> {
    static constexpr auto names = storedNames("low", "medium", "high");
};

/// What an audio file of a recording holds.
enum class TrackKind { microphone, system, mixdown };
template <>
struct EnumNames<TrackKind> {
    static constexpr auto names = storedNames("microphone", "system", "mixdown");
};

/// Whom a transcript segment is attributed to.
enum class Speaker { me, remote, unknown };
template <>
struct EnumNames<Speaker> {
    static constexpr auto names = storedNames("me", "remote", "unknown");
};
/// "You", "Others" or "Speaker": the label of a segment without a diarized speaker.
QString speakerLabel(Speaker speaker);

/// A meeting's place in recording and processing.
enum class MeetingStatus { scheduled, recording, paused, processingTranscription, processingAI, ready, failed };
template <>
struct EnumNames<MeetingStatus> {
    static constexpr auto names = storedNames("scheduled", "recording", "paused", "processingTranscription",
                                              "processingAI", "ready", "failed");
};

/// How a meeting's transcript language was chosen.
enum class LanguageSource { detectionRequested, detected, fallback };
template <>
struct EnumNames<LanguageSource> {
    static constexpr auto names = storedNames("detectionRequested", "detected", "fallback");
};

/// The numbered label "Speaker %lld" of a diarized speaker.
QString numberedSpeakerLabel(qint64 index);

} // namespace tessaro
