#pragma once

#include <QString>

namespace tessaro {

/// The texts of the four prompts the user may rewrite, as one run uses them.
struct PromptSet {
    QString summary;
    QString minutes;
    QString actionItems;
    QString decisions;

    friend bool operator==(const PromptSet&, const PromptSet&) = default;
};

} // namespace tessaro
