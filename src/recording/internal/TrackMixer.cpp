#include "recording/internal/TrackMixer.h"

#include "recording/AudioLevel.h"
#include "recording/internal/RecordingLogging.h"

#include <algorithm>

namespace tessaro {

namespace {

// A stream that delivers faster than the clock is cut back to this much backlog.
constexpr int maximumBacklogSeconds = 2;

} // namespace

TrackMixer::TrackMixer(CafTrackWriter writer, Clock::duration delay)
    : m_writer(std::move(writer))
    , m_clock(m_writer.sampleRate())
    , m_delay(delay)
{
}

void TrackMixer::start(Clock::time_point now)
{
    m_clock.start(now);
}

void TrackMixer::setPaused(bool paused, Clock::time_point now)
{
    m_clock.setPaused(paused, now);
}

TrackMixer::SourceId TrackMixer::addSource()
{
    const SourceId id = m_nextSource++;
    m_sources[id].rate = m_writer.sampleRate();
    return id;
}

void TrackMixer::endSource(SourceId source)
{
    if (auto found = m_sources.find(source); found != m_sources.end())
        found->second.ended = true;
}

void TrackMixer::deliver(SourceId id, std::span<const float> samples, quint64 nanos)
{
    auto found = m_sources.find(id);
    // Audio played while paused is not part of the meeting, and is not measured either.
    if (found == m_sources.end() || found->second.ended || m_finished || m_writeFailed || !m_clock.started() || m_clock.paused() || samples.empty())
        return;
    Source& source = found->second;
    if (const auto correction = source.meter.correctedRate(qint64(samples.size()), nanos, source.rate)) {
        qCInfo(lcRecording, "El tap entrega %ld fps pero declara %ld Hz: corrigiendo la entrada a %ld Hz.",
               long(correction->measuredRate), long(source.rate), long(correction->rate));
        source.rate = correction->rate;
        source.resampler.reset();
        if (source.rate != m_writer.sampleRate())
            source.resampler.emplace(source.rate, m_writer.sampleRate());
    }
    std::span<const float> converted = samples;
    if (source.resampler) {
        m_converted.clear();
        source.resampler->process(samples, m_converted);
        converted = m_converted;
    }
    place(source, qint64(converted.size()), nanos);
    source.pending.insert(source.pending.end(), converted.begin(), converted.end());
    const auto backlog = std::size_t(maximumBacklogSeconds) * std::size_t(m_writer.sampleRate());
    if (source.pending.size() > backlog) {
        const auto excess = source.pending.size() - backlog;
        source.pending.erase(source.pending.begin(), source.pending.begin() + std::ptrdiff_t(excess));
        source.position += qint64(excess);
    }
}

void TrackMixer::place(Source& source, qint64 frames, quint64 nanos)
{
    // Where the clock says this buffer began: it ends about when it arrived.
    const qint64 captured = m_clock.expectedFrames(Clock::time_point(std::chrono::nanoseconds(nanos))) - frames;
    if (!source.placed) {
        source.placed = true;
        source.position = captured;
        return;
    }
    const qint64 continued = source.position + qint64(source.pending.size());
    if (captured - continued > m_clock.paddingThreshold()) {
        // The stream delivered nothing for a while: its next sound comes after that gap.
        if (source.pending.empty())
            source.position = captured;
        else
            source.pending.insert(source.pending.end(), std::size_t(captured - continued), 0.0f);
    } else if (captured < continued && source.position > m_writtenFrames.load()) {
        // An earlier buffer arrived late (a busy machine): what is not written yet moves back
        // to where this one shows the stream really is.
        source.position = std::max(m_writtenFrames.load(), source.position - (continued - captured));
    }
}

void TrackMixer::mix(Clock::time_point now)
{
    if (m_finished || m_writeFailed || !m_clock.started() || m_clock.paused())
        return;
    mixAt(now - m_delay);
}

double TrackMixer::finish(Clock::time_point now)
{
    // Audio delivered before a pause in progress still belongs to the meeting.
    if (!m_finished && !m_writeFailed && m_clock.started())
        mixAt(now);
    m_finished = true;
    m_sources.clear();
    m_writer.close();
    return double(m_writtenFrames.load()) / double(m_writer.sampleRate());
}

void TrackMixer::mixAt(Clock::time_point at)
{
    const qint64 written = m_writtenFrames.load();
    const qint64 due = m_clock.expectedFrames(at);
    qint64 held = written;
    for (auto& [id, source] : m_sources) {
        // Audio that came too late for its place is written at once rather than lost.
        source.position = std::max(source.position, written);
        if (!source.pending.empty())
            held = std::max(held, source.position + qint64(source.pending.size()));
    }
    // What the sources hold ends at the clock; a longer shortfall before it is a gap in their
    // delivery (nothing playing, a stalled or switched device) and becomes silence.
    const qint64 end = due - held > m_clock.paddingThreshold() ? due : std::min(due, held);
    writeUntil(end);
    std::erase_if(m_sources, [](const auto& entry) { return entry.second.ended && entry.second.pending.empty(); });
}

void TrackMixer::writeUntil(qint64 end)
{
    const qint64 chunk = m_writer.sampleRate();
    qint64 from = m_writtenFrames.load();
    while (from < end) {
        // At most a second at a time, so that a long gap is never one huge buffer.
        const qint64 until = std::min(end, from + chunk);
        m_mixBuffer.assign(std::size_t(until - from), 0.0f);
        bool sound = false;
        for (auto& [id, source] : m_sources) {
            const qint64 first = std::max(from, source.position);
            const qint64 last = std::min(until, source.position + qint64(source.pending.size()));
            if (first >= last)
                continue;
            sound = true;
            const auto begin = source.pending.begin() + std::ptrdiff_t(first - source.position);
            std::transform(begin, begin + std::ptrdiff_t(last - first), m_mixBuffer.begin() + std::ptrdiff_t(first - from),
                           m_mixBuffer.begin() + std::ptrdiff_t(first - from), [](float a, float b) { return a + b; });
            source.pending.erase(source.pending.begin(), source.pending.begin() + std::ptrdiff_t(last - source.position));
            source.position = last;
        }
        for (float& sample : m_mixBuffer)
            sample = std::clamp(sample, -1.0f, 1.0f);
        if (!append(m_mixBuffer, !sound))
            return;
        from = until;
    }
}

bool TrackMixer::append(std::span<const float> samples, bool silence)
{
    const auto written = m_writer.append(samples);
    if (written) {
        m_writtenFrames.fetch_add(qint64(samples.size()));
        if (m_callbacks.onWrite)
            m_callbacks.onWrite(samples);
    } else {
        // Writing on would leave holes in the track (or fill the volume to the last byte): the
        // track ends with what it holds, and the recording is told.
        qCWarning(lcRecording) << "No se pudo escribir" << (silence ? "silencio de relleno" : "audio") << "en"
                               << m_writer.path() << "; la pista termina aquí:" << written.error().message();
        m_writeFailed = true;
        m_sources.clear();
        if (m_callbacks.onFailure)
            m_callbacks.onFailure(written.error());
        return false;
    }
    // Silence is reported too, so that the meter falls when the other side goes quiet.
    if (const auto level = normalizedLevel(samples); level && m_callbacks.onLevel)
        m_callbacks.onLevel(*level);
    return true;
}

} // namespace tessaro
