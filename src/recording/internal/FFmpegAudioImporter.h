#pragma once

#include "recording/AudioImport.h"
#include "recording/internal/AudioTranscoder.h"
#include "store/FileStore.h"

#include <functional>

namespace tessaro {

/// Imports with FFmpeg into the file store: decodes any container FFmpeg reads and writes the
/// meeting's "mic.m4a" with its AAC encoder.
class FFmpegAudioImporter final : public AudioImporter {
public:
    using Clock = std::function<QDateTime()>;

    /// `now` dates an import whose file tells no date.
    explicit FFmpegAudioImporter(FileStore fileStore, Clock now = &QDateTime::currentDateTimeUtc);

    QFuture<ImportOutcome> importFile(const ImportRequest& request) const override;

    /// The import itself, on the calling thread. Every failure removes the meeting's folder.
    ImportOutcome run(const ImportRequest& request, const ImportMonitor& monitor) const;

private:
    const FileStore m_fileStore;
    const Clock m_now;
};

} // namespace tessaro
