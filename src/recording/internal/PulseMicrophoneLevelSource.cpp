#include "recording/internal/PulseMicrophoneLevelSource.h"

#include "recording/AudioLevel.h"
#include "recording/internal/PulseSources.h"
#include "recording/internal/RecordingLogging.h"

#include <pulse/pulseaudio.h>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

// The meter needs no more than speech-band audio, and ten levels a second.
constexpr uint32_t meterRate = 16000;
constexpr auto emissionInterval = std::chrono::milliseconds(100);
constexpr pa_usec_t fragmentUsec = 50 * PA_USEC_PER_MSEC;

} // namespace

PulseMicrophoneLevelSource::~PulseMicrophoneLevelSource()
{
    stop();
}

void PulseMicrophoneLevelSource::setLevelHandler(std::function<void(float level)> handler)
{
    std::lock_guard lock(m_handlerMutex);
    m_handler = std::move(handler);
}

void PulseMicrophoneLevelSource::setGain(float gain)
{
    m_gain.store(gain);
}

std::expected<void, CaptureError> PulseMicrophoneLevelSource::start(const QString& deviceUID)
{
    Q_ASSERT(!m_connection);
    auto connection = PulseConnection::open(u"Velmora level meter"_s);
    if (!connection) {
        qCWarning(lcRecording) << "No hay servidor de sonido para el medidor:" << connection.error();
        return std::unexpected(CaptureError::stream(u"no input device"_s));
    }
    m_connection = std::move(*connection);
    PulseConnection::Lock lock(*m_connection);
    const auto device = PulseSources::chooseInput(*m_connection, deviceUID);
    if (!device)
        return std::unexpected(CaptureError::stream(u"no input device"_s));
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, meterRate, 1};
    m_stream = pa_stream_new(m_connection->context(), "Level meter", &spec, nullptr);
    if (!m_stream)
        return std::unexpected(CaptureError::stream(u"cannot configure level meter"_s));
    pa_stream_set_state_callback(m_stream, onState, this);
    pa_stream_set_read_callback(m_stream, onRead, this);
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    attr.fragsize = uint32_t(pa_usec_to_bytes(fragmentUsec, &spec));
    if (pa_stream_connect_record(m_stream, device->uid.toUtf8().constData(), &attr, PA_STREAM_ADJUST_LATENCY) < 0)
        return std::unexpected(CaptureError::stream(u"cannot configure level meter"_s));
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            return {};
        if (!PA_STREAM_IS_GOOD(state))
            return std::unexpected(CaptureError::stream(u"cannot configure level meter"_s));
        m_connection->wait();
    }
}

void PulseMicrophoneLevelSource::stop()
{
    setLevelHandler({});
    if (!m_connection)
        return;
    {
        PulseConnection::Lock lock(*m_connection);
        if (m_stream) {
            pa_stream_set_state_callback(m_stream, nullptr, nullptr);
            pa_stream_set_read_callback(m_stream, nullptr, nullptr);
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
            m_stream = nullptr;
        }
    }
    m_connection.reset();
}

void PulseMicrophoneLevelSource::onRead(pa_stream*, size_t, void* userdata)
{
    static_cast<PulseMicrophoneLevelSource*>(userdata)->readAvailable();
}

void PulseMicrophoneLevelSource::onState(pa_stream*, void* userdata)
{
    static_cast<PulseMicrophoneLevelSource*>(userdata)->m_connection->signal();
}

void PulseMicrophoneLevelSource::readAvailable()
{
    while (m_stream && pa_stream_readable_size(m_stream) > 0) {
        const void* data = nullptr;
        size_t bytes = 0;
        if (pa_stream_peek(m_stream, &data, &bytes) < 0 || bytes == 0)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (data && (!m_emitted || now - m_lastEmission >= emissionInterval)) {
            const auto level = normalizedLevel(std::span(static_cast<const float*>(data), bytes / sizeof(float)));
            std::function<void(float)> handler;
            {
                std::lock_guard lock(m_handlerMutex);
                handler = m_handler;
            }
            if (level && handler) {
                m_emitted = true;
                m_lastEmission = now;
                handler(meterLevel(*level, m_gain.load()));
            }
        }
        pa_stream_drop(m_stream);
    }
}

} // namespace tessaro
