#pragma once

#include "store/RawValue.h"

namespace tessaro {

/// The four deliverable prompts the user may rewrite, in the order the settings list them.
/// The stored name of a kind ("summary", "minutes", "actionItems", "decisions") is its raw value.
enum class PromptKind { summary, minutes, actionItems, decisions };
template <>
struct EnumNames<PromptKind> {
    static constexpr auto names = storedNames("summary", "minutes", "actionItems", "decisions");
};

} // namespace tessaro
