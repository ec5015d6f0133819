#pragma once

#include "recording/CaptureError.h"

#include <QString>

#include <expected>
#include <span>

struct sf_private_tag;

namespace tessaro {

/// Writes one track file: CAF, mono, 16-bit signed little-endian PCM. The header is rewritten
/// after every append, so the file stays readable if the process dies while recording.
class CafTrackWriter {
public:
    /// Creates (or replaces) the file; fails with the library's reason.
    static std::expected<CafTrackWriter, QString> create(const QString& path, int sampleRate);

    CafTrackWriter(CafTrackWriter&& other) noexcept;
    CafTrackWriter& operator=(CafTrackWriter&& other) noexcept;
    CafTrackWriter(const CafTrackWriter&) = delete;
    CafTrackWriter& operator=(const CafTrackWriter&) = delete;
    ~CafTrackWriter();

    /// Appends float samples (-1 ... 1; beyond is clipped). Fails with `noDiskSpace` when the
    /// volume is full or the file may grow no more, otherwise with `writerFailed` and the
    /// library's reason.
    std::expected<void, CaptureError> append(std::span<const float> samples);
    /// Completes the header and closes the file; later appends fail.
    void close();

    const QString& path() const { return m_path; }
    int sampleRate() const { return m_sampleRate; }

private:
    CafTrackWriter(sf_private_tag* file, QString path, int sampleRate);

    sf_private_tag* m_file = nullptr;
    QString m_path;
    int m_sampleRate = 0;
};

} // namespace tessaro
