#pragma once

#include "speakers/SpeakerEmbedding.h"

#include <QJsonObject>

#include <expected>
#include <map>
#include <vector>

namespace tessaro {

/// One voiceprint per speaker of a meeting, all of one kind: the content of the meeting's
/// "speakers.json".
struct MeetingVoiceprints {
    SpeakerEmbeddingKind kind = SpeakerEmbeddingKind::acoustic(1);
    std::map<qint64, std::vector<float>> speakers;

    bool operator==(const MeetingVoiceprints&) const = default;

    /// {"kind": …, "speakers": {"<decimal speaker number>": [numbers]}}.
    QJsonObject toJson() const;
    /// Both keys required; a speaker key that is not a decimal integer fails.
    static std::expected<MeetingVoiceprints, QString> fromJson(const QJsonValue& json);
};

} // namespace tessaro
