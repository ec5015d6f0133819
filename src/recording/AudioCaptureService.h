#pragma once

#include "recording/CaptureError.h"
#include "recording/CaptureRecords.h"
#include "store/MeetingEnums.h"

#include <QObject>
#include <QString>

#include <expected>
#include <functional>
#include <span>

namespace tessaro {

/// The capture of one recording at a time: in call mode the other applications' sound
/// ("system.caf") and the microphone ("mic.caf"), in person the microphone alone, written into
/// the meeting folder. Lives on the GUI thread; the engines run on threads of their own.
class AudioCaptureService : public QObject {
    Q_OBJECT
public:
    /// Receives every buffer an engine appends to its track (mono float at the track rate),
    /// on that engine's thread: it must be thread-safe and return quickly.
    using AudioConsumer = std::function<void(std::span<const float> samples, TrackKind track)>;

    using QObject::QObject;

    /// Checks permissions and free space, then starts the engines for `mode` in `directory`.
    /// Fails with `alreadyRecording`, `permissionDenied`, `noDiskSpace` or an engine's error.
    virtual std::expected<void, CaptureError> start(MeetingMode mode, const QString& directory) = 0;
    /// Drops captured audio until `resume`; fails with `notRecording`.
    virtual std::expected<void, CaptureError> pause() = 0;
    /// Records again after `pause`; fails with `notRecording`.
    virtual std::expected<void, CaptureError> resume() = 0;
    /// Stops the engines and returns the tracks, the microphone first; empty when nothing runs.
    virtual CaptureResult stop(bool interrupted) = 0;
    /// The track files of the running capture, the microphone first, as `stop` will return them;
    /// empty when nothing runs.
    virtual QList<CaptureResult::Track> tracks() const = 0;
    /// Deletes the folder of the last start after stopping what runs.
    virtual void discard() = 0;

    /// The latest level of each track.
    virtual CaptureLevels levels() const = 0;
    /// The consumer used by the next start.
    virtual void setAudioConsumer(AudioConsumer consumer) = 0;
    /// The microphone gain from the "micGain" setting, applied from the next buffer on.
    virtual void setMicGain(double micGainSetting) = 0;

Q_SIGNALS:
    /// `levels()` changed.
    void levelsChanged();
    /// A running engine lost its device; the recording keeps what was captured and should stop.
    void captureFailed(const tessaro::CaptureError& error);
};

} // namespace tessaro
