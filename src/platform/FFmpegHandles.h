#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
}

#include <QFile>
#include <QString>

#include <memory>

namespace tessaro {

// Owners for FFmpeg's C objects, so that every way out of a conversion closes what it opened.
// Header-only: the modules that include it link FFmpeg themselves.
struct InputFormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct OutputFormatCloser {
    void operator()(AVFormatContext* context) const
    {
        if (context->pb)
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
struct CodecContextCloser {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameCloser {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketCloser {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ResamplerCloser {
    void operator()(SwrContext* context) const { swr_free(&context); }
};
struct FifoCloser {
    void operator()(AVAudioFifo* fifo) const { av_audio_fifo_free(fifo); }
};

using InputFormat = std::unique_ptr<AVFormatContext, InputFormatCloser>;
using OutputFormat = std::unique_ptr<AVFormatContext, OutputFormatCloser>;
using CodecContext = std::unique_ptr<AVCodecContext, CodecContextCloser>;
using Frame = std::unique_ptr<AVFrame, FrameCloser>;
using Packet = std::unique_ptr<AVPacket, PacketCloser>;
using Resampler = std::unique_ptr<SwrContext, ResamplerCloser>;
using AudioFifo = std::unique_ptr<AVAudioFifo, FifoCloser>;

/// FFmpeg's text for an error code, for developer messages.
inline QString ffmpegErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

/// Opens a media file by its path (never through a shell) and reads its stream layout.
inline InputFormat openMediaFile(const QString& path, int* error)
{
    AVFormatContext* raw = nullptr;
    *error = avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr);
    if (*error < 0)
        return nullptr;
    InputFormat input(raw);
    *error = avformat_find_stream_info(input.get(), nullptr);
    if (*error < 0)
        return nullptr;
    return input;
}

} // namespace tessaro
