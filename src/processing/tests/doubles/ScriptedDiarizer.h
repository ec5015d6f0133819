#pragma once

#include "speakers/SpeakerDiarizationService.h"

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

    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>
    diarize(const QString& audioPath, const std::optional<DiarizationHints>&, std::stop_token stop) const override
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(audioPath);
        if (stop.stop_requested())
            return std::unexpected(SpeakerDiarizationError::cancelled());
        return m_answer;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::vector<QString> m_calls;
    std::expected<SpeakerDiarizationResult, SpeakerDiarizationError> m_answer = SpeakerDiarizationResult::empty();
};

} // namespace tessaro
