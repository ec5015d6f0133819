#pragma once

#include "speakers/SpeakerEmbedding.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <expected>
#include <vector>

namespace tessaro {

/// The saved voice of one person: a name and one unit-length embedding of a known kind, blended
/// from one or more samples. Identified by `id` in the store and in suggestions.
struct VoiceProfile {
    QUuid id;
    QString name;          ///< never empty after trimming
    bool isMe = false;     ///< the user's own voice
    std::vector<float> embedding;
    SpeakerEmbeddingKind embeddingKind = SpeakerEmbeddingKind::acoustic(1);
    qint64 sampleCount = 1; ///< samples blended into `embedding`, at least 1
    QDateTime createdAt;
    QDateTime updatedAt;

    /// All eight fields equal; a NaN element makes two profiles unequal.
    bool operator==(const VoiceProfile& other) const;

    /// Every key written; ids upper case, times as seconds since 2001-01-01 00:00:00 UTC.
    QJsonObject toJson() const;
    /// Every key required with a value of its type; unknown keys are ignored. The error names
    /// the key that failed.
    static std::expected<VoiceProfile, QString> fromJson(const QJsonValue& json);
};

/// Seconds since 2001-01-01 00:00:00 UTC, the reference time of stored voice records.
double secondsSinceReferenceDate(const QDateTime& time);
/// The time `seconds` after 2001-01-01 00:00:00 UTC (fractions of a millisecond are lost).
QDateTime dateFromReferenceSeconds(double seconds);

} // namespace tessaro
