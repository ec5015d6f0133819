#include "ai/PromptSet.h"

#include "ai/PromptProviding.h"

namespace tessaro {

const QString& PromptSet::prompt(PromptKind kind) const
{
    switch (kind) {
    case PromptKind::summary:
        return summary;
    case PromptKind::minutes:
        return minutes;
    case PromptKind::actionItems:
        return actionItems;
    case PromptKind::decisions:
        break;
    }
    return decisions;
}

PromptSet PromptSet::from(const PromptProviding& source)
{
    return PromptSet{source.prompt(PromptKind::summary), source.prompt(PromptKind::minutes),
                     source.prompt(PromptKind::actionItems), source.prompt(PromptKind::decisions)};
}

} // namespace tessaro
