#pragma once

#include "meetingviews/PlaybackEngine.h"
#include "meetingviews/PlaybackOutput.h"

#include <QThread>

#include <functional>
#include <memory>

namespace tessaro {

class PlaybackMixer;

/// The playback engine of the application: decodes every attached file with the shared track
/// reader, sums them in our own mixer and hands the mix to an output, all on a worker thread of
/// its own so that decoding never waits on the screen. Node and output commands are queued to
/// that thread in call order; only `start` waits for its answer.
class MixingPlaybackEngine final : public PlaybackEngine {
public:
    using OutputFactory = std::function<std::unique_ptr<PlaybackOutput>()>;

    /// Mixes at `sampleRate` Hz; `makeOutput` runs on the worker thread (the sound device by
    /// default, a capture in tests).
    explicit MixingPlaybackEngine(OutputFactory makeOutput = {}, int sampleRate = 48000);
    ~MixingPlaybackEngine() override;

    std::optional<FileLength> attach(const QString& path) override;
    bool start() override;
    void pause() override;
    void stop() override;
    void scheduleSegment(int node, std::int64_t startFrame, std::int64_t frameCount) override;
    void playNode(int node) override;
    void pauseNode(int node) override;
    void stopNode(int node) override;

private:
    enum class OutputState { stopped, running, suspended };

    template <typename Work>
    void queue(Work work);

    OutputFactory m_makeOutput;
    int m_sampleRate;
    QThread m_thread;
    // Owned here, used only on the worker thread.
    PlaybackMixer* m_mixer = nullptr;
    std::unique_ptr<PlaybackOutput> m_output;
    OutputState m_outputState = OutputState::stopped;
};

} // namespace tessaro
