#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

namespace tessaro {

/// A voice profile proposed as the identity of a diarized speaker.
struct SpeakerSuggestion {
    QUuid profileId;
    QString name;
    double score = 0;

    bool operator==(const SpeakerSuggestion&) const = default;

    QJsonObject toJson() const;
    /// None unless all three keys are present with the right types.
    static std::optional<SpeakerSuggestion> fromJson(const QJsonValue& json);
};

} // namespace tessaro
