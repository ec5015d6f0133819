#include "meetingviews/MixingPlaybackEngine.h"

#include "meetingviews/internal/MeetingViewsLogging.h"
#include "meetingviews/internal/PlaybackMixer.h"
#include "meetingviews/internal/SinkPlaybackOutput.h"

#include <QAudioFormat>
#include <QMetaObject>

#include <cmath>

namespace tessaro {

namespace {

QAudioFormat mixFormat(int sampleRate)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The length of a file that states none: read through once.
std::int64_t countedFrames(TrackReader& reader)
{
    std::vector<float> block(32768);
    std::int64_t frames = 0;
    for (;;) {
        const auto read = reader.read(block);
        if (!read || *read == 0)
            break;
        frames += std::int64_t(*read);
    }
    return frames;
}

} // namespace

MixingPlaybackEngine::MixingPlaybackEngine(OutputFactory makeOutput, int sampleRate)
    : m_makeOutput(makeOutput ? std::move(makeOutput)
                              : OutputFactory([] { return std::make_unique<SinkPlaybackOutput>(); })),
      m_sampleRate(sampleRate)
{
    m_thread.setObjectName(QStringLiteral("MeetingPlayback"));
    m_thread.start();
    m_mixer = new PlaybackMixer(mixFormat(sampleRate));
    m_mixer->moveToThread(&m_thread);
    // A finishing thread deletes what waits for deletion on it.
    QObject::connect(&m_thread, &QThread::finished, m_mixer, &QObject::deleteLater);
}

MixingPlaybackEngine::~MixingPlaybackEngine()
{
    QMetaObject::invokeMethod(
        m_mixer,
        [this] {
            if (m_output)
                m_output->stop();
            m_output.reset();
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

template <typename Work>
void MixingPlaybackEngine::queue(Work work)
{
    QMetaObject::invokeMethod(m_mixer, std::move(work), Qt::QueuedConnection);
}

std::optional<PlaybackEngine::FileLength> MixingPlaybackEngine::attach(const QString& path)
{
    auto measuring = TrackReader::open(path, std::nullopt);
    if (!measuring) {
        qCInfo(lcMeetingViews) << "Pista sin reproducir, no se puede abrir:" << measuring.error();
        return std::nullopt;
    }
    const int fileRate = measuring->fileSampleRate();
    const auto stated = measuring->statedDuration();
    const std::int64_t frames =
        stated ? std::int64_t(std::llround(*stated * fileRate)) : countedFrames(*measuring);
    if (frames < 1)
        return std::nullopt;
    auto reader = TrackReader::open(path, m_sampleRate);
    if (!reader)
        return std::nullopt;
    auto shared = std::make_shared<TrackReader>(std::move(*reader));
    queue([this, shared, fileRate] { m_mixer->addNode(std::move(*shared), fileRate); });
    return FileLength{frames, fileRate};
}

bool MixingPlaybackEngine::start()
{
    bool started = false;
    QMetaObject::invokeMethod(
        m_mixer,
        [this, &started] {
            switch (m_outputState) {
            case OutputState::running:
                started = true;
                return;
            case OutputState::suspended:
                m_output->resume();
                break;
            case OutputState::stopped:
                if (!m_output)
                    m_output = m_makeOutput();
                if (!m_output->start(m_mixer, m_mixer->format()))
                    return;
                break;
            }
            m_outputState = OutputState::running;
            started = true;
        },
        Qt::BlockingQueuedConnection);
    return started;
}

void MixingPlaybackEngine::pause()
{
    queue([this] {
        if (m_outputState != OutputState::running)
            return;
        m_output->suspend();
        m_outputState = OutputState::suspended;
    });
}

void MixingPlaybackEngine::stop()
{
    queue([this] {
        if (m_outputState == OutputState::stopped)
            return;
        m_output->stop();
        m_outputState = OutputState::stopped;
    });
}

void MixingPlaybackEngine::scheduleSegment(int node, std::int64_t startFrame, std::int64_t frameCount)
{
    queue([this, node, startFrame, frameCount] { m_mixer->scheduleSegment(node, startFrame, frameCount); });
}

void MixingPlaybackEngine::playNode(int node)
{
    queue([this, node] { m_mixer->playNode(node); });
}

void MixingPlaybackEngine::pauseNode(int node)
{
    queue([this, node] { m_mixer->pauseNode(node); });
}

void MixingPlaybackEngine::stopNode(int node)
{
    queue([this, node] { m_mixer->stopNode(node); });
}

} // namespace tessaro
