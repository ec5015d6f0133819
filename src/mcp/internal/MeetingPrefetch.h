#pragma once

#include "store/Meeting.h"
#include "store/ModelContext.h"

#include <expected>
#include <memory>
#include <vector>

namespace tessaro {

/// Loads the given relationships of all the meetings with a few queries each, instead of one
/// query per meeting and relationship when the tools read them; stops at the first failure.
template <class... Relations>
std::expected<void, StoreError> prefetchRelations(ModelContext& context,
                                                  const std::vector<std::shared_ptr<Meeting>>& meetings,
                                                  Relations Meeting::*... relations)
{
    std::expected<void, StoreError> loaded;
    ((loaded = loaded ? context.prefetch(meetings, relations) : loaded), ...);
    return loaded;
}

} // namespace tessaro
