#pragma once

#include "store/Deliverables.h"

#include <memory>
#include <vector>

namespace tessaro {

/// True when the user has worked on a task since a run stored it: ticked it, or changed an
/// unlinked one (its row was saved again, or it has unsaved changes). A linked task is judged by
/// its links alone: they move to the new task that repeats it.
bool isUserChanged(const ActionItem& item);

/// The meeting's tasks after a new run: the new items in order, where a task the user ticked or
/// changed stands in place of the new item that repeats it (the user's version wins); reminder and
/// calendar links of the other old items moved onto the new items they match; then, in their old
/// order, the old tasks that nothing repeats and that are linked or the user's. Old tasks the
/// user never touched and that are not linked are dropped.
std::vector<std::shared_ptr<ActionItem>> mergedActionItems(const std::vector<std::shared_ptr<ActionItem>>& oldItems,
                                                           std::vector<std::shared_ptr<ActionItem>> newItems);

} // namespace tessaro
