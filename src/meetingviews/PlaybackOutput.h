#pragma once

class QAudioFormat;
class QIODevice;

namespace tessaro {

/// Where mixed playback goes: the sound device, or a capture in tests. It pulls the samples
/// from a source device on the thread it was made on.
class PlaybackOutput {
public:
    virtual ~PlaybackOutput() = default;

    /// Begins pulling from `source`, which delivers `format`; false when the output cannot start.
    virtual bool start(QIODevice* source, const QAudioFormat& format) = 0;
    /// Stops pulling, keeping what is buffered.
    virtual void suspend() = 0;
    /// Pulls again after `suspend`.
    virtual void resume() = 0;
    /// Stops and lets go of the source.
    virtual void stop() = 0;
};

} // namespace tessaro
