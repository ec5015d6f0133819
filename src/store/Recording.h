#pragma once

#include "store/MeetingEnums.h"
#include "store/Record.h"

#include <QDateTime>
#include <QUuid>

namespace tessaro {

class Meeting;
class Recording;

/// One audio file of a recording, found at `relativePath` below the file store's base folder.
class AudioTrack final : public StoredRecord<AudioTrack> {
public:
    AudioTrack() = default;
    AudioTrack(QUuid id, TrackKind kind, QString relativePath, QString format, qint64 sampleRate, qint64 channels);

    QUuid id = newRecordID();
    TrackKind kind = TrackKind::microphone;
    QString relativePath;
    QString format;      ///< "caf" for captured tracks, "m4a" for an imported recording
    qint64 sampleRate = 0;
    qint64 channels = 0;

    /// The recording that owns the track.
    std::shared_ptr<Recording> recording() const;

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, kind, relativePath, format, sampleRate, channels); }
};

/// One captured or imported stretch of a meeting's audio.
class Recording final : public StoredRecord<Recording> {
public:
    Recording() = default;
    Recording(QUuid id, QDateTime startedAt, std::optional<QDateTime> endedAt, double durationSeconds,
              std::optional<QString> sourceDeviceName);

    QUuid id = newRecordID();
    QDateTime startedAt = QDateTime::currentDateTimeUtc();
    std::optional<QDateTime> endedAt;
    double durationSeconds = 0;
    std::optional<QString> sourceDeviceName; ///< the computer that recorded it
    ToMany<AudioTrack> tracksStorage{*this};

    std::shared_ptr<Meeting> meeting() const;

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, startedAt, endedAt, durationSeconds, sourceDeviceName); }

protected:
    std::vector<RelationBase*> relationships() override { return {&tracksStorage}; }
};

} // namespace tessaro
