#pragma once

#include "recording/ImportError.h"
#include "platform/FFmpegHandles.h"

#include <expected>
#include <functional>

namespace tessaro {

/// How a running conversion learns of cancellation and reports how far it got.
struct ImportMonitor {
    std::function<bool()> isCancelled = [] { return false; };
    std::function<void(double fraction)> progress = [](double) {};
};

/// Converts the first audio stream of any FFmpeg-readable file into an AAC "m4a": at most
/// 48 kHz and two channels, 64 kbit/s for mono sources and 96 kbit/s otherwise.
class AudioTranscoder {
public:
    AudioTranscoder(QString sourcePath, QString destinationPath, ImportMonitor monitor);

    /// Runs the whole conversion. `empty` when the source yields no samples; the destination
    /// is complete only on success.
    std::expected<void, ImportError> run();

private:
    std::expected<void, ImportError> openSource();
    std::expected<void, ImportError> openDestination(const AVFrame& first);
    std::expected<void, ImportError> decodePending();
    /// Resamples `frame` (null drains the resampler) into the encoder's queue; the samples queued.
    std::expected<int, ImportError> convert(const AVFrame* frame);
    std::expected<void, ImportError> encodeBuffered(bool flush);
    std::expected<void, ImportError> writeEncoded(const AVFrame* frame);
    std::expected<void, ImportError> finish();
    void reportProgress();

    const QString m_sourcePath;
    const QString m_destinationPath;
    const ImportMonitor m_monitor;

    InputFormat m_input;
    int m_streamIndex = -1;
    CodecContext m_decoder;
    OutputFormat m_output;
    CodecContext m_encoder;
    Resampler m_resampler;
    AudioFifo m_fifo;
    Frame m_decoded{av_frame_alloc()};
    Frame m_converted{av_frame_alloc()};
    Packet m_packet{av_packet_alloc()};
    qint64 m_samplesDecoded = 0;
    qint64 m_samplesEncoded = 0;
    int m_progressPermille = -1;
};

} // namespace tessaro
