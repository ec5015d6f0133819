#pragma once

#include "store/RawValue.h"

#include <QString>

namespace tessaro {

/// Where a meeting's AI deliverables were generated.
enum class AIProcessingModel { onDevice, privateCloudCompute, mixed };
template <>
struct EnumNames<AIProcessingModel> {
    static constexpr std::array names{"onDevice"sv, "privateCloudCompute"sv, "mixed"sv};
};
/// Localised label shown on the meeting detail screen.
QString displayName(AIProcessingModel model);

/// Call (microphone and other applications' sound) or in-person (microphone alone).
enum class MeetingMode { videoCall, inPerson };
template <>
struct EnumNames<MeetingMode> {
    static constexpr std::array names{"videoCall"sv, "inPerson"sv};
};

/// The kind of event a recording is, as the recording classification answers it.
enum class RecordingKind { workMeeting, talk, interview, lecture, oneOnOne };
template <>
struct EnumNames<RecordingKind> {
    static constexpr std::array names{"workMeeting"sv, "talk"sv, "interview"sv, "lecture"sv, "oneOnOne"sv};
};
/// True for talks and lectures: the prompts then describe no work meeting.
bool isPresentation(RecordingKind kind);

/// Priority of an action item.
enum class Priority { low, medium, high };
template <>
struct EnumNames<Priority> {
    static constexpr std::array names{"low"sv, "medium"sv, "high"sv};
};

/// What an audio file of a recording holds.
enum class TrackKind { microphone, system, mixdown };
template <>
struct EnumNames<TrackKind> {
    static constexpr std::array names{"microphone"sv, "system"sv, "mixdown"sv};
};

/// Whom a transcript segment is attributed to.
enum class Speaker { me, remote, unknown };
template <>
struct EnumNames<Speaker> {
    static constexpr std::array names{"me"sv, "remote"sv, "unknown"sv};
};
/// "You", "Others" or "Speaker": the label of a segment without a diarized speaker.
QString speakerLabel(Speaker speaker);

/// A meeting's place in recording and processing.
enum class MeetingStatus { scheduled, recording, paused, processingTranscription, processingAI, ready, failed };
template <>
struct EnumNames<MeetingStatus> {
    static constexpr std::array names{"scheduled"sv,      "recording"sv, "paused"sv, "processingTranscription"sv,
                                      "processingAI"sv,   "ready"sv,     "failed"sv};
};

/// How a meeting's transcript language was chosen.
enum class LanguageSource { detectionRequested, detected, fallback };
template <>
struct EnumNames<LanguageSource> {
    static constexpr std::array names{"detectionRequested"sv, "detected"sv, "fallback"sv};
};

/// The numbered label "Speaker %lld" of a diarized speaker.
QString numberedSpeakerLabel(qint64 index);

} // namespace tessaro
