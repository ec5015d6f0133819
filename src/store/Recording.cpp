#include "store/Recording.h"

#include "store/Meeting.h"

namespace tessaro {

using namespace Qt::StringLiterals;

AudioTrack::AudioTrack(QUuid id, TrackKind kind, QString relativePath, QString format, qint64 sampleRate,
                       qint64 channels)
    : id(id)
    , kind(kind)
    , relativePath(std::move(relativePath))
    , format(std::move(format))
    , sampleRate(sampleRate)
    , channels(channels)
{
}

std::shared_ptr<Recording> AudioTrack::recording() const
{
    return std::static_pointer_cast<Recording>(ownerRecord());
}

const Entity& AudioTrack::staticEntity()
{
    static const Entity entity =
        describe(QStringLiteral("AudioTrack"),
                 {u"id"_s, u"kind"_s, u"relativePath"_s, u"format"_s, u"sampleRate"_s, u"channels"_s}, 3,
                 QStringLiteral("recording"), &Recording::staticEntity());
    return entity;
}

Recording::Recording(QUuid id, QDateTime startedAt, std::optional<QDateTime> endedAt, double durationSeconds,
                     std::optional<QString> sourceDeviceName)
    : id(id)
    , startedAt(std::move(startedAt))
    , endedAt(std::move(endedAt))
    , durationSeconds(durationSeconds)
    , sourceDeviceName(std::move(sourceDeviceName))
{
}

std::shared_ptr<Meeting> Recording::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

const Entity& Recording::staticEntity()
{
    static const Entity entity = describe(
        QStringLiteral("Recording"),
        {u"id"_s, u"startedAt"_s, u"endedAt"_s, u"durationSeconds"_s, u"sourceDeviceName"_s}, 2,
        QStringLiteral("meeting"), &Meeting::staticEntity());
    return entity;
}

} // namespace tessaro
