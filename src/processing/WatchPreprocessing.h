#pragma once

#include "recording/CaptureRecords.h"
#include "speakers/SpeakerDiarization.h"
#include "store/MeetingMarker.h"
#include "store/SilenceTimeMap.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace tessaro {

/// A point where the voice changes, found by the recording device, with its strength.
struct SpeakerChange {
    double t = 0; ///< seconds
    double score = 0;

    /// The JSON form {"t", "score"}.
    QJsonObject toJson() const;
    /// Reads the JSON form; none when a key is missing or not a number.
    static std::optional<SpeakerChange> fromJson(const QJsonObject& object);

    friend bool operator==(const SpeakerChange&, const SpeakerChange&) = default;
};

/// What a companion recording device did to a recording before sending it: silences cut out
/// (with the map back to the original timeline), stretches of speech, speaker changes and
/// automatic markers it found, and what trimming saved. It travels as "watch-preprocessing.json"
/// in the meeting's folder, written by the device and only read here.
struct WatchPreprocessing {
    /// What the preprocessing saved.
    struct Stats {
        double trimmedSeconds = 0;
        qint64 originalBytes = 0;
        qint64 transferredBytes = 0;

        friend bool operator==(const Stats&, const Stats&) = default;
    };

    /// The file's name in a meeting's folder.
    static constexpr QStringView fileName = u"watch-preprocessing.json";

    double originalDuration = 0; ///< seconds, before trimming
    SilenceTimeMap timeMap;
    QList<TimeRange> speechSegments;
    std::vector<SpeakerChange> speakerChanges;
    std::vector<AutoMarker> autoMarkers;
    Stats preprocessing;

    /// What diarization takes from the record: the speech segments, the change instants (their
    /// scores dropped) and the time map when it is well formed.
    DiarizationHints diarizationHints() const;

    /// The file's JSON form.
    QByteArray encoded() const;
    /// Reads the file's bytes; none when they are not JSON or any required key is missing or of
    /// the wrong type ("keyword" of a marker is the only one that may be absent or null).
    static std::optional<WatchPreprocessing> decode(const QByteArray& bytes);
    /// The record left in a meeting's folder; none when there is no file or it cannot be read,
    /// which processing treats as no record at all.
    static std::optional<WatchPreprocessing> load(const QString& meetingFolder);

    friend bool operator==(const WatchPreprocessing& a, const WatchPreprocessing& b);
};

} // namespace tessaro
