#include "recording/internal/SystemAudioMixer.h"

#include "recording/AudioLevel.h"
#include "recording/internal/RecordingLogging.h"

#include <algorithm>

namespace tessaro {

namespace {

// A stream that delivers faster than the clock is cut back to this much backlog.
constexpr int maximumBacklogSeconds = 2;

} // namespace

SystemAudioMixer::SystemAudioMixer(CafTrackWriter writer, Clock::duration delay)
    : m_writer(std::move(writer))
    , m_clock(m_writer.sampleRate())
    , m_delay(delay)
{
}

void SystemAudioMixer::start(Clock::time_point now)
{
    m_clock.start(now);
}

void SystemAudioMixer::setPaused(bool paused, Clock::time_point now)
{
    m_clock.setPaused(paused, now);
}

SystemAudioMixer::SourceId SystemAudioMixer::addSource()
{
    const SourceId id = m_nextSource++;
    m_sources[id].rate = m_writer.sampleRate();
    return id;
}

void SystemAudioMixer::endSource(SourceId source)
{
    if (auto found = m_sources.find(source); found != m_sources.end())
        found->second.ended = true;
}

void SystemAudioMixer::deliver(SourceId id, std::span<const float> samples, quint64 nanos)
{
    auto found = m_sources.find(id);
    // Audio played while paused is not part of the meeting, and is not measured either.
    if (found == m_sources.end() || found->second.ended || m_finished || !m_clock.started() || m_clock.paused() || samples.empty())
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
    if (source.resampler) {
        m_converted.clear();
        source.resampler->process(samples, m_converted);
        source.pending.insert(source.pending.end(), m_converted.begin(), m_converted.end());
    } else {
        source.pending.insert(source.pending.end(), samples.begin(), samples.end());
    }
    const auto backlog = std::size_t(maximumBacklogSeconds) * std::size_t(m_writer.sampleRate());
    if (source.pending.size() > backlog)
        source.pending.erase(source.pending.begin(), source.pending.begin() + std::ptrdiff_t(source.pending.size() - backlog));
}

void SystemAudioMixer::mix(Clock::time_point now)
{
    if (m_finished || !m_clock.started() || m_clock.paused())
        return;
    mixAt(now - m_delay);
}

double SystemAudioMixer::finish(Clock::time_point now)
{
    // Audio delivered before a pause in progress still belongs to the meeting.
    if (!m_finished && m_clock.started())
        mixAt(now);
    m_finished = true;
    m_sources.clear();
    m_writer.close();
    return double(m_writtenFrames.load()) / double(m_writer.sampleRate());
}

void SystemAudioMixer::mixAt(Clock::time_point at)
{
    std::size_t available = 0;
    for (const auto& [id, source] : m_sources)
        available = std::max(available, source.pending.size());
    // What the sources hold ends at the clock; a longer shortfall before it is a gap in their
    // delivery (nothing playing, a stalled or switched output) and becomes silence first.
    pad(m_clock.paddingFrames(at, m_writtenFrames.load() + qint64(available)));

    const qint64 due = m_clock.expectedFrames(at) - m_writtenFrames.load();
    const auto frames = std::size_t(std::clamp<qint64>(qint64(available), 0, std::max<qint64>(due, 0)));
    if (frames > 0) {
        m_mixBuffer.assign(frames, 0.0f);
        for (auto& [id, source] : m_sources) {
            const std::size_t take = std::min(source.pending.size(), frames);
            std::transform(source.pending.begin(), source.pending.begin() + std::ptrdiff_t(take), m_mixBuffer.begin(),
                           m_mixBuffer.begin(), [](float a, float b) { return a + b; });
            source.pending.erase(source.pending.begin(), source.pending.begin() + std::ptrdiff_t(take));
        }
        for (float& sample : m_mixBuffer)
            sample = std::clamp(sample, -1.0f, 1.0f);
        append(m_mixBuffer, false);
    }
    std::erase_if(m_sources, [](const auto& entry) { return entry.second.ended && entry.second.pending.empty(); });
}

void SystemAudioMixer::pad(qint64 frames)
{
    if (frames <= 0)
        return;
    const auto chunk = std::size_t(m_writer.sampleRate());
    if (m_silence.size() != chunk)
        m_silence.assign(chunk, 0.0f);
    while (frames > 0) {
        const auto length = std::size_t(std::min<qint64>(frames, qint64(chunk)));
        // A failed write ends this pass; a later one covers the time again.
        if (!append(std::span<const float>(m_silence).first(length), true))
            return;
        frames -= qint64(length);
    }
}

bool SystemAudioMixer::append(std::span<const float> samples, bool silence)
{
    const auto written = m_writer.append(samples);
    if (written) {
        m_writtenFrames.fetch_add(qint64(samples.size()));
        if (m_callbacks.onWrite)
            m_callbacks.onWrite(samples);
    } else if (silence) {
        qCWarning(lcRecording) << "No se pudo escribir silencio de relleno:" << written.error();
    } else {
        qCWarning(lcRecording) << "No se pudo escribir el buffer del sistema:" << written.error();
    }
    // Silence is reported too, so that the meter falls when the other side goes quiet.
    if (const auto level = normalizedLevel(samples); level && m_callbacks.onLevel)
        m_callbacks.onLevel(*level);
    return bool(written);
}

} // namespace tessaro
