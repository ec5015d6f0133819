#include "meetingviews/internal/SinkPlaybackOutput.h"

#include "meetingviews/internal/MeetingViewsLogging.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace tessaro {

namespace {

// Enough buffered sound to ride out a busy moment of the decoder.
constexpr double bufferSeconds = 0.3;

} // namespace

SinkPlaybackOutput::SinkPlaybackOutput() = default;
SinkPlaybackOutput::~SinkPlaybackOutput() = default;

bool SinkPlaybackOutput::start(QIODevice* source, const QAudioFormat& format)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) {
        qCWarning(lcMeetingViews) << "No hay salida de sonido que acepte el formato de reproducción";
        return false;
    }
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(format.bytesForDuration(qint64(bufferSeconds * 1'000'000)));
    m_sink->start(source);
    if (m_sink->error() != QAudio::NoError) {
        qCWarning(lcMeetingViews) << "No se pudo abrir la salida de sonido:" << m_sink->error();
        m_sink.reset();
        return false;
    }
    return true;
}

void SinkPlaybackOutput::suspend()
{
    if (m_sink)
        m_sink->suspend();
}

void SinkPlaybackOutput::resume()
{
    if (m_sink)
        m_sink->resume();
}

void SinkPlaybackOutput::stop()
{
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
}

} // namespace tessaro
