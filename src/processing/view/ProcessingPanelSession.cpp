#include "processing/view/ProcessingPanelSession.h"

#include <algorithm>

namespace tessaro {

bool ProcessingPanelSession::apply(const std::optional<ProcessingSnapshot>& snapshot, const QUuid& id)
{
    if (!snapshot) {
        meetingIDs.removeAll(id);
        snapshots.erase(id);
        return false;
    }
    if (isTerminal(snapshot->stage)) {
        // An outcome of a run the panel never saw start is not shown.
        if (meetingIDs.contains(id))
            snapshots.insert_or_assign(id, *snapshot);
        return false;
    }
    const auto stored = snapshots.find(id);
    const bool newRun = stored == snapshots.end() || isTerminal(stored->second.stage);
    if (!meetingIDs.contains(id))
        meetingIDs.append(id);
    snapshots.insert_or_assign(id, *snapshot);
    return newRun;
}

bool ProcessingPanelSession::allFinished() const
{
    return !meetingIDs.isEmpty() && std::ranges::all_of(meetingIDs, [this](const QUuid& id) {
        const auto stored = snapshots.find(id);
        return stored != snapshots.end() && isTerminal(stored->second.stage);
    });
}

} // namespace tessaro
