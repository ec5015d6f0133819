#include "recording/internal/AudioTranscoder.h"

#include "recording/internal/RecordingLogging.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

constexpr int maximumSampleRate = 48000;
constexpr int maximumChannels = 2;
constexpr AVSampleFormat encoderFormat = AV_SAMPLE_FMT_FLTP;

std::unexpected<ImportError> failure(ImportError::Code code, const QString& detail)
{
    return std::unexpected(ImportError{code, detail});
}

std::unexpected<ImportError> failure(ImportError::Code code, const QString& what, int error)
{
    return failure(code, what % u": "_s % ffmpegErrorText(error));
}

/// The encoder's own rate nearest below `wanted` (AAC knows only a fixed set of rates).
int encoderSampleRate(const AVCodec& encoder, int wanted)
{
    if (!encoder.supported_samplerates)
        return wanted;
    int best = 0;
    int lowest = 0;
    for (const int* rate = encoder.supported_samplerates; *rate; ++rate) {
        if (*rate <= wanted)
            best = std::max(best, *rate);
        lowest = lowest == 0 ? *rate : std::min(lowest, *rate);
    }
    return best > 0 ? best : lowest;
}

} // namespace

AudioTranscoder::AudioTranscoder(QString sourcePath, QString destinationPath, ImportMonitor monitor)
    : m_sourcePath(std::move(sourcePath))
    , m_destinationPath(std::move(destinationPath))
    , m_monitor(std::move(monitor))
{
}

std::expected<void, ImportError> AudioTranscoder::run()
{
    if (auto opened = openSource(); !opened)
        return opened;
    while (true) {
        if (m_monitor.isCancelled())
            return failure(ImportError::Code::cancelled, u"importación cancelada"_s);
        const int read = av_read_frame(m_input.get(), m_packet.get());
        if (read < 0) {
            if (read != AVERROR_EOF)
                qCWarning(lcRecording) << "Lectura interrumpida del archivo importado:" << ffmpegErrorText(read);
            break;
        }
        if (m_packet->stream_index != m_streamIndex) {
            av_packet_unref(m_packet.get());
            continue;
        }
        const int sent = avcodec_send_packet(m_decoder.get(), m_packet.get());
        av_packet_unref(m_packet.get());
        // A damaged packet loses a moment of sound, not the whole import.
        if (sent < 0 && sent != AVERROR_INVALIDDATA)
            return failure(ImportError::Code::unreadable, u"avcodec_send_packet"_s, sent);
        if (auto decoded = decodePending(); !decoded)
            return decoded;
        reportProgress();
    }
    avcodec_send_packet(m_decoder.get(), nullptr);
    if (auto decoded = decodePending(); !decoded)
        return decoded;
    if (m_samplesDecoded == 0)
        return failure(ImportError::Code::empty, u"el archivo no tiene muestras de audio"_s);
    return finish();
}

std::expected<void, ImportError> AudioTranscoder::openSource()
{
    int error = 0;
    m_input = openMediaFile(m_sourcePath, &error);
    if (!m_input)
        return failure(ImportError::Code::unreadable, u"avformat_open_input"_s, error);
    const AVCodec* decoder = nullptr;
    m_streamIndex = av_find_best_stream(m_input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (m_streamIndex < 0 || !decoder)
        return failure(ImportError::Code::unreadable, u"sin pista de audio"_s, m_streamIndex);
    m_decoder.reset(avcodec_alloc_context3(decoder));
    if (!m_decoder)
        return failure(ImportError::Code::unreadable, u"avcodec_alloc_context3"_s);
    error = avcodec_parameters_to_context(m_decoder.get(), m_input->streams[m_streamIndex]->codecpar);
    if (error >= 0)
        error = avcodec_open2(m_decoder.get(), decoder, nullptr);
    if (error < 0)
        return failure(ImportError::Code::unreadable, u"avcodec_open2"_s, error);
    return {};
}

std::expected<void, ImportError> AudioTranscoder::openDestination(const AVFrame& first)
{
    // The output follows the first decoded frame rather than the container's header, which
    // some files leave incomplete.
    if (first.sample_rate <= 0 || first.ch_layout.nb_channels <= 0)
        return failure(ImportError::Code::unreadable, u"formato de audio sin frecuencia o canales"_s);
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!encoder)
        return failure(ImportError::Code::storageFailed, u"FFmpeg no tiene codificador AAC"_s);
    const int channels = std::min(first.ch_layout.nb_channels, maximumChannels);
    m_encoder.reset(avcodec_alloc_context3(encoder));
    if (!m_encoder)
        return failure(ImportError::Code::storageFailed, u"avcodec_alloc_context3"_s);
    m_encoder->sample_fmt = encoderFormat;
    m_encoder->sample_rate = encoderSampleRate(*encoder, std::min(first.sample_rate, maximumSampleRate));
    av_channel_layout_default(&m_encoder->ch_layout, channels);
    m_encoder->bit_rate = first.ch_layout.nb_channels == 1 ? 64000 : 96000;
    m_encoder->time_base = AVRational{1, m_encoder->sample_rate};

    AVFormatContext* output = nullptr;
    int error = avformat_alloc_output_context2(&output, nullptr, "ipod", QFile::encodeName(m_destinationPath).constData());
    if (error < 0 || !output)
        return failure(ImportError::Code::storageFailed, u"avformat_alloc_output_context2"_s, error);
    m_output.reset(output);
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The default two-loop search costs about three times as much for no gain in file size or
    // in what speech recognition hears; an hour-long recording should import in seconds.
    av_opt_set(m_encoder->priv_data, "aac_coder", "fast", 0);
    error = avcodec_open2(m_encoder.get(), encoder, nullptr);
    if (error < 0)
        return failure(ImportError::Code::storageFailed, u"avcodec_open2 (AAC)"_s, error);

    AVStream* stream = avformat_new_stream(m_output.get(), nullptr);
    if (!stream)
        return failure(ImportError::Code::storageFailed, u"avformat_new_stream"_s);
    stream->time_base = m_encoder->time_base;
    error = avcodec_parameters_from_context(stream->codecpar, m_encoder.get());
    if (error >= 0)
        error = avio_open(&m_output->pb, QFile::encodeName(m_destinationPath).constData(), AVIO_FLAG_WRITE);
    if (error >= 0)
        error = avformat_write_header(m_output.get(), nullptr);
    if (error < 0)
        return failure(ImportError::Code::storageFailed, u"no se pudo crear mic.m4a"_s, error);

    SwrContext* resampler = nullptr;
    error = swr_alloc_set_opts2(&resampler, &m_encoder->ch_layout, encoderFormat, m_encoder->sample_rate,
                                const_cast<AVChannelLayout*>(&first.ch_layout), AVSampleFormat(first.format),
                                first.sample_rate, 0, nullptr);
    m_resampler.reset(resampler);
    if (error >= 0)
        error = swr_init(m_resampler.get());
    if (error < 0)
        return failure(ImportError::Code::unreadable, u"swr_init"_s, error);
    m_fifo.reset(av_audio_fifo_alloc(encoderFormat, channels, m_encoder->frame_size));
    if (!m_fifo)
        return failure(ImportError::Code::storageFailed, u"av_audio_fifo_alloc"_s);
    return {};
}

std::expected<void, ImportError> AudioTranscoder::decodePending()
{
    while (true) {
        const int received = avcodec_receive_frame(m_decoder.get(), m_decoded.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return {};
        if (received == AVERROR_INVALIDDATA)
            continue;
        if (received < 0)
            return failure(ImportError::Code::unreadable, u"avcodec_receive_frame"_s, received);
        if (m_decoded->nb_samples > 0) {
            if (!m_output) {
                if (auto opened = openDestination(*m_decoded); !opened)
                    return opened;
            }
            m_samplesDecoded += m_decoded->nb_samples;
            if (auto converted = convert(m_decoded.get()); !converted)
                return std::unexpected(converted.error());
        }
        av_frame_unref(m_decoded.get());
    }
}

std::expected<int, ImportError> AudioTranscoder::convert(const AVFrame* frame)
{
    // A null frame drains what the resampler still holds back.
    const int inputSamples = frame ? frame->nb_samples : 0;
    const int capacity = swr_get_out_samples(m_resampler.get(), inputSamples);
    if (capacity <= 0)
        return 0;
    if (m_converted->nb_samples < capacity) {
        av_frame_unref(m_converted.get());
        m_converted->format = encoderFormat;
        m_converted->nb_samples = capacity;
        av_channel_layout_copy(&m_converted->ch_layout, &m_encoder->ch_layout);
        if (const int error = av_frame_get_buffer(m_converted.get(), 0); error < 0)
            return failure(ImportError::Code::storageFailed, u"av_frame_get_buffer"_s, error);
    }
    const int written =
        swr_convert(m_resampler.get(), m_converted->data, capacity,
                    frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, inputSamples);
    if (written < 0)
        return failure(ImportError::Code::unreadable, u"swr_convert"_s, written);
    if (written > 0 && av_audio_fifo_write(m_fifo.get(), reinterpret_cast<void**>(m_converted->data), written) < written)
        return failure(ImportError::Code::storageFailed, u"av_audio_fifo_write"_s);
    if (auto encoded = encodeBuffered(false); !encoded)
        return std::unexpected(encoded.error());
    return written;
}

std::expected<void, ImportError> AudioTranscoder::encodeBuffered(bool flush)
{
    const int frameSize = m_encoder->frame_size;
    while (av_audio_fifo_size(m_fifo.get()) >= frameSize || (flush && av_audio_fifo_size(m_fifo.get()) > 0)) {
        Frame frame(av_frame_alloc());
        frame->nb_samples = std::min(av_audio_fifo_size(m_fifo.get()), frameSize);
        frame->format = encoderFormat;
        frame->sample_rate = m_encoder->sample_rate;
        av_channel_layout_copy(&frame->ch_layout, &m_encoder->ch_layout);
        if (const int error = av_frame_get_buffer(frame.get(), 0); error < 0)
            return failure(ImportError::Code::storageFailed, u"av_frame_get_buffer"_s, error);
        av_audio_fifo_read(m_fifo.get(), reinterpret_cast<void**>(frame->data), frame->nb_samples);
        frame->pts = m_samplesEncoded;
        m_samplesEncoded += frame->nb_samples;
        if (auto written = writeEncoded(frame.get()); !written)
            return written;
    }
    return {};
}

std::expected<void, ImportError> AudioTranscoder::writeEncoded(const AVFrame* frame)
{
    if (const int error = avcodec_send_frame(m_encoder.get(), frame); error < 0)
        return failure(ImportError::Code::storageFailed, u"avcodec_send_frame"_s, error);
    while (true) {
        const int received = avcodec_receive_packet(m_encoder.get(), m_packet.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return {};
        if (received < 0)
            return failure(ImportError::Code::storageFailed, u"avcodec_receive_packet"_s, received);
        m_packet->stream_index = 0;
        av_packet_rescale_ts(m_packet.get(), m_encoder->time_base, m_output->streams[0]->time_base);
        if (const int error = av_interleaved_write_frame(m_output.get(), m_packet.get()); error < 0)
            return failure(ImportError::Code::storageFailed, u"av_interleaved_write_frame"_s, error);
    }
}

std::expected<void, ImportError> AudioTranscoder::finish()
{
    // Drain the resampler, then the last partial frame, then the encoder's look-ahead.
    while (true) {
        const auto drained = convert(nullptr);
        if (!drained)
            return std::unexpected(drained.error());
        if (*drained == 0)
            break;
    }
    if (auto encoded = encodeBuffered(true); !encoded)
        return encoded;
    if (auto flushed = writeEncoded(nullptr); !flushed)
        return flushed;
    if (const int error = av_write_trailer(m_output.get()); error < 0)
        return failure(ImportError::Code::storageFailed, u"av_write_trailer"_s, error);
    if (const int error = avio_closep(&m_output->pb); error < 0)
        return failure(ImportError::Code::storageFailed, u"avio_closep"_s, error);
    m_monitor.progress(1.0);
    return {};
}

void AudioTranscoder::reportProgress()
{
    AVIOContext* io = m_input->pb;
    if (!io)
        return;
    const qint64 size = avio_size(io);
    if (size <= 0)
        return;
    const int permille = int(std::clamp(avio_tell(io) * 1000 / size, qint64(0), qint64(1000)));
    if (permille == m_progressPermille)
        return;
    m_progressPermille = permille;
    m_monitor.progress(permille / 1000.0);
}

} // namespace tessaro
