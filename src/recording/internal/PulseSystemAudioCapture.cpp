#include "recording/internal/PulseSystemAudioCapture.h"

#include "recording/internal/RecordingLogging.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

constexpr pa_usec_t tickUsec = 50 * PA_USEC_PER_MSEC;
constexpr pa_usec_t fragmentUsec = 20 * PA_USEC_PER_MSEC;
// An output renders ahead as far as its listeners allow (up to two seconds when nobody asks),
// and a stream that starts there plays that much at once: a monitor attached a moment later has
// missed it. The output's monitor, open for the whole recording, holds this short.
constexpr pa_usec_t outputMonitorFragmentUsec = 10 * PA_USEC_PER_MSEC;
// This application's last sound is still on its way through the output's monitor for a moment
// after its stream ended or paused.
constexpr auto ownPlaybackTail = std::chrono::milliseconds(500);

bool isOwnProcess(const pa_sink_input_info& info)
{
    const char* pid = pa_proplist_gets(info.proplist, PA_PROP_APPLICATION_PROCESS_ID);
    return pid && QByteArray(pid) == QByteArray::number(qint64(::getpid()));
}

quint64 nanosOf(std::chrono::steady_clock::time_point at)
{
    return quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count());
}

// A request on a connection the server dropped yields no operation; there is nothing to release.
void release(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}

void signalConnection(pa_context*, int, void* userdata)
{
    static_cast<PulseConnection*>(userdata)->signal();
}

} // namespace

bool PulseSystemAudioCapture::Tap::isOutputMonitor() const
{
    return sinkInput == PA_INVALID_INDEX;
}

std::expected<std::unique_ptr<PulseSystemAudioCapture>, CaptureError>
PulseSystemAudioCapture::create(const QString& directory, AudioQuality quality, Route route)
{
    auto writer = createWriter(directory, u"system.caf"_s, quality);
    if (!writer)
        return std::unexpected(writer.error());
    return std::unique_ptr<PulseSystemAudioCapture>(new PulseSystemAudioCapture(std::move(*writer), route));
}

PulseSystemAudioCapture::PulseSystemAudioCapture(CafTrackWriter writer, Route route)
    : PulseTrackCapture(std::move(writer))
    , m_route(route)
{
}

PulseSystemAudioCapture::~PulseSystemAudioCapture()
{
    stop();
}

void PulseSystemAudioCapture::setCallbacks(CaptureCallbacks callbacks)
{
    m_mixer.setCallbacks(std::move(callbacks));
}

PulseSystemAudioCapture::Route PulseSystemAudioCapture::route() const
{
    if (!m_connection)
        return m_route;
    PulseConnection::Lock lock(*m_connection);
    return m_route;
}

std::expected<void, CaptureError> PulseSystemAudioCapture::start()
{
    Q_ASSERT(!m_connection);
    auto connection = PulseConnection::open(u"Velmora"_s);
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
    // Server events carry changes of the default output.
    m_connection->await(pa_context_subscribe(context, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK_INPUT | PA_SUBSCRIPTION_MASK_SERVER),
                                             signalConnection, m_connection.get()));
    m_tick = pa_context_rttime_new(context, pa_rtclock_now() + tickUsec, onTick, this);
    if (!m_tick)
        return std::unexpected(CaptureError::stream(m_connection->lastError()));
    m_mixer.start(m_origin.value_or(Clock::now()));
    release(pa_context_get_sink_input_info_list(context, onSinkInput, this));
    followDefaultOutput();
    qCInfo(lcRecording) << "Captura del audio del sistema en marcha";
    return {};
}

double PulseSystemAudioCapture::stop()
{
    // Never started: nothing was recorded, this only completes the file.
    if (!m_connection)
        return m_mixer.finish(Clock::now());
    double duration = 0;
    {
        PulseConnection::Lock lock(*m_connection);
        m_stopped = true;
        if (m_tick)
            pa_threaded_mainloop_get_api(m_connection->loop())->time_free(m_tick);
        m_tick = nullptr;
        for (auto& tap : m_taps)
            endTap(*tap);
        m_taps.clear();
        duration = m_mixer.finish(Clock::now());
    }
    m_connection.reset();
    return duration;
}

void PulseSystemAudioCapture::onSubscription(pa_context* context, int type, uint32_t index, void* userdata)
{
    auto* self = static_cast<PulseSystemAudioCapture*>(userdata);
    if (self->m_stopped)
        return;
    const int facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
        self->followDefaultOutput();
        return;
    }
    if (facility != PA_SUBSCRIPTION_EVENT_SINK_INPUT)
        return;
    if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE)
        self->forget(index);
    else
        release(pa_context_get_sink_input_info(context, index, onSinkInput, self));
}

void PulseSystemAudioCapture::onSinkInput(pa_context*, const pa_sink_input_info* info, int eol, void* userdata)
{
    auto* self = static_cast<PulseSystemAudioCapture*>(userdata);
    if (eol == 0 && info && !self->m_stopped)
        self->follow(*info);
}

void PulseSystemAudioCapture::follow(const pa_sink_input_info& info)
{
    if (isOwnProcess(info)) {
        m_ownPlayback[info.index] = {info.sink, info.corked != 0};
        updateOwnPlayback();
        return;
    }
    // The output's monitor hears every stream played on it.
    if (m_route == Route::outputMonitor)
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
    // On the monitored output the monitor's name is known: no question to the server delays
    // the stream's own monitor, whose first sound is already playing.
    if (info.sink == m_monitoredSink && !m_monitoredSource.isEmpty()) {
        tap->connecting = false;
        Tap& added = *tap;
        m_taps.push_back(std::move(tap));
        connectTap(added, m_monitoredSource.constData(), info.index);
        return;
    }
    pa_operation* query = pa_context_get_sink_info_by_index(m_connection->context(), info.sink, onTapSink, tap.get());
    tap->connecting = query != nullptr;
    release(query);
    m_taps.push_back(std::move(tap));
}

void PulseSystemAudioCapture::forget(uint32_t sinkInput)
{
    if (m_ownPlayback.erase(sinkInput) > 0)
        updateOwnPlayback();
    for (auto& tap : m_taps) {
        if (tap->sinkInput == sinkInput)
            endTap(*tap);
    }
}

void PulseSystemAudioCapture::onTapSink(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    auto* tap = static_cast<Tap*>(userdata);
    if (eol != 0) {
        tap->connecting = false;
        return;
    }
    if (info && !tap->ended && !tap->owner->m_stopped && tap->owner->m_route == Route::perApplication)
        tap->owner->connectTap(*tap, info->monitor_source_name, tap->sinkInput);
}

void PulseSystemAudioCapture::connectTap(Tap& tap, const char* monitorSource, uint32_t sinkInput)
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, uint32_t(m_mixer.sampleRate()), 1};
    tap.stream = pa_stream_new(m_connection->context(), "System audio", &spec, nullptr);
    if (!tap.stream) {
        qCWarning(lcRecording) << "No se pudo crear el flujo de monitor:" << m_connection->lastError();
        return;
    }
    if (sinkInput != PA_INVALID_INDEX)
        pa_stream_set_monitor_stream(tap.stream, sinkInput);
    pa_stream_set_state_callback(tap.stream, onStreamState, &tap);
    pa_stream_set_read_callback(tap.stream, onRead, &tap);
    tap.source = m_mixer.addSource();
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    attr.fragsize = uint32_t(pa_usec_to_bytes(tap.isOutputMonitor() ? outputMonitorFragmentUsec : fragmentUsec, &spec));
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
    if (pa_stream_connect_record(tap.stream, monitorSource, &attr, flags) < 0) {
        qCWarning(lcRecording) << "No se pudo escuchar" << monitorSource << ":" << m_connection->lastError();
        tapFailed(tap);
        return;
    }
    if (tap.isOutputMonitor())
        qCInfo(lcRecording) << "Escuchando el monitor de la salida" << monitorSource;
    else
        qCInfo(lcRecording) << "Escuchando el flujo de reproducción" << sinkInput;
}

void PulseSystemAudioCapture::endTap(Tap& tap)
{
    tap.ended = true;
    if (tap.source != 0)
        m_mixer.endSource(tap.source);
    if (!tap.stream)
        return;
    pa_stream_set_state_callback(tap.stream, nullptr, nullptr);
    pa_stream_set_read_callback(tap.stream, nullptr, nullptr);
    pa_stream_disconnect(tap.stream);
    pa_stream_unref(tap.stream);
    tap.stream = nullptr;
}

void PulseSystemAudioCapture::onStreamState(pa_stream* stream, void* userdata)
{
    if (pa_stream_get_state(stream) == PA_STREAM_FAILED) {
        auto* tap = static_cast<Tap*>(userdata);
        tap->owner->tapFailed(*tap);
    }
}

void PulseSystemAudioCapture::tapFailed(Tap& tap)
{
    const int error = pa_context_errno(m_connection->context());
    endTap(tap);
    if (m_stopped)
        return;
    if (tap.isOutputMonitor()) {
        // The output went away; the server names the next default output in a change event.
        qCWarning(lcRecording) << "Se perdió el monitor de la salida" << m_monitoredOutput << ":" << pa_strerror(error);
        m_monitoredOutput.clear();
        m_monitoredSource.clear();
        return;
    }
    // A stream that ended or moved takes its monitor with it; only a refusal for a stream that
    // is still there, on the same output, means single streams cannot be monitored here.
    if (error == PA_ERR_KILLED || error == PA_ERR_NOENTITY)
        return;
    m_refusalChecks[tap.sinkInput] = tap.sink;
    release(pa_context_get_sink_input_info(m_connection->context(), tap.sinkInput, onRefusalCheck, this));
}

void PulseSystemAudioCapture::onRefusalCheck(pa_context*, const pa_sink_input_info* info, int eol, void* userdata)
{
    auto* self = static_cast<PulseSystemAudioCapture*>(userdata);
    if (eol == 0 && info && !self->m_stopped)
        self->checkRefusal(*info);
}

void PulseSystemAudioCapture::checkRefusal(const pa_sink_input_info& info)
{
    const auto check = m_refusalChecks.find(info.index);
    if (check == m_refusalChecks.end())
        return;
    const uint32_t sink = check->second;
    m_refusalChecks.erase(check);
    if (info.sink == sink)
        useOutputMonitor();
    else
        follow(info);
}

void PulseSystemAudioCapture::useOutputMonitor()
{
    if (m_route == Route::outputMonitor)
        return;
    qCWarning(lcRecording) << "El servidor no deja escuchar cada flujo por separado: se graba el monitor de la salida por defecto";
    m_route = Route::outputMonitor;
    for (auto& tap : m_taps) {
        if (!tap->isOutputMonitor())
            endTap(*tap);
    }
    followDefaultOutput();
}

void PulseSystemAudioCapture::followDefaultOutput()
{
    release(pa_context_get_server_info(m_connection->context(), onServerInfo, this));
}

void PulseSystemAudioCapture::onServerInfo(pa_context* context, const pa_server_info* info, void* userdata)
{
    auto* self = static_cast<PulseSystemAudioCapture*>(userdata);
    if (!info || !info->default_sink_name || self->m_stopped)
        return;
    // Every server event asks again; an output that did not change keeps its monitor.
    if (self->m_monitoredOutput == info->default_sink_name)
        return;
    release(pa_context_get_sink_info_by_name(context, info->default_sink_name, onDefaultSink, self));
}

void PulseSystemAudioCapture::onDefaultSink(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    auto* self = static_cast<PulseSystemAudioCapture*>(userdata);
    if (eol == 0 && info && !self->m_stopped)
        self->monitorOutput(*info);
}

void PulseSystemAudioCapture::monitorOutput(const pa_sink_info& sink)
{
    if (m_monitoredOutput == sink.name)
        return;
    if (!m_monitoredOutput.isEmpty())
        qCInfo(lcRecording) << "Cambió la salida de audio; reconstruyendo la captura del sistema.";
    for (auto& tap : m_taps) {
        if (tap->isOutputMonitor())
            endTap(*tap);
    }
    m_monitoredOutput = sink.name;
    m_monitoredSink = sink.index;
    m_monitoredSource = sink.monitor_source_name;
    auto tap = std::make_unique<Tap>();
    tap->owner = this;
    tap->sinkInput = PA_INVALID_INDEX;
    tap->sink = sink.index;
    tap->connecting = false;
    Tap& added = *tap;
    m_taps.push_back(std::move(tap));
    updateOwnPlayback();
    connectTap(added, sink.monitor_source_name, PA_INVALID_INDEX);
}

void PulseSystemAudioCapture::updateOwnPlayback()
{
    const bool heard = std::ranges::any_of(m_ownPlayback, [this](const auto& entry) {
        return entry.second.sink == m_monitoredSink && !entry.second.corked;
    });
    if (heard == m_ownPlaybackHeard)
        return;
    m_ownPlaybackHeard = heard;
    if (!heard)
        m_ownPlaybackQuietFrom = Clock::now() + ownPlaybackTail;
    if (m_route == Route::outputMonitor)
        qCInfo(lcRecording) << (heard ? "Tessaro reproduce sonido en la salida: el monitor queda en silencio"
                                      : "Tessaro dejó de reproducir: se vuelve a grabar el monitor de la salida");
}

void PulseSystemAudioCapture::onRead(pa_stream*, size_t, void* userdata)
{
    auto* tap = static_cast<Tap*>(userdata);
    tap->owner->read(*tap);
}

void PulseSystemAudioCapture::read(Tap& tap)
{
    const auto now = Clock::now();
    // Along the per-application route the output's monitor only keeps the output's latency short.
    // This application's own sound on the monitored output must not reach the track; the mixer
    // fills the time with silence.
    const bool muted = tap.isOutputMonitor() && (m_route != Route::outputMonitor || m_ownPlaybackHeard || now < m_ownPlaybackQuietFrom);
    const double bytesPerSecond = double(m_mixer.sampleRate()) * double(sizeof(float));
    while (tap.stream) {
        const size_t readable = pa_stream_readable_size(tap.stream);
        const void* data = nullptr;
        size_t bytes = 0;
        if (readable == size_t(-1) || readable == 0 || pa_stream_peek(tap.stream, &data, &bytes) < 0 || bytes == 0)
            return;
        // What is still to read behind this buffer was captured after it.
        const auto capturedUntil = now - std::chrono::nanoseconds(qint64(double(readable - std::min(readable, bytes)) / bytesPerSecond * 1e9));
        if (data && !muted)
            m_mixer.deliver(tap.source, std::span(static_cast<const float*>(data), bytes / sizeof(float)), nanosOf(capturedUntil));
        pa_stream_drop(tap.stream);
    }
}

void PulseSystemAudioCapture::onTick(pa_mainloop_api*, pa_time_event* event, const struct timeval*, void* userdata)
{
    auto* self = static_cast<PulseSystemAudioCapture*>(userdata);
    self->m_mixer.mix(Clock::now());
    std::erase_if(self->m_taps, [](const auto& tap) { return tap->ended && !tap->connecting; });
    pa_context_rttime_restart(self->m_connection->context(), event, pa_rtclock_now() + tickUsec);
}

} // namespace tessaro
