#pragma once

#include "recording/view/SpeakerPrompts.h"

#include <QStringList>

namespace tessaro::testing {

/// A who-is-speaking question set by the test, which keeps the answers and the relay's calls.
class ScriptedSpeakerPrompts final : public SpeakerPromptSource, public SpeakerPromptRelay {
public:
    /// Asks about a speaker, or withdraws the question with none.
    void ask(std::optional<SpeakerPrompt> prompt)
    {
        m_prompt = std::move(prompt);
        Q_EMIT promptChanged();
    }

    std::optional<SpeakerPrompt> prompt() const override { return m_prompt; }
    void answer(const QString& name) override
    {
        answers << name;
        ask(std::nullopt);
    }
    void dismiss() override
    {
        ++dismissals;
        ask(std::nullopt);
    }

    bool isAppActive() const override { return appActive; }
    void withdrawNotification() override { ++withdrawals; }
    void notifyIfInactive() override { ++notifyRequests; }

    bool appActive = true;
    QStringList answers;
    int dismissals = 0;
    int withdrawals = 0;
    int notifyRequests = 0;

private:
    std::optional<SpeakerPrompt> m_prompt;
};

} // namespace tessaro::testing
