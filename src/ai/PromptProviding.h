#pragma once

#include "ai/PromptKind.h"

#include <QString>

namespace tessaro {

/// Where the deliverable generator reads the prompt of each editable kind.
class PromptProviding {
public:
    virtual ~PromptProviding() = default;

    /// The prompt a run must use for `kind`: the user's text, or the built-in prompt.
    virtual QString prompt(PromptKind kind) const = 0;
};

} // namespace tessaro
