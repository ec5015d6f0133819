#pragma once

#include "platform/TrackReader.h"

#include <QAudioFormat>
#include <QIODevice>

#include <cstdint>
#include <vector>

namespace tessaro {

/// The nodes of a playback engine, summed into one stream of mono samples as an output reads
/// them. Each node decodes its file a block at a time, from where it was scheduled.
class PlaybackMixer : public QIODevice {
    Q_OBJECT

public:
    /// Mixes at `format`'s rate; float and 16-bit samples are written.
    explicit PlaybackMixer(const QAudioFormat& format, QObject* parent = nullptr);

    const QAudioFormat& format() const { return m_format; }

    /// Adds a node that reads `reader` (opened at the mixer's rate) and counts frames at `fileRate`.
    int addNode(TrackReader reader, int fileRate);
    void scheduleSegment(int node, std::int64_t startFrame, std::int64_t frameCount);
    void playNode(int node);
    void pauseNode(int node);
    void stopNode(int node);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    struct Node {
        TrackReader reader;
        int fileRate = 0;
        std::int64_t remaining = 0; ///< scheduled samples at the mixer's rate not yet heard
        bool playing = false;
    };

    void mixInto(std::vector<float>& mix);

    QAudioFormat m_format;
    std::vector<Node> m_nodes;
    std::vector<float> m_scratch;
};

} // namespace tessaro
