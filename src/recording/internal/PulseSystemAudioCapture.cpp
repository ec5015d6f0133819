#include "recording/internal/PulseSystemAudioCapture.h"

#include "recording/AudioLevel.h"
#include "recording/internal/RecordingLogging.h"

#include <QByteArray>
#include <QDir>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

constexpr pa_usec_t tickUsec = 50 * PA_USEC_PER_MSEC;
constexpr pa_usec_t fragmentUsec = 20 * PA_USEC_PER_MSEC;
// The mixer stays this far behind the wall clock, so that every stream's fragment for a moment
// has arrived before that moment is written.
constexpr double mixerDelaySeconds = 0.2;
// A stream that delivers faster than the clock is cut back to this much backlog.
constexpr double maximumBacklogSeconds = 2.0;

bool isOwnProcess(const pa_sink_input_info& info)
{
    const char* pid = pa_proplist_gets(info.proplist, PA_PROP_APPLICATION_PROCESS_ID);
    return pid && QByteArray(pid) == QByteArray::number(qint64(::getpid()));
}

} // namespace

std::expected<std::unique_ptr<PulseSystemAudioCapture>, CaptureError>
PulseSystemAudioCapture::create(const QString& directory, AudioQuality quality)
{
    auto writer = CafTrackWriter::create(QDir(directory).filePath(u"system.caf"_s), trackSampleRate(quality));
    if (!writer)
        return std::unexpected(CaptureError::writer(writer.error()));
    return std::unique_ptr<PulseSystemAudioCapture>(new PulseSystemAudioCapture(std::move(*writer)));
}

PulseSystemAudioCapture::PulseSystemAudioCapture(CafTrackWriter writer)
    : m_writer(std::move(writer))
{
}

PulseSystemAudioCapture::~PulseSystemAudioCapture()
{
    stop();
}

void PulseSystemAudioCapture::setCallbacks(CaptureCallbacks callbacks)
{
    m_callbacks = std::move(callbacks);
}

QString PulseSystemAudioCapture::filePath() const
{
    return m_writer.path();
}

int PulseSystemAudioCapture::sampleRate() const
{
    return m_writer.sampleRate();
}

qint64 PulseSystemAudioCapture::writtenFrames() const
{
    return m_writtenFrames.load();
}

std::expected<void, CaptureError> PulseSystemAudioCapture::start()
{
    Q_ASSERT(!m_connection);
    auto connection = PulseConnection::open(u"Tessaro"_s);
    if (!connection) {
        qCWarning(lcRecording) << "No hay servidor de sonido para el audio del sistema:" << connection.error();
        return std::unexpected(CaptureError::stream(u"no output device"_s));
    }
    m_connection = std::move(*connection);
    PulseConnection::Lock lock(*m_connection);
    pa_context* context = m_connection->context();
    pa_context_set_subscribe_callback(
        context, [](pa_context* c, pa_subscription_event_type_t type, uint32_t index, void* userdata) {
            onSubscription(c, int(type), index, userdata);
        },
        this);
    m_connection->await(pa_context_subscribe(
        context, PA_SUBSCRIPTION_MASK_SINK_INPUT, [](pa_context*, int, void* userdata) { static_cast<PulseConnection*>(userdata)->signal(); },
        m_connection.get()));
    m_startedAt = Clock::now();
    pa_operation_unref(pa_context_get_sink_input_info_list(context, onSinkInput, this));
    m_tick = pa_context_rttime_new(context, pa_rtclock_now() + tickUsec, onTick, this);
    if (!m_tick)
        return std::unexpected(CaptureError::stream(m_connection->lastError()));
    qCInfo(lcRecording) << "Captura del audio del sistema en marcha";
    return {};
}

void PulseSystemAudioCapture::setPaused(bool paused)
{
    if (!m_connection)
        return;
    PulseConnection::Lock lock(*m_connection);
    if (paused == m_paused)
        return;
    const auto now = Clock::now();
    if (paused)
        m_pausedAt = now;
    else
        m_pausedTotal += std::chrono::duration<double>(now - m_pausedAt).count();
    m_paused = paused;
}

double PulseSystemAudioCapture::stop()
{
    if (m_connection) {
        {
            PulseConnection::Lock lock(*m_connection);
            if (!m_stopped) {
                m_stopped = true;
                if (m_tick)
                    pa_threaded_mainloop_get_api(m_connection->loop())->time_free(m_tick);
                m_tick = nullptr;
                for (auto& tap : m_taps)
                    endTap(*tap);
                mix(true);
                m_taps.clear();
            }
        }
        m_connection.reset();
    }
    m_writer.close();
    return double(m_writtenFrames.load()) / double(m_writer.sampleRate());
}

void PulseSystemAudioCapture::onSubscription(pa_context* context, int type, uint32_t index, void* userdata)
{
    auto* self = static_cast<PulseSystemAudioCapture*>(userdata);
    if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT || self->m_stopped)
        return;
    if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE)
        self->endTapsOf(index);
    else
        pa_operation_unref(pa_context_get_sink_input_info(context, index, onSinkInput, self));
}

void PulseSystemAudioCapture::onSinkInput(pa_context*, const pa_sink_input_info* info, int eol, void* userdata)
{
    auto* self = static_cast<PulseSystemAudioCapture*>(userdata);
    if (eol == 0 && info && !self->m_stopped)
        self->follow(*info);
}

void PulseSystemAudioCapture::follow(const pa_sink_input_info& info)
{
    if (isOwnProcess(info))
        return;
    for (const auto& tap : m_taps) {
        if (tap->sinkInput == info.index && !tap->ended) {
            if (tap->sink == info.sink)
                return;
            // The stream moved to another output: its old monitor hears nothing more.
            endTap(*tap);
        }
    }
    auto tap = std::make_unique<Tap>();
    tap->owner = this;
    tap->sinkInput = info.index;
    tap->sink = info.sink;
    pa_operation_unref(pa_context_get_sink_info_by_index(m_connection->context(), info.sink, onSink, tap.get()));
    m_taps.push_back(std::move(tap));
}

void PulseSystemAudioCapture::onSink(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    auto* tap = static_cast<Tap*>(userdata);
    if (eol != 0) {
        tap->connecting = false;
        return;
    }
    if (info && !tap->ended && !tap->owner->m_stopped)
        tap->owner->connectTap(*tap, *info);
}

void PulseSystemAudioCapture::connectTap(Tap& tap, const pa_sink_info& sink)
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, uint32_t(m_writer.sampleRate()), 1};
    tap.stream = pa_stream_new(m_connection->context(), "System audio", &spec, nullptr);
    if (!tap.stream) {
        qCWarning(lcRecording) << "No se pudo crear el flujo de monitor:" << m_connection->lastError();
        return;
    }
    pa_stream_set_monitor_stream(tap.stream, tap.sinkInput);
    pa_stream_set_read_callback(tap.stream, onRead, &tap);
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    attr.fragsize = uint32_t(pa_usec_to_bytes(fragmentUsec, &spec));
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    if (pa_stream_connect_record(tap.stream, sink.monitor_source_name, &attr, flags) < 0)
        qCWarning(lcRecording) << "No se pudo escuchar el flujo" << tap.sinkInput << ":" << m_connection->lastError();
    else
        qCInfo(lcRecording) << "Escuchando el flujo de reproducción" << tap.sinkInput;
}

void PulseSystemAudioCapture::endTap(Tap& tap)
{
    tap.ended = true;
    if (!tap.stream)
        return;
    pa_stream_set_read_callback(tap.stream, nullptr, nullptr);
    pa_stream_disconnect(tap.stream);
    pa_stream_unref(tap.stream);
    tap.stream = nullptr;
}

void PulseSystemAudioCapture::endTapsOf(uint32_t sinkInput)
{
    for (auto& tap : m_taps) {
        if (tap->sinkInput == sinkInput)
            endTap(*tap);
    }
}

void PulseSystemAudioCapture::onRead(pa_stream*, size_t, void* userdata)
{
    auto* tap = static_cast<Tap*>(userdata);
    tap->owner->read(*tap);
}

void PulseSystemAudioCapture::read(Tap& tap)
{
    const size_t backlog = size_t(maximumBacklogSeconds * m_writer.sampleRate());
    while (tap.stream && pa_stream_readable_size(tap.stream) > 0) {
        const void* data = nullptr;
        size_t bytes = 0;
        if (pa_stream_peek(tap.stream, &data, &bytes) < 0 || bytes == 0)
            return;
        // Audio played while paused is not part of the meeting.
        if (data && !m_paused && !m_stopped) {
            const auto* samples = static_cast<const float*>(data);
            tap.pending.insert(tap.pending.end(), samples, samples + bytes / sizeof(float));
            if (tap.pending.size() > backlog)
                tap.pending.erase(tap.pending.begin(), tap.pending.begin() + ptrdiff_t(tap.pending.size() - backlog));
        }
        pa_stream_drop(tap.stream);
    }
}

void PulseSystemAudioCapture::onTick(pa_mainloop_api*, pa_time_event* event, const struct timeval*, void* userdata)
{
    auto* self = static_cast<PulseSystemAudioCapture*>(userdata);
    self->mix(false);
    pa_context_rttime_restart(self->m_connection->context(), event, pa_rtclock_now() + tickUsec);
}

double PulseSystemAudioCapture::pausedSeconds(Clock::time_point now) const
{
    return m_pausedTotal + (m_paused ? std::chrono::duration<double>(now - m_pausedAt).count() : 0.0);
}

void PulseSystemAudioCapture::mix(bool final)
{
    if (m_paused && !final)
        return;
    const auto now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - m_startedAt).count() - pausedSeconds(now)
                           - (final ? 0.0 : mixerDelaySeconds);
    const qint64 due = qint64(elapsed * m_writer.sampleRate()) - m_writtenFrames.load();
    if (due > 0) {
        m_mixBuffer.assign(size_t(due), 0.0f);
        for (auto& tap : m_taps) {
            const size_t take = std::min(tap->pending.size(), m_mixBuffer.size());
            std::transform(tap->pending.begin(), tap->pending.begin() + ptrdiff_t(take), m_mixBuffer.begin(),
                           m_mixBuffer.begin(), [](float a, float b) { return a + b; });
            tap->pending.erase(tap->pending.begin(), tap->pending.begin() + ptrdiff_t(take));
        }
        for (float& s : m_mixBuffer)
            s = std::clamp(s, -1.0f, 1.0f);
        if (const auto written = m_writer.append(m_mixBuffer); written) {
            m_writtenFrames.fetch_add(due);
            if (m_callbacks.onWrite)
                m_callbacks.onWrite(m_mixBuffer);
        } else {
            // The missing time is written again at the next tick, as the clock moves on.
            qCWarning(lcRecording) << "No se pudo escribir el buffer del sistema:" << written.error();
        }
        if (const auto level = normalizedLevel(std::span<const float>(m_mixBuffer)); level && m_callbacks.onLevel)
            m_callbacks.onLevel(*level);
    }
    std::erase_if(m_taps, [](const auto& tap) { return tap->ended && !tap->connecting && tap->pending.empty(); });
}

} // namespace tessaro
