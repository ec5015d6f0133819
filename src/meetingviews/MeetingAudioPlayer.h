#pragma once

#include "meetingviews/PlaybackEngine.h"
#include "meetingviews/PlaybackError.h"
#include "store/SilenceTimeMap.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <expected>
#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

/// Plays the track files of one recording together and tells where playback stands in meeting
/// time. File time (seconds into the files) drives the engine; meeting time is what screens show
/// and seek by; the two differ only when a time map says which silences were cut from the files.
/// The position advances by a fixed step per tick of its own clock, not by the engine's clock.
class MeetingAudioPlayer : public QObject {
    Q_OBJECT

    /// Playback state; changes with every operation.
    Q_PROPERTY(PlaybackState state READ state NOTIFY stateChanged)
    /// Current position in meeting time, seconds.
    Q_PROPERTY(double elapsed READ elapsed NOTIFY elapsedChanged)
    /// Total length in meeting time, seconds; set by `load`.
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)

public:
    enum class PlaybackState { idle, playing, paused, finished };
    Q_ENUM(PlaybackState)

    /// How far one tick moves the position, seconds of file time.
    static constexpr double tickSeconds = 0.2;

    explicit MeetingAudioPlayer(std::unique_ptr<PlaybackEngine> engine, QObject* parent = nullptr);
    ~MeetingAudioPlayer() override;

    /// Attaches every readable, non-empty file, in order, to be heard together. A player loads
    /// once: a second call changes nothing. Fails when no file could be attached.
    std::expected<void, PlaybackError> load(const QStringList& paths, std::optional<SilenceTimeMap> timeMap);

    /// Starts or resumes; from `idle` or `finished` it starts at the beginning.
    Q_INVOKABLE void play();
    /// Holds playback where it stands.
    Q_INVOKABLE void pause();
    /// Stops and returns to the start.
    Q_INVOKABLE void stop();
    /// Moves to a meeting time; keeps playing when it was, else stays paused there.
    Q_INVOKABLE void seek(double seconds);

    PlaybackState state() const { return m_state; }
    double elapsed() const { return m_elapsed; }
    double duration() const { return m_duration; }
    /// Current position in file time, seconds.
    double playhead() const { return m_playhead; }
    /// Length of the longest file, seconds.
    double fileDuration() const { return m_fileDuration; }
    /// The map kept by `load`; none when it shifts nothing.
    const std::optional<SilenceTimeMap>& timeMap() const { return m_timeMap; }
    /// How many files were attached.
    int nodeCount() const { return int(m_files.size()); }
    /// True while the position clock runs.
    bool isTicking() const { return m_ticker.isActive(); }

    /// The meeting time of a file time: `inclusiveEnd` keeps a time exactly at a stretch's end in
    /// that stretch (for lengths); otherwise it belongs to the next one (for positions).
    static double meetingTime(double fileTime, const std::optional<SilenceTimeMap>& map, bool inclusiveEnd);

Q_SIGNALS:
    void stateChanged();
    void elapsedChanged();
    void durationChanged();

private:
    void tick();
    void startTicker();
    void syncElapsed();
    void setState(PlaybackState state);
    void setElapsed(double elapsed);
    void setDuration(double duration);

    std::unique_ptr<PlaybackEngine> m_engine;
    std::vector<PlaybackEngine::FileLength> m_files;
    PlaybackState m_state = PlaybackState::idle;
    double m_elapsed = 0;
    double m_duration = 0;
    double m_playhead = 0;
    double m_fileDuration = 0;
    std::optional<SilenceTimeMap> m_timeMap;
    QTimer m_ticker;
};

} // namespace tessaro
