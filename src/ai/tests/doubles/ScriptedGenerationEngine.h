#pragma once

#include "ai/GenerationEngine.h"

#include <deque>
#include <vector>

namespace tessaro {

/// An engine that answers from a script, in order, and keeps every request it was sent.
/// Once the script is used up it answers with its last entry again.
class ScriptedGenerationEngine final : public GenerationEngine {
public:
    explicit ScriptedGenerationEngine(std::vector<GenerationResult> script = {})
        : m_script(std::move(script))
    {
    }

    void setScript(std::vector<GenerationResult> script)
    {
        m_script = std::move(script);
        m_next = 0;
    }

    QCoro::Task<GenerationResult> generate(GenerationRequest request) override
    {
        m_requests.push_back(request);
        if (m_script.empty())
            co_return std::unexpected(GenerationFailure::failed(QStringLiteral("no script")));
        const GenerationResult answer = m_script[std::min(m_next, m_script.size() - 1)];
        ++m_next;
        co_return answer;
    }

    const std::vector<GenerationRequest>& requests() const { return m_requests; }

private:
    std::vector<GenerationResult> m_script;
    std::size_t m_next = 0;
    std::vector<GenerationRequest> m_requests;
};

} // namespace tessaro
