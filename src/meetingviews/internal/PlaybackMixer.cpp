#include "meetingviews/internal/PlaybackMixer.h"

#include "meetingviews/internal/MeetingViewsLogging.h"

#include <algorithm>
#include <limits>

namespace tessaro {

PlaybackMixer::PlaybackMixer(const QAudioFormat& format, QObject* parent) : QIODevice(parent), m_format(format)
{
    Q_ASSERT(format.channelCount() == 1);
    Q_ASSERT(format.sampleFormat() == QAudioFormat::Float || format.sampleFormat() == QAudioFormat::Int16);
    // Unbuffered: an output must hear a command at its next read, not after a buffered block.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

int PlaybackMixer::addNode(TrackReader reader, int fileRate)
{
    m_nodes.push_back(Node{std::move(reader), fileRate});
    return int(m_nodes.size()) - 1;
}

void PlaybackMixer::scheduleSegment(int node, std::int64_t startFrame, std::int64_t frameCount)
{
    Node& n = m_nodes.at(std::size_t(node));
    if (auto moved = n.reader.seek(double(startFrame) / n.fileRate); !moved) {
        qCWarning(lcMeetingViews) << "No se pudo situar la pista en el fotograma" << startFrame << ":" << moved.error();
        n.remaining = 0;
        return;
    }
    n.remaining = std::int64_t(double(frameCount) * m_format.sampleRate() / n.fileRate);
}

void PlaybackMixer::playNode(int node)
{
    m_nodes.at(std::size_t(node)).playing = true;
}

void PlaybackMixer::pauseNode(int node)
{
    m_nodes.at(std::size_t(node)).playing = false;
}

void PlaybackMixer::stopNode(int node)
{
    Node& n = m_nodes.at(std::size_t(node));
    n.playing = false;
    n.remaining = 0;
}

qint64 PlaybackMixer::bytesAvailable() const
{
    // Silence is always there when nothing plays, so an output never runs dry.
    return std::numeric_limits<int>::max() + QIODevice::bytesAvailable();
}

void PlaybackMixer::mixInto(std::vector<float>& mix)
{
    for (Node& node : m_nodes) {
        if (!node.playing || node.remaining <= 0)
            continue;
        const auto want = std::size_t(std::min<std::int64_t>(node.remaining, std::int64_t(mix.size())));
        m_scratch.resize(want);
        const auto read = node.reader.read(m_scratch);
        if (!read) {
            qCWarning(lcMeetingViews) << "No se pudo leer una pista durante la reproducción:" << read.error();
            node.remaining = 0;
            continue;
        }
        for (std::size_t i = 0; i < *read; ++i)
            mix[i] += m_scratch[i];
        // A file that ends early falls silent for the rest of its segment.
        node.remaining = *read < want ? 0 : node.remaining - std::int64_t(*read);
    }
}

qint64 PlaybackMixer::readData(char* data, qint64 maxSize)
{
    const int bytesPerSample = m_format.bytesPerSample();
    const auto frames = std::size_t(maxSize / bytesPerSample);
    std::vector<float> mix(frames, 0.0f);
    mixInto(mix);
    if (m_format.sampleFormat() == QAudioFormat::Float) {
        auto* out = reinterpret_cast<float*>(data);
        for (std::size_t i = 0; i < frames; ++i)
            out[i] = std::clamp(mix[i], -1.0f, 1.0f);
    } else {
        auto* out = reinterpret_cast<qint16*>(data);
        for (std::size_t i = 0; i < frames; ++i)
            out[i] = qint16(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f);
    }
    return qint64(frames) * bytesPerSample;
}

qint64 PlaybackMixer::writeData(const char*, qint64)
{
    return -1;
}

} // namespace tessaro
