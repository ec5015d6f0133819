#pragma once

#include "transcription/TranscriptionService.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace tessaro {

/// A transcription service that answers from a script, per audio file name: segments (with the
/// caller's side) or an error, after the scripted progress reports. While held, every call waits
/// until it is released or its stop is requested (then it fails as the real engine does, with
/// `transcriptionFailed`). Thread-safe; keeps every call.
class ScriptedTranscriptionService final : public TranscriptionService {
public:
    using Answer = std::expected<std::vector<TranscriptSegmentDTO>, TranscriptionError>;
    struct Call {
        QString audioPath;
        std::optional<SpeechLocale> locale;
        Speaker speaker = Speaker::unknown;
        QStringList vocabulary;
    };

    /// The answer for files named `fileName`; other files get the standing answer.
    void answer(const QString& fileName, Answer answer);
    /// The answer for every file without one of its own (at first: no segment).
    void answerAlways(Answer answer);
    /// Fractions reported, in order, before every answer.
    void reportProgress(std::vector<double> fractions);
    /// Calls wait from now on until `release()` (or their stop).
    void hold();
    void release();
    /// True once a call is waiting in `hold()`.
    bool isWaiting() const;

    std::vector<Call> calls() const;

    std::expected<std::vector<TranscriptSegmentDTO>, TranscriptionError>
    transcribe(const QString& audioPath, const std::optional<SpeechLocale>& locale, Speaker speaker,
               const QStringList& vocabulary, const Progress& progress, std::stop_token stop) override;

private:
    mutable std::mutex m_mutex;
    std::condition_variable_any m_released;
    std::map<QString, Answer> m_answers;
    Answer m_standing = std::vector<TranscriptSegmentDTO>{};
    std::vector<double> m_progress;
    bool m_held = false;
    int m_waiting = 0;
    std::vector<Call> m_calls;
};

/// A segment of the given side's text and times.
TranscriptSegmentDTO scriptedSegment(QString text, double start, double end);

} // namespace tessaro
