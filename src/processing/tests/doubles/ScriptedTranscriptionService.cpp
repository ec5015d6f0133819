#include "processing/tests/doubles/ScriptedTranscriptionService.h"

#include <QFileInfo>

namespace tessaro {

void ScriptedTranscriptionService::answer(const QString& fileName, Answer answer)
{
    std::lock_guard lock(m_mutex);
    m_answers.insert_or_assign(fileName, std::move(answer));
}

void ScriptedTranscriptionService::answerAlways(Answer answer)
{
    std::lock_guard lock(m_mutex);
    m_standing = std::move(answer);
}

void ScriptedTranscriptionService::reportProgress(std::vector<double> fractions)
{
    std::lock_guard lock(m_mutex);
    m_progress = std::move(fractions);
}

void ScriptedTranscriptionService::hold()
{
    std::lock_guard lock(m_mutex);
    m_held = true;
}

void ScriptedTranscriptionService::release()
{
    {
        std::lock_guard lock(m_mutex);
        m_held = false;
    }
    m_released.notify_all();
}

bool ScriptedTranscriptionService::isWaiting() const
{
    std::lock_guard lock(m_mutex);
    return m_waiting > 0;
}

std::vector<ScriptedTranscriptionService::Call> ScriptedTranscriptionService::calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}

std::expected<std::vector<TranscriptSegmentDTO>, TranscriptionError>
ScriptedTranscriptionService::transcribe(const QString& audioPath, const std::optional<SpeechLocale>& locale,
                                         Speaker speaker, const QStringList& vocabulary, const Progress& progress,
                                         std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    m_calls.push_back({audioPath, locale, speaker, vocabulary});
    ++m_waiting;
    m_released.wait(lock, stop, [this] { return !m_held; });
    --m_waiting;
    if (stop.stop_requested())
        return std::unexpected(TranscriptionError::transcriptionFailed(QStringLiteral("cancelled")));
    const std::vector<double> fractions = m_progress;
    const auto scripted = m_answers.find(QFileInfo(audioPath).fileName());
    Answer answer = scripted == m_answers.end() ? m_standing : scripted->second;
    lock.unlock();
    if (progress) {
        for (double fraction : fractions)
            progress(fraction);
    }
    if (answer) {
        for (auto& segment : *answer)
            segment.speaker = speaker;
    }
    return answer;
}

TranscriptSegmentDTO scriptedSegment(QString text, double start, double end)
{
    return TranscriptSegmentDTO{std::move(text), start, end, Speaker::unknown, 0, std::nullopt};
}

} // namespace tessaro
