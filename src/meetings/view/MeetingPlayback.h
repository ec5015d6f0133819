#pragma once

#include "meetingviews/MeetingAudioPlayer.h"
#include "meetingviews/TimelineMarker.h"
#include "store/FileStore.h"

#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tessaro {

class Meeting;
class ModelContext;
class Recording;

/// The recording of the meeting a detail screen shows: which of its files are on this computer,
/// what the timeline can show, the level outline, and the screen's one player, made on first use
/// and kept while the screen lives. Everything that plays from a moment goes through it.
class MeetingPlayback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the meeting detail screen")

    /// True when the newest recording has track files on this computer.
    Q_PROPERTY(bool audioAvailable READ audioAvailable NOTIFY recordingChanged)
    /// True when the recording card shows a timeline (the newest recording has tracks).
    Q_PROPERTY(bool showsTimeline READ showsTimeline NOTIFY timelineChanged)
    /// What the timeline can show: a MeetingTimelineLayout state value.
    Q_PROPERTY(int timelineState READ timelineState NOTIFY timelineChanged)
    /// The device that holds the audio while it is not here ("another device" when unnamed).
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY recordingChanged)
    /// Length the timeline shows, seconds: the player's once it knows one, else the meeting's.
    Q_PROPERTY(double timelineDuration READ timelineDuration NOTIFY timelineChanged)
    /// Playback position in meeting time, seconds; 0 without a player.
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    /// The level outline, 0 ... 1; empty until measured or when nothing could be measured.
    Q_PROPERTY(QList<float> waveform READ waveformLevels NOTIFY timelineChanged)
    /// The meeting's marked moments as the timeline takes them, earliest first.
    Q_PROPERTY(QVariantList timelineMarkers READ timelineMarkers NOTIFY markersChanged)
    /// True while the player plays.
    Q_PROPERTY(bool playing READ playing NOTIFY playerStateChanged)
    /// True while there is something to stop (playing or paused).
    Q_PROPERTY(bool showsStop READ showsStop NOTIFY playerStateChanged)

public:
    using EngineFactory = std::function<std::unique_ptr<PlaybackEngine>()>;

    /// Bars of the level outline.
    static constexpr int waveformBins = 120;

    MeetingPlayback(std::shared_ptr<Meeting> meeting, ModelContext& context, FileStore fileStore,
                    EngineFactory makeEngine, QObject* parent = nullptr);
    ~MeetingPlayback() override;

    /// The newest recording's track files other than the mix-down that exist here, in the
    /// tracks' order; asks the disk each time.
    QStringList localAudioURLs() const;
    /// What the timeline shows; none when the newest recording has no tracks or there is none.
    std::optional<TimelineState> audioState() const;
    /// The screen's player, loaded on first use; none (and the failure reported) when nothing
    /// can be loaded. A later call tries again.
    MeetingAudioPlayer* ensurePlayer();
    /// The player when one was made.
    MeetingAudioPlayer* player() const { return m_player.get(); }

    /// Play/pause: pauses a playing player, else plays (from the start after the end).
    Q_INVOKABLE void togglePlayback();
    /// Stops the player and returns to the start.
    Q_INVOKABLE void stop();
    /// Moves the playhead without starting playback (the timeline's seek).
    Q_INVOKABLE void seek(double seconds);
    /// Moves to a moment and plays from there (a marker, a transcript line, a cited moment).
    Q_INVOKABLE void playFrom(double seconds);
    /// The timeline's group selection: opens the moments, then plays from the first marker.
    Q_INVOKABLE void selectGroup(const QVariantList& markers);
    /// The screen went away: playback stops.
    Q_INVOKABLE void screenHidden();
    /// Stops and lets go of the player, before the recording is transcribed again.
    void discardPlayer();
    /// Reads the meeting again: files, state, markers; restarts the level outline when the
    /// files changed.
    void refresh();

    bool audioAvailable() const { return m_audioAvailable; }
    bool showsTimeline() const { return audioState().has_value(); }
    int timelineState() const;
    QString deviceName() const;
    double timelineDuration() const;
    double position() const { return m_player ? m_player->elapsed() : 0; }
    QList<float> waveformLevels() const { return m_waveform.value_or(QList<float>()); }
    const std::optional<QList<float>>& waveform() const { return m_waveform; }
    QVariantList timelineMarkers() const;
    bool playing() const;
    bool showsStop() const;
    bool loadedPlayerFailed() const { return m_loadedPlayerFailed; }

Q_SIGNALS:
    void recordingChanged();
    void timelineChanged();
    void positionChanged();
    void markersChanged();
    void playerStateChanged();
    /// A failure to show the user ("Could not load the recorded audio.").
    void failed(const QString& message);
    /// The moments tab should open (a group of markers was chosen on the timeline).
    void momentsRequested();
    /// The level outline was measured (or found unmeasurable) for the current files.
    void waveformLoaded();

private:
    void loadWaveform(const QStringList& files);
    std::shared_ptr<Recording> newestRecording() const;

    std::shared_ptr<Meeting> m_meeting;
    FileStore m_fileStore;
    EngineFactory m_makeEngine;
    std::unique_ptr<MeetingAudioPlayer> m_player;
    bool m_loadedPlayerFailed = false;
    bool m_audioAvailable = false;
    QStringList m_waveformFiles;
    std::optional<QList<float>> m_waveform;
    std::unique_ptr<QFutureWatcher<std::optional<QList<float>>>> m_waveformTask;
};

} // namespace tessaro
