#include "platform/TrackReader.h"

#include "platform/FFmpegHandles.h"

#include <algorithm>
#include <vector>

namespace tessaro {

using namespace Qt::StringLiterals;

struct TrackReader::State {
    InputFormat input;
    CodecContext decoder;
    Resampler resampler;
    Frame frame{av_frame_alloc()};
    Packet packet{av_packet_alloc()};
    int stream = -1;
    int outputRate = 0;
    bool inputEnded = false;   // the demuxer has no more packets; the decoder is being drained
    bool decoderEnded = false; // every frame is out; only the resampler's tail is left
    bool finished = false;
    std::vector<float> pending; // converted samples not handed out yet
    std::size_t pendingAt = 0;
    std::optional<double> discardBefore; // after a seek: decoded audio before this time is dropped

    double frameStart(const AVFrame* source) const
    {
        const AVStream* audio = input->streams[stream];
        const int64_t pts = source->best_effort_timestamp != AV_NOPTS_VALUE ? source->best_effort_timestamp : source->pts;
        const int64_t origin = audio->start_time != AV_NOPTS_VALUE ? audio->start_time : 0;
        return pts == AV_NOPTS_VALUE ? *discardBefore : double(pts - origin) * av_q2d(audio->time_base);
    }

    // Drops what a seek landed before its target: a demuxer seeks to a packet at or before it.
    void trimToSeekTarget(double start)
    {
        const double target = *discardBefore;
        discardBefore.reset();
        const auto lead = std::size_t(std::max(0.0, (target - start) * outputRate));
        pendingAt = std::min(pending.size(), lead);
    }

    std::expected<void, QString> convert(const AVFrame* source)
    {
        const int inputSamples = source ? source->nb_samples : 0;
        const int room = swr_get_out_samples(resampler.get(), inputSamples);
        if (room < 0)
            return std::unexpected(ffmpegErrorText(room));
        pending.resize(std::size_t(room));
        auto* out = reinterpret_cast<uint8_t*>(pending.data());
        const int made = swr_convert(resampler.get(), &out, room,
                                     source ? const_cast<const uint8_t**>(source->extended_data) : nullptr,
                                     inputSamples);
        if (made < 0)
            return std::unexpected(ffmpegErrorText(made));
        pending.resize(std::size_t(made));
        pendingAt = 0;
        return {};
    }

    // Makes more samples pending; false once the audio has ended.
    std::expected<bool, QString> refill()
    {
        while (!finished) {
            const int received = avcodec_receive_frame(decoder.get(), frame.get());
            if (received == 0) {
                std::optional<double> start;
                if (discardBefore) {
                    start = frameStart(frame.get());
                    const double end = *start + double(frame->nb_samples) / decoder->sample_rate;
                    if (end <= *discardBefore) {
                        av_frame_unref(frame.get());
                        continue;
                    }
                }
                auto converted = convert(frame.get());
                av_frame_unref(frame.get());
                if (!converted)
                    return std::unexpected(converted.error());
                if (start)
                    trimToSeekTarget(*start);
                if (pendingAt == pending.size())
                    continue;
                return true;
            }
            if (received == AVERROR_EOF) {
                decoderEnded = true;
                finished = true;
                if (auto converted = convert(nullptr); !converted)
                    return std::unexpected(converted.error());
                return !pending.empty();
            }
            if (received != AVERROR(EAGAIN))
                return std::unexpected(ffmpegErrorText(received));
            if (inputEnded)
                return std::unexpected(u"the decoder stopped before the end"_s);
            if (auto fed = feed(); !fed)
                return std::unexpected(fed.error());
        }
        return false;
    }

    std::expected<void, QString> feed()
    {
        for (;;) {
            const int read = av_read_frame(input.get(), packet.get());
            if (read == AVERROR_EOF) {
                inputEnded = true;
                avcodec_send_packet(decoder.get(), nullptr);
                return {};
            }
            if (read < 0)
                return std::unexpected(ffmpegErrorText(read));
            const bool ours = packet->stream_index == stream;
            const int sent = ours ? avcodec_send_packet(decoder.get(), packet.get()) : 0;
            av_packet_unref(packet.get());
            // A damaged packet loses its few milliseconds, not the whole track.
            if (sent < 0 && sent != AVERROR_INVALIDDATA)
                return std::unexpected(ffmpegErrorText(sent));
            if (ours)
                return {};
        }
    }
};

TrackReader::TrackReader(std::unique_ptr<State> state) : m_state(std::move(state)) {}
TrackReader::TrackReader(TrackReader&&) noexcept = default;
TrackReader& TrackReader::operator=(TrackReader&&) noexcept = default;
TrackReader::~TrackReader() = default;

std::expected<TrackReader, QString> TrackReader::open(const QString& path, std::optional<int> sampleRate, ChannelMix mix)
{
    // FFmpeg's own notes (estimated durations, skipped chunks) would fill the log for every
    // track; its errors reach the caller as our failure text.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    Q_UNUSED(quiet);
    auto state = std::make_unique<State>();
    int opened = 0;
    state->input = openMediaFile(path, &opened);
    if (!state->input)
        return std::unexpected(ffmpegErrorText(opened));
    AVFormatContext* raw = state->input.get();
    const AVCodec* codec = nullptr;
    state->stream = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (state->stream < 0 || !codec)
        return std::unexpected(u"the file has no audio"_s);
    const AVCodecParameters* parameters = raw->streams[state->stream]->codecpar;
    state->decoder.reset(avcodec_alloc_context3(codec));
    if (!state->decoder)
        return std::unexpected(ffmpegErrorText(AVERROR(ENOMEM)));
    if (const int copied = avcodec_parameters_to_context(state->decoder.get(), parameters); copied < 0)
        return std::unexpected(ffmpegErrorText(copied));
    if (const int opened = avcodec_open2(state->decoder.get(), codec, nullptr); opened < 0)
        return std::unexpected(ffmpegErrorText(opened));
    if (state->decoder->sample_rate <= 0)
        return std::unexpected(u"the audio has no sample rate"_s);
    state->outputRate = sampleRate.value_or(state->decoder->sample_rate);
    if (state->outputRate <= 0)
        return std::unexpected(u"the requested sample rate is not positive"_s);
    AVChannelLayout inputLayout{};
    if (state->decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || state->decoder->ch_layout.nb_channels == 0)
        av_channel_layout_default(&inputLayout, std::max(state->decoder->ch_layout.nb_channels, 1));
    else
        av_channel_layout_copy(&inputLayout, &state->decoder->ch_layout);
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* resampler = nullptr;
    const int configured =
        swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_FLT, state->outputRate, &inputLayout,
                            state->decoder->sample_fmt, state->decoder->sample_rate, 0, nullptr);
    const int channels = inputLayout.nb_channels;
    av_channel_layout_uninit(&inputLayout);
    state->resampler.reset(resampler);
    if (configured < 0)
        return std::unexpected(ffmpegErrorText(configured));
    if (mix == ChannelMix::average && channels > 1) {
        const std::vector<double> weights(std::size_t(channels), 1.0 / channels);
        if (const int set = swr_set_matrix(resampler, weights.data(), channels); set < 0)
            return std::unexpected(ffmpegErrorText(set));
    }
    if (const int initialised = swr_init(resampler); initialised < 0)
        return std::unexpected(ffmpegErrorText(initialised));
    if (!state->frame || !state->packet)
        return std::unexpected(ffmpegErrorText(AVERROR(ENOMEM)));
    return TrackReader(std::move(state));
}

std::expected<std::size_t, QString> TrackReader::read(std::span<float> out)
{
    std::size_t written = 0;
    State& s = *m_state;
    while (written < out.size()) {
        if (s.pendingAt == s.pending.size()) {
            auto more = s.refill();
            if (!more)
                return std::unexpected(more.error());
            if (!*more)
                break;
        }
        const std::size_t count = std::min(out.size() - written, s.pending.size() - s.pendingAt);
        std::copy_n(s.pending.begin() + std::ptrdiff_t(s.pendingAt), count, out.begin() + std::ptrdiff_t(written));
        s.pendingAt += count;
        written += count;
    }
    return written;
}

std::expected<std::size_t, QString> TrackReader::skip(std::size_t samples)
{
    std::vector<float> scratch(std::min<std::size_t>(samples, std::size_t(m_state->outputRate)));
    std::size_t dropped = 0;
    while (dropped < samples) {
        const std::size_t want = std::min(scratch.size(), samples - dropped);
        auto got = read(std::span(scratch).first(want));
        if (!got)
            return got;
        dropped += *got;
        if (*got < want)
            break;
    }
    return dropped;
}

std::expected<void, QString> TrackReader::seek(double seconds)
{
    State& s = *m_state;
    const double target = std::max(0.0, seconds);
    const AVStream* audio = s.input->streams[s.stream];
    const int64_t origin = audio->start_time != AV_NOPTS_VALUE ? audio->start_time : 0;
    const auto timestamp = origin + int64_t(target / av_q2d(audio->time_base));
    if (const int moved = av_seek_frame(s.input.get(), s.stream, timestamp, AVSEEK_FLAG_BACKWARD); moved < 0)
        return std::unexpected(ffmpegErrorText(moved));
    avcodec_flush_buffers(s.decoder.get());
    // A fresh resampler: the old one still holds samples of the place left behind.
    if (const int initialised = swr_init(s.resampler.get()); initialised < 0)
        return std::unexpected(ffmpegErrorText(initialised));
    s.pending.clear();
    s.pendingAt = 0;
    s.inputEnded = false;
    s.decoderEnded = false;
    s.finished = false;
    s.discardBefore = target;
    return {};
}

std::optional<double> TrackReader::statedDuration() const
{
    const AVStream* audio = m_state->input->streams[m_state->stream];
    if (audio->duration != AV_NOPTS_VALUE && audio->duration > 0)
        return double(audio->duration) * av_q2d(audio->time_base);
    if (m_state->input->duration != AV_NOPTS_VALUE && m_state->input->duration > 0)
        return double(m_state->input->duration) / AV_TIME_BASE;
    return std::nullopt;
}

int TrackReader::sampleRate() const
{
    return m_state->outputRate;
}

int TrackReader::fileSampleRate() const
{
    return m_state->decoder->sample_rate;
}

} // namespace tessaro
