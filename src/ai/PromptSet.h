#pragma once

#include "ai/PromptKind.h"

#include <QString>

namespace tessaro {

class PromptProviding;

/// The four editable prompts in force for one generation run, read once at its start: a change
/// the user makes meanwhile applies from the next run on.
struct PromptSet {
    QString summary;
    QString minutes;
    QString actionItems;
    QString decisions;

    /// The prompt of one kind.
    const QString& prompt(PromptKind kind) const;

    /// Each kind's prompt as `source` answers it now.
    static PromptSet from(const PromptProviding& source);

    friend bool operator==(const PromptSet&, const PromptSet&) = default;
};

} // namespace tessaro
