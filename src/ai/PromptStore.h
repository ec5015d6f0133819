#pragma once

#include "ai/PromptProviding.h"
#include "ai/PromptSet.h"

#include <QString>

#include <optional>

namespace tessaro {

/// The user's rewritten prompts, one string per kind under "promptOverride.<kind>" in the user's
/// settings. An absent key means the built-in prompt. Every call opens the settings anew; the
/// store caches nothing. Used on the main thread.
class PromptStore : public PromptProviding {
public:
    /// `suiteName` names a settings file of its own beside the application's (tests use one);
    /// none, or a name that is not a plain file name, means the application's own settings.
    explicit PromptStore(std::optional<QString> suiteName = {});

    /// The settings key of a kind's override: "promptOverride." followed by the kind's name.
    static QString key(PromptKind kind);

    /// Whether an override of `kind` is stored.
    bool hasOverride(PromptKind kind) const;
    /// The stored override of `kind` as it was written, else the built-in prompt.
    QString prompt(PromptKind kind) const override;
    /// Stores `text` trimmed as the override of `kind`, and 11 under "promptOverride.version";
    /// a blank text, or one equal to the built-in prompt once trimmed, removes the override.
    void save(const QString& text, PromptKind kind) const;
    /// Removes the override of `kind`; the built-in prompt applies again.
    void removeOverride(PromptKind kind) const;

    /// The suite the store was given, if any.
    const std::optional<QString>& suiteName() const { return m_suiteName; }

private:
    std::optional<QString> m_suiteName;
};

} // namespace tessaro
