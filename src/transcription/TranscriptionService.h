#pragma once

#include "store/TranscriptSegment.h"
#include "transcription/SpeechLocale.h"
#include "transcription/TranscriptionError.h"

#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace tessaro {

/// Turns one recorded track into transcript segments on this computer.
class TranscriptionService {
public:
    /// The share of the track transcribed so far, 0…1.
    using Progress = std::function<void(double fraction)>;

    virtual ~TranscriptionService() = default;

    /// Transcribes the audio file at `audioPath` (any format FFmpeg reads) in `locale` (the
    /// system locale when none), giving every segment the side `speaker`, index 0 and no name;
    /// `vocabulary` holds the personal vocabulary terms. Blocking and thread-safe: call it off the
    /// GUI thread, several at once if need be. `progress`, when set, is called on the calling
    /// thread. When `stop` is requested it ends early with `transcriptionFailed`.
    virtual std::expected<std::vector<TranscriptSegmentDTO>, TranscriptionError>
    transcribe(const QString& audioPath, const std::optional<SpeechLocale>& locale, Speaker speaker,
               const QStringList& vocabulary, const Progress& progress, std::stop_token stop) = 0;
};

} // namespace tessaro
