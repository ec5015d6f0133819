#include "recording/internal/PulseMicrophoneCapture.h"

#include "recording/AudioLevel.h"
#include "recording/internal/PulseSources.h"
#include "recording/internal/RecordingLogging.h"

#include <QDir>

#include <pulse/pulseaudio.h>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

// Short fragments keep the meter lively and the loss on a crash small.
constexpr pa_usec_t fragmentUsec = 20 * PA_USEC_PER_MSEC;

} // namespace

std::expected<std::unique_ptr<PulseMicrophoneCapture>, CaptureError>
PulseMicrophoneCapture::create(const QString& directory, AudioQuality quality, const QString& preferredDeviceUID)
{
    auto writer = CafTrackWriter::create(QDir(directory).filePath(u"mic.caf"_s), trackSampleRate(quality));
    if (!writer)
        return std::unexpected(CaptureError::writer(writer.error()));
    return std::unique_ptr<PulseMicrophoneCapture>(new PulseMicrophoneCapture(std::move(*writer), preferredDeviceUID));
}

PulseMicrophoneCapture::PulseMicrophoneCapture(CafTrackWriter writer, QString preferredDeviceUID)
    : m_writer(std::move(writer))
    , m_preferredDeviceUID(std::move(preferredDeviceUID))
{
}

PulseMicrophoneCapture::~PulseMicrophoneCapture()
{
    stop();
}

void PulseMicrophoneCapture::setCallbacks(CaptureCallbacks callbacks)
{
    m_callbacks = std::move(callbacks);
}

void PulseMicrophoneCapture::setGain(float gain)
{
    m_gain.store(gain);
}

void PulseMicrophoneCapture::setPaused(bool paused)
{
    m_paused.store(paused);
}

QString PulseMicrophoneCapture::filePath() const
{
    return m_writer.path();
}

int PulseMicrophoneCapture::sampleRate() const
{
    return m_writer.sampleRate();
}

qint64 PulseMicrophoneCapture::writtenFrames() const
{
    return m_writtenFrames.load();
}

std::expected<void, CaptureError> PulseMicrophoneCapture::start()
{
    Q_ASSERT(!m_connection);
    auto connection = PulseConnection::open(u"Velmora"_s);
    if (!connection) {
        qCWarning(lcRecording) << "No hay servidor de sonido:" << connection.error();
        return std::unexpected(CaptureError::stream(u"no input device"_s));
    }
    m_connection = std::move(*connection);
    PulseConnection::Lock lock(*m_connection);
    const auto device = PulseSources::chooseInput(*m_connection, m_preferredDeviceUID);
    if (!device)
        return std::unexpected(CaptureError::stream(u"no input device"_s));
    qCInfo(lcRecording) << "Micrófono:" << device->name;
    return connectStream(device->uid);
}

std::expected<void, CaptureError> PulseMicrophoneCapture::connectStream(const QString& sourceName)
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, uint32_t(m_writer.sampleRate()), 1};
    m_stream = pa_stream_new(m_connection->context(), "Microphone", &spec, nullptr);
    if (!m_stream)
        return std::unexpected(CaptureError::stream(m_connection->lastError()));
    m_sourceName = sourceName;
    pa_stream_set_state_callback(m_stream, onState, this);
    pa_stream_set_read_callback(m_stream, onRead, this);
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    attr.fragsize = uint32_t(pa_usec_to_bytes(fragmentUsec, &spec));
    // Not moved by the server: losing the device must reach us, so that we pick the next input
    // ourselves and never end up recording the monitor of an output.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    if (pa_stream_connect_record(m_stream, sourceName.toUtf8().constData(), &attr, flags) < 0) {
        const QString reason = m_connection->lastError();
        disconnectStream();
        return std::unexpected(CaptureError::stream(reason));
    }
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            return {};
        if (!PA_STREAM_IS_GOOD(state)) {
            disconnectStream();
            return std::unexpected(CaptureError::stream(u"session not running"_s));
        }
        m_connection->wait();
    }
}

void PulseMicrophoneCapture::disconnectStream()
{
    if (!m_stream)
        return;
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_read_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
}

double PulseMicrophoneCapture::stop()
{
    if (m_connection) {
        {
            PulseConnection::Lock lock(*m_connection);
            m_stopped = true;
            disconnectStream();
        }
        if (m_recovery.joinable())
            m_recovery.join();
        m_connection.reset();
    }
    m_writer.close();
    return double(m_writtenFrames.load()) / double(m_writer.sampleRate());
}

void PulseMicrophoneCapture::onRead(pa_stream*, size_t, void* userdata)
{
    static_cast<PulseMicrophoneCapture*>(userdata)->readAvailable();
}

void PulseMicrophoneCapture::onState(pa_stream*, void* userdata)
{
    static_cast<PulseMicrophoneCapture*>(userdata)->streamStateChanged();
}

void PulseMicrophoneCapture::readAvailable()
{
    while (m_stream && pa_stream_readable_size(m_stream) > 0) {
        const void* data = nullptr;
        size_t bytes = 0;
        if (pa_stream_peek(m_stream, &data, &bytes) < 0 || bytes == 0)
            return;
        ++m_buffersReceived;
        // A hole (no data) is dropped like a paused buffer: the track holds only what was heard.
        if (data && !m_paused.load() && !m_stopped) {
            if (m_buffersReceived == 1)
                qCInfo(lcRecording) << "Mic: primer buffer de" << bytes / sizeof(float) << "muestras";
            write({static_cast<const float*>(data), bytes / sizeof(float)});
        }
        pa_stream_drop(m_stream);
    }
}

void PulseMicrophoneCapture::write(std::span<const float> samples)
{
    m_scratch.assign(samples.begin(), samples.end());
    applyGain(m_scratch, m_gain.load());
    if (const auto written = m_writer.append(m_scratch); written) {
        m_writtenFrames.fetch_add(qint64(m_scratch.size()));
        if (m_callbacks.onWrite)
            m_callbacks.onWrite(m_scratch);
    } else {
        qCWarning(lcRecording) << "No se pudo escribir el buffer del mic:" << written.error();
    }
    if (const auto level = normalizedLevel(std::span<const float>(m_scratch)); level && m_callbacks.onLevel)
        m_callbacks.onLevel(*level);
}

void PulseMicrophoneCapture::streamStateChanged()
{
    m_connection->signal();
    if (!m_stream || m_stopped || PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)))
        return;
    // The device went away (or the server did). The lookups of the next input wait on this
    // event thread, so they run on a thread of their own.
    const QString lost = m_sourceName;
    disconnectStream();
    m_recovery = std::jthread([this, lost] { recoverOnDefaultInput(lost); });
}

void PulseMicrophoneCapture::recoverOnDefaultInput(QString lostSource)
{
    PulseConnection::Lock lock(*m_connection);
    if (m_stopped)
        return;
    if (!m_switchedToDefault) {
        m_switchedToDefault = true;
        const auto fallback = PulseSources::input(*m_connection, PulseSources::defaultSourceName(*m_connection));
        if (fallback && fallback->uid != lostSource) {
            qCInfo(lcRecording) << "El micrófono elegido se desconectó; cambiando al predeterminado.";
            if (connectStream(fallback->uid))
                return;
        }
    }
    qCWarning(lcRecording) << "El micrófono se desconectó y no hay otra entrada; la grabación conserva lo capturado.";
    if (m_callbacks.onFailure)
        m_callbacks.onFailure(CaptureError::stream(u"input device disconnected"_s));
}

} // namespace tessaro
