#include "processing/redaction/RedactionPolicy.h"

namespace tessaro {

std::set<RedactionCategory> RedactionPolicy::effectiveCategories(const std::optional<RedactionSettings>& settings,
                                                                 bool forced)
{
    if (!settings)
        return standardRedactionCategories();
    if (forced)
        return settings->categories.empty() ? standardRedactionCategories() : settings->categories;
    return settings->enabled ? settings->categories : std::set<RedactionCategory>{};
}

} // namespace tessaro
