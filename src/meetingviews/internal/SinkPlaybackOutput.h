#pragma once

#include "meetingviews/PlaybackOutput.h"

#include <memory>

class QAudioSink;

namespace tessaro {

/// The default sound device, through Qt Multimedia.
class SinkPlaybackOutput final : public PlaybackOutput {
public:
    SinkPlaybackOutput();
    ~SinkPlaybackOutput() override;

    bool start(QIODevice* source, const QAudioFormat& format) override;
    void suspend() override;
    void resume() override;
    void stop() override;

private:
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace tessaro
