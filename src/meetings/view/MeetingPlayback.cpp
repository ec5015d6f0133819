#include "meetings/view/MeetingPlayback.h"

#include "meetingviews/TimelineMarker.h"
#include "meetingviews/WaveformSampler.h"
#include "store/Meeting.h"
#include "store/ModelContext.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tessaro {

MeetingPlayback::MeetingPlayback(std::shared_ptr<Meeting> meeting, ModelContext& context, FileStore fileStore,
                                 EngineFactory makeEngine, QObject* parent)
    : QObject(parent), m_meeting(std::move(meeting)), m_fileStore(std::move(fileStore)),
      m_makeEngine(std::move(makeEngine))
{
    connect(&context, &ModelContext::meetingChanged, this, [this](const QUuid& id) {
        if (id == m_meeting->id)
            refresh();
    });
    refresh();
}

MeetingPlayback::~MeetingPlayback()
{
    if (m_waveformTask)
        m_waveformTask->disconnect(this);
}

std::shared_ptr<Recording> MeetingPlayback::newestRecording() const
{
    const auto& recordings = m_meeting->recordingsStorage.items();
    // The first of equally new recordings wins.
    const auto newest = std::ranges::max_element(recordings, [](const auto& a, const auto& b) {
        return a->startedAt < b->startedAt;
    });
    return newest == recordings.end() ? nullptr : *newest;
}

QStringList MeetingPlayback::localAudioURLs() const
{
    QStringList urls;
    const auto recording = newestRecording();
    if (!recording)
        return urls;
    for (const auto& track : recording->tracksStorage.items()) {
        if (track->kind == TrackKind::mixdown)
            continue;
        const QString path = m_fileStore.absolutePath(track->relativePath);
        if (QFileInfo(path).isFile())
            urls.append(path);
    }
    return urls;
}

std::optional<TimelineState> MeetingPlayback::audioState() const
{
    const auto recording = newestRecording();
    if (!recording || recording->tracksStorage.items().empty())
        return std::nullopt;
    if (localAudioURLs().isEmpty())
        return TimelineState::unavailable;
    if (m_loadedPlayerFailed)
        return TimelineState::failed;
    return m_waveform ? TimelineState::ready : TimelineState::loading;
}

int MeetingPlayback::timelineState() const
{
    return int(audioState().value_or(TimelineState::loading));
}

QString MeetingPlayback::deviceName() const
{
    const auto recording = newestRecording();
    if (recording && recording->sourceDeviceName && !recording->sourceDeviceName->isEmpty())
        return *recording->sourceDeviceName;
    return tr("another device");
}

double MeetingPlayback::timelineDuration() const
{
    if (m_player && m_player->duration() > 0)
        return m_player->duration();
    if (const auto duration = m_meeting->duration())
        return *duration;
    double longest = 0;
    for (const auto& recording : m_meeting->recordingsStorage.items())
        longest = std::max(longest, recording->durationSeconds);
    return longest;
}

QVariantList MeetingPlayback::timelineMarkers() const
{
    std::vector<TimelineMarker> markers;
    for (const auto& marker : m_meeting->orderedMarkers())
        markers.push_back({marker->id, marker->kind(), marker->offsetSeconds, std::nullopt});
    std::ranges::stable_sort(markers, {}, &TimelineMarker::offset);
    return timelineMarkerValues(markers);
}

bool MeetingPlayback::playing() const
{
    return m_player && m_player->state() == MeetingAudioPlayer::PlaybackState::playing;
}

bool MeetingPlayback::showsStop() const
{
    return m_player && (m_player->state() == MeetingAudioPlayer::PlaybackState::playing
                        || m_player->state() == MeetingAudioPlayer::PlaybackState::paused);
}

MeetingAudioPlayer* MeetingPlayback::ensurePlayer()
{
    if (m_player)
        return m_player.get();
    auto player = std::make_unique<MeetingAudioPlayer>(m_makeEngine());
    if (auto loaded = player->load(localAudioURLs(), std::nullopt); !loaded) {
        m_loadedPlayerFailed = true;
        Q_EMIT timelineChanged();
        Q_EMIT failed(loaded.error().description());
        return nullptr;
    }
    m_player = std::move(player);
    connect(m_player.get(), &MeetingAudioPlayer::stateChanged, this, &MeetingPlayback::playerStateChanged);
    connect(m_player.get(), &MeetingAudioPlayer::elapsedChanged, this, &MeetingPlayback::positionChanged);
    connect(m_player.get(), &MeetingAudioPlayer::durationChanged, this, &MeetingPlayback::timelineChanged);
    Q_EMIT timelineChanged();
    return m_player.get();
}

void MeetingPlayback::togglePlayback()
{
    MeetingAudioPlayer* player = ensurePlayer();
    if (!player)
        return;
    if (player->state() == MeetingAudioPlayer::PlaybackState::playing)
        player->pause();
    else
        player->play();
    if (player->state() == MeetingAudioPlayer::PlaybackState::idle)
        Q_EMIT failed(PlaybackError{}.description());
}

void MeetingPlayback::stop()
{
    if (m_player)
        m_player->stop();
}

void MeetingPlayback::seek(double seconds)
{
    if (localAudioURLs().isEmpty())
        return;
    if (MeetingAudioPlayer* player = ensurePlayer())
        player->seek(seconds);
}

void MeetingPlayback::playFrom(double seconds)
{
    if (localAudioURLs().isEmpty())
        return;
    MeetingAudioPlayer* player = ensurePlayer();
    if (!player)
        return;
    player->seek(seconds);
    if (player->state() != MeetingAudioPlayer::PlaybackState::playing)
        togglePlayback();
}

void MeetingPlayback::selectGroup(const QVariantList& markers)
{
    Q_EMIT momentsRequested();
    if (!markers.isEmpty())
        playFrom(markers.front().value<TimelineMarker>().offset);
}

void MeetingPlayback::screenHidden()
{
    stop();
}

void MeetingPlayback::discardPlayer()
{
    if (!m_player)
        return;
    m_player->stop();
    m_player->disconnect(this);
    m_player.reset();
    Q_EMIT playerStateChanged();
    Q_EMIT positionChanged();
    Q_EMIT timelineChanged();
}

void MeetingPlayback::refresh()
{
    const QStringList files = localAudioURLs();
    const bool available = !files.isEmpty();
    if (available != m_audioAvailable) {
        m_audioAvailable = available;
        Q_EMIT recordingChanged();
    }
    if (files != m_waveformFiles)
        loadWaveform(files);
    Q_EMIT timelineChanged();
    Q_EMIT markersChanged();
}

void MeetingPlayback::loadWaveform(const QStringList& files)
{
    // A newer list of files replaces a measurement still running; its result is dropped.
    if (m_waveformTask)
        m_waveformTask->disconnect(this);
    m_waveformTask.reset();
    m_waveformFiles = files;
    m_waveform.reset();
    Q_EMIT timelineChanged();
    if (files.isEmpty())
        return;
    m_waveformTask = std::make_unique<QFutureWatcher<std::optional<QList<float>>>>();
    connect(m_waveformTask.get(), &QFutureWatcherBase::finished, this, [this] {
        m_waveform = m_waveformTask->result().value_or(QList<float>());
        // Deleted after this slot returns: the watcher is still emitting.
        m_waveformTask.release()->deleteLater();
        Q_EMIT timelineChanged();
        Q_EMIT waveformLoaded();
    });
    m_waveformTask->setFuture(QtConcurrent::run([files] { return WaveformSampler::peaks(files, waveformBins); }));
}

} // namespace tessaro
