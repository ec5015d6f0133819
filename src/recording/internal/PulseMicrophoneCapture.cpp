#include "recording/internal/PulseMicrophoneCapture.h"

#include "recording/AudioLevel.h"
#include "recording/internal/PulseSources.h"
#include "recording/internal/RecordingLogging.h"

#include <pulse/pulseaudio.h>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

// Short fragments keep the meter lively and the loss on a crash small.
constexpr pa_usec_t fragmentUsec = 20 * PA_USEC_PER_MSEC;
constexpr pa_usec_t tickUsec = 50 * PA_USEC_PER_MSEC;

} // namespace

std::expected<std::unique_ptr<PulseMicrophoneCapture>, CaptureError>
PulseMicrophoneCapture::create(const QString& directory, AudioQuality quality, const QString& preferredDeviceUID)
{
    auto writer = createWriter(directory, u"mic.caf"_s, quality);
    if (!writer)
        return std::unexpected(writer.error());
    return std::unique_ptr<PulseMicrophoneCapture>(new PulseMicrophoneCapture(std::move(*writer), preferredDeviceUID));
}

PulseMicrophoneCapture::PulseMicrophoneCapture(CafTrackWriter writer, QString preferredDeviceUID)
    : PulseTrackCapture(std::move(writer))
    , m_preferredDeviceUID(std::move(preferredDeviceUID))
{
}

PulseMicrophoneCapture::~PulseMicrophoneCapture()
{
    stop();
}

void PulseMicrophoneCapture::setCallbacks(CaptureCallbacks callbacks)
{
    m_callbacks = callbacks;
    // The mixer reports what it writes and a write that fails; the capture reports a lost device.
    m_mixer.setCallbacks(std::move(callbacks));
}

void PulseMicrophoneCapture::setGain(float gain)
{
    m_gain.store(gain);
}

void PulseMicrophoneCapture::setPaused(bool paused)
{
    m_paused.store(paused);
    PulseTrackCapture::setPaused(paused);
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
    m_tick = pa_context_rttime_new(m_connection->context(), pa_rtclock_now() + tickUsec, onTick, this);
    if (!m_tick)
        return std::unexpected(CaptureError::stream(m_connection->lastError()));
    m_mixer.start(m_origin.value_or(Clock::now()));
    m_source = m_mixer.addSource();
    return connectStream(device->uid);
}

std::expected<void, CaptureError> PulseMicrophoneCapture::connectStream(const QString& sourceName)
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, uint32_t(m_mixer.sampleRate()), 1};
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
    // ourselves and never end up recording the monitor of an output. The timing updates carry
    // the device's latency, which places each buffer where it was heard.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE | PA_STREAM_AUTO_TIMING_UPDATE);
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
    // Never started: nothing was recorded, this only completes the file.
    if (!m_connection)
        return m_mixer.finish(Clock::now());
    double duration = 0;
    {
        PulseConnection::Lock lock(*m_connection);
        m_stopped = true;
        disconnectStream();
        if (m_tick)
            pa_threaded_mainloop_get_api(m_connection->loop())->time_free(m_tick);
        m_tick = nullptr;
        duration = m_mixer.finish(Clock::now());
    }
    if (m_recovery.joinable())
        m_recovery.join();
    m_connection.reset();
    return duration;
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
    const auto now = Clock::now();
    const double bytesPerSecond = double(m_mixer.sampleRate()) * double(sizeof(float));
    while (m_stream) {
        const size_t readable = pa_stream_readable_size(m_stream);
        const void* data = nullptr;
        size_t bytes = 0;
        if (readable == size_t(-1) || readable == 0 || pa_stream_peek(m_stream, &data, &bytes) < 0 || bytes == 0)
            return;
        ++m_buffersReceived;
        // A hole (no data) is dropped like a paused buffer; the mixer fills a long one with silence.
        if (data && !m_paused.load() && !m_stopped) {
            if (m_buffersReceived == 1)
                qCInfo(lcRecording) << "Mic: primer buffer de" << bytes / sizeof(float) << "muestras";
            // What is still to read behind this buffer was captured after it, and the device
            // itself holds its sound a while before the server has it (long for a wireless headset).
            auto behind = std::chrono::nanoseconds(qint64(double(readable - std::min(readable, bytes)) / bytesPerSecond * 1e9));
            if (const pa_timing_info* timing = pa_stream_get_timing_info(m_stream))
                behind += std::chrono::microseconds(timing->source_usec);
            deliver({static_cast<const float*>(data), bytes / sizeof(float)}, now - behind);
        }
        pa_stream_drop(m_stream);
    }
}

void PulseMicrophoneCapture::deliver(std::span<const float> samples, Clock::time_point capturedUntil)
{
    m_scratch.assign(samples.begin(), samples.end());
    applyGain(m_scratch, m_gain.load());
    m_mixer.deliver(m_source, m_scratch,
                    quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(capturedUntil.time_since_epoch()).count()));
}

void PulseMicrophoneCapture::onTick(pa_mainloop_api*, pa_time_event* event, const struct timeval*, void* userdata)
{
    auto* self = static_cast<PulseMicrophoneCapture*>(userdata);
    self->m_mixer.mix(Clock::now());
    pa_context_rttime_restart(self->m_connection->context(), event, pa_rtclock_now() + tickUsec);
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
    if (!m_connection->isConnected()) {
        qCWarning(lcRecording) << "El servidor de sonido desapareció; la grabación conserva lo capturado.";
        if (m_callbacks.onFailure)
            m_callbacks.onFailure(CaptureError::of(CaptureError::Code::soundServerLost));
        return;
    }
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
