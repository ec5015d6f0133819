#include "app/InterruptedRecording.h"

#include "recording/CallTitles.h"
#include "recording/TrackLength.h"
#include "store/Recording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <map>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// A captured track file found in a meeting's folder.
struct FoundTrack {
    TrackKind kind = TrackKind::microphone;
    QString path;
    TrackLength length;
};

// The capture writes "mic.caf" and, in call mode, "system.caf"; the microphone comes first. Files in
// `known` (a meeting's own tracks, measured already) are left out.
QList<FoundTrack> capturedTracks(const QString& folder, const QSet<QString>& known = {})
{
    QList<FoundTrack> tracks;
    const QDir directory(folder);
    for (const QString& name : directory.entryList({u"*.caf"_s}, QDir::Files, QDir::Name)) {
        const QString path = directory.filePath(name);
        if (known.contains(QDir::cleanPath(path)))
            continue;
        if (const auto length = measureTrack(path)) {
            const TrackKind kind = name == u"system.caf"_s ? TrackKind::system : TrackKind::microphone;
            tracks.append({kind, path, *length});
        }
    }
    std::stable_sort(tracks.begin(), tracks.end(), [](const FoundTrack& a, const FoundTrack& b) {
        return a.kind == TrackKind::microphone && b.kind != TrackKind::microphone;
    });
    return tracks;
}

std::shared_ptr<AudioTrack> makeTrack(const FoundTrack& found, const FileStore& fileStore)
{
    return std::make_shared<AudioTrack>(QUuid::createUuid(), found.kind, fileStore.relativePath(found.path), u"caf"_s,
                                        found.length.sampleRate, found.length.channels);
}

QDateTime endOf(const QDateTime& start, double seconds)
{
    return start.addMSecs(qint64(seconds * 1000.0));
}

// When the folder's recording began: the folder's birth, else the newest track's last write less
// its length.
QDateTime folderDate(const QString& folder, const QList<FoundTrack>& tracks)
{
    const QFileInfo info(folder);
    if (const QDateTime born = info.birthTime(); born.isValid())
        return born.toUTC();
    QDateTime start = info.lastModified().toUTC();
    for (const FoundTrack& track : tracks)
        start = std::min(start, endOf(QFileInfo(track.path).lastModified().toUTC(), -track.length.seconds()));
    return start;
}

} // namespace

bool completeInterruptedRecording(Meeting& meeting, const FileStore& fileStore, const QDateTime& now)
{
    // The length of every track the meeting names whose file holds audio.
    std::map<QString, double> named;
    QSet<QString> namedPaths;
    std::shared_ptr<Recording> open;
    for (const auto& recording : meeting.recordingsStorage.items()) {
        for (const auto& track : recording->tracksStorage.items()) {
            const QString path = fileStore.absolutePath(track->relativePath);
            namedPaths.insert(QDir::cleanPath(path));
            if (const auto length = measureTrack(path))
                named[track->relativePath] = length->seconds();
        }
        if (!recording->endedAt && (!open || recording->startedAt >= open->startedAt))
            open = recording;
    }
    const QList<FoundTrack> unnamed = capturedTracks(fileStore.folderPath(meeting.id), namedPaths);
    if (named.empty() && unnamed.isEmpty())
        return false;

    if (!open && !unnamed.isEmpty()) {
        open = std::make_shared<Recording>(QUuid::createUuid(), meeting.startedAt, std::nullopt, 0.0, std::nullopt);
        meeting.recordingsStorage.append(open);
    }
    if (open) {
        for (const FoundTrack& found : std::as_const(unnamed)) {
            open->tracksStorage.append(makeTrack(found, fileStore));
            named[fileStore.relativePath(found.path)] = found.length.seconds();
        }
        double seconds = 0;
        for (const auto& track : open->tracksStorage.items()) {
            if (const auto length = named.find(track->relativePath); length != named.end())
                seconds = std::max(seconds, length->second);
        }
        open->set(&Recording::durationSeconds, seconds);
        open->set(&Recording::endedAt, std::optional(endOf(open->startedAt, seconds)));
    }
    if (!meeting.endedAt) {
        QDateTime end = meeting.startedAt;
        for (const auto& recording : meeting.recordingsStorage.items())
            end = std::max(end, recording->endedAt.value_or(end));
        meeting.set(&Meeting::endedAt, std::optional(end));
    }
    meeting.set(&Meeting::status, MeetingStatus::processingTranscription);
    meeting.set(&Meeting::updatedAt, now);
    return true;
}

std::shared_ptr<Meeting> meetingForOrphanFolder(const QUuid& id, const FileStore& fileStore, const QDateTime& now)
{
    const QString folder = fileStore.folderPath(id);
    const QList<FoundTrack> tracks = capturedTracks(folder);
    if (tracks.isEmpty())
        return nullptr;
    const QDateTime started = folderDate(folder, tracks);
    double seconds = 0;
    for (const FoundTrack& track : tracks)
        seconds = std::max(seconds, track.length.seconds());
    const bool isCall = std::any_of(tracks.begin(), tracks.end(),
                                    [](const FoundTrack& track) { return track.kind == TrackKind::system; });
    //: The title of a recording found in its folder without a meeting; %1 is its date and time
    const QString title = QCoreApplication::translate("InterruptedRecording", "Meeting on %1")
                              .arg(abbreviatedDateTime(started.toLocalTime()));
    const QDateTime ended = endOf(started, seconds);
    auto meeting = std::make_shared<Meeting>(id, title, started, ended,
                                             isCall ? MeetingMode::videoCall : MeetingMode::inPerson,
                                             MeetingStatus::processingTranscription, std::nullopt, std::nullopt,
                                             std::nullopt, true);
    meeting->createdAt = now;
    meeting->updatedAt = now;
    auto recording = std::make_shared<Recording>(QUuid::createUuid(), started, ended, seconds, std::nullopt);
    for (const FoundTrack& track : tracks)
        recording->tracksStorage.append(makeTrack(track, fileStore));
    meeting->recordingsStorage.append(recording);
    return meeting;
}

} // namespace tessaro
