#pragma once

#include "speakers/SpeakerDiarizationService.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace tessaro {

/// A diarizer that gives a scripted result (at first: no speech) and keeps the files it was asked about.
class ScriptedDiarizer final : public SpeakerDiarizationService {
public:
    void answer(std::expected<SpeakerDiarizationResult, SpeakerDiarizationError> answer)
    {
        std::lock_guard lock(m_mutex);
        m_answer = std::move(answer);
    }
    std::vector<QString> calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    /// The hints of each call, in order.
    std::vector<std::optional<DiarizationHints>> hints() const
    {
        std::lock_guard lock(m_mutex);
        return m_hints;
    }
    /// From now on a call does not answer before its caller asks it to stop, like a long recording.
    void holdUntilStopped()
    {
        std::lock_guard lock(m_mutex);
        m_holds = true;
    }

    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>
    diarize(const QString& audioPath, const std::optional<DiarizationHints>& hints, std::stop_token stop) const override
    {
        std::unique_lock lock(m_mutex);
        m_calls.push_back(audioPath);
        m_hints.push_back(hints);
        if (m_holds) {
            std::condition_variable_any stopped;
            stopped.wait(lock, stop, [] { return false; });
        }
        if (stop.stop_requested())
            return std::unexpected(SpeakerDiarizationError::cancelled());
        return m_answer;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::vector<QString> m_calls;
    mutable std::vector<std::optional<DiarizationHints>> m_hints;
    bool m_holds = false;
    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError> m_answer = SpeakerDiarizationResult::empty();
};

} // namespace tessaro
