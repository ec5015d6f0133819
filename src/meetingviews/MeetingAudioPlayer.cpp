#include "meetingviews/MeetingAudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaro {

namespace {

// Below this, a map's shift is rounding, not a cut silence.
constexpr double identityTolerance = 0.0005;

bool shiftsTime(const SilenceTimeMap& map)
{
    return std::ranges::any_of(map.entries, [](const SilenceTimeMap::Entry& entry) {
        return std::abs(entry.trimmedStart - entry.originalStart) >= identityTolerance;
    });
}

} // namespace

QString PlaybackError::description() const
{
    return tr("Could not load the recorded audio.");
}

MeetingAudioPlayer::MeetingAudioPlayer(std::unique_ptr<PlaybackEngine> engine, QObject* parent)
    : QObject(parent), m_engine(std::move(engine))
{
    m_ticker.setInterval(int(tickSeconds * 1000));
    connect(&m_ticker, &QTimer::timeout, this, &MeetingAudioPlayer::tick);
}

MeetingAudioPlayer::~MeetingAudioPlayer() = default;

double MeetingAudioPlayer::meetingTime(double fileTime, const std::optional<SilenceTimeMap>& map, bool inclusiveEnd)
{
    if (!map || map->entries.empty())
        return fileTime;
    const auto& entries = map->entries;
    const auto shifted = [fileTime](const SilenceTimeMap::Entry& entry) {
        return fileTime - entry.trimmedStart + entry.originalStart;
    };
    if (fileTime <= entries.front().trimmedStart)
        return shifted(entries.front());
    for (const auto& entry : entries) {
        const double end = entry.trimmedStart + entry.duration;
        if (inclusiveEnd ? fileTime <= end : fileTime < end)
            return shifted(entry);
    }
    return shifted(entries.back());
}

std::expected<void, PlaybackError> MeetingAudioPlayer::load(const QStringList& paths,
                                                            std::optional<SilenceTimeMap> timeMap)
{
    if (!m_files.empty())
        return {};
    m_timeMap = timeMap && shiftsTime(*timeMap) ? std::move(timeMap) : std::nullopt;
    for (const QString& path : paths) {
        const auto length = m_engine->attach(path);
        if (!length)
            continue;
        m_files.push_back(*length);
        m_fileDuration = std::max(m_fileDuration, double(length->frames) / length->sampleRate);
    }
    setDuration(meetingTime(m_fileDuration, m_timeMap, true));
    if (m_files.empty())
        return std::unexpected(PlaybackError{});
    return {};
}

void MeetingAudioPlayer::play()
{
    if (m_files.empty())
        return;
    if (!m_engine->start())
        return;
    if (m_state == PlaybackState::idle || m_state == PlaybackState::finished) {
        m_playhead = 0;
        syncElapsed();
        for (int node = 0; node < nodeCount(); ++node) {
            m_engine->stopNode(node);
            m_engine->scheduleSegment(node, 0, m_files[std::size_t(node)].frames);
        }
    }
    for (int node = 0; node < nodeCount(); ++node)
        m_engine->playNode(node);
    setState(PlaybackState::playing);
    startTicker();
}

void MeetingAudioPlayer::pause()
{
    for (int node = 0; node < nodeCount(); ++node)
        m_engine->pauseNode(node);
    m_engine->pause();
    setState(PlaybackState::paused);
    m_ticker.stop();
}

void MeetingAudioPlayer::stop()
{
    m_ticker.stop();
    for (int node = 0; node < nodeCount(); ++node)
        m_engine->stopNode(node);
    m_engine->stop();
    m_playhead = 0;
    syncElapsed();
    setState(PlaybackState::idle);
}

void MeetingAudioPlayer::seek(double seconds)
{
    if (m_files.empty() || !(m_fileDuration > 0))
        return;
    double target = m_timeMap ? m_timeMap->trimmedTime(seconds) : seconds;
    if (!(target >= 0))
        target = 0;
    m_ticker.stop();
    target = std::min(m_fileDuration, target);
    for (int node = 0; node < nodeCount(); ++node) {
        const PlaybackEngine::FileLength& file = m_files[std::size_t(node)];
        m_engine->stopNode(node);
        const auto startFrame = std::int64_t(target * file.sampleRate);
        const std::int64_t remaining = file.frames - startFrame;
        // The engine takes any length at once; a shorter file falls silent past its end.
        if (remaining > 0)
            m_engine->scheduleSegment(node, startFrame, remaining);
    }
    const bool wasPlaying = m_state == PlaybackState::playing;
    m_playhead = target;
    syncElapsed();
    if (wasPlaying) {
        for (int node = 0; node < nodeCount(); ++node)
            m_engine->playNode(node);
        startTicker();
    } else {
        setState(PlaybackState::paused);
    }
}

void MeetingAudioPlayer::startTicker()
{
    // A restarted timer counts a whole step from now, so a seek shows its target for one tick.
    m_ticker.start();
}

void MeetingAudioPlayer::tick()
{
    if (m_state != PlaybackState::playing) {
        m_ticker.stop();
        return;
    }
    m_playhead = std::min(m_fileDuration, m_playhead + tickSeconds);
    syncElapsed();
    if (m_playhead >= m_fileDuration) {
        m_ticker.stop();
        for (int node = 0; node < nodeCount(); ++node)
            m_engine->stopNode(node);
        m_engine->stop();
        setState(PlaybackState::finished);
    }
}

void MeetingAudioPlayer::syncElapsed()
{
    setElapsed(meetingTime(m_playhead, m_timeMap, false));
}

void MeetingAudioPlayer::setState(PlaybackState state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void MeetingAudioPlayer::setElapsed(double elapsed)
{
    if (m_elapsed == elapsed)
        return;
    m_elapsed = elapsed;
    Q_EMIT elapsedChanged();
}

void MeetingAudioPlayer::setDuration(double duration)
{
    if (m_duration == duration)
        return;
    m_duration = duration;
    Q_EMIT durationChanged();
}

} // namespace tessaro
