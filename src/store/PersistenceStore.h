#pragma once

#include "store/Meeting.h"
#include "store/MeetingListItem.h"
#include "store/ModelContext.h"
#include "store/StoreError.h"

#include <QDateTime>
#include <QUuid>

#include <expected>
#include <memory>
#include <vector>

namespace tessaro {

/// The local meeting store, as the services hold it. Confined to the main thread.
class PersistenceStore {
public:
    virtual ~PersistenceStore() = default;

    /// The main context: records are inserted, changed and saved through it, and its signals
    /// tell observers which meetings changed.
    virtual ModelContext& context() = 0;

    /// Every meeting (or the first `limit`), newest `startedAt` first.
    virtual std::expected<std::vector<std::shared_ptr<Meeting>>, StoreError> fetchMeetings(
        std::optional<int> limit = std::nullopt) = 0;

    /// What a list shows of every meeting (or of the first `limit`), newest `startedAt` first,
    /// read without loading the meetings.
    virtual std::expected<std::vector<MeetingListItem>, StoreError> fetchMeetingList(
        std::optional<int> limit = std::nullopt) = 0;

    /// The meetings that started in [from, to), newest first.
    virtual std::expected<std::vector<std::shared_ptr<Meeting>>, StoreError> meetings(const QDateTime& from,
                                                                                      const QDateTime& to) = 0;

    /// The meeting with this identifier; null when there is none.
    virtual std::expected<std::shared_ptr<Meeting>, StoreError> meeting(const QUuid& id) = 0;

    /// Deletes the meeting with everything it owns and saves; its folder of files is moved aside
    /// before the commit and removed after it. A failed save restores the meeting and its
    /// folder; a failed removal is reported after the save (and retried at the next launch).
    virtual std::expected<void, StoreError> deleteMeeting(const std::shared_ptr<Meeting>& meeting) = 0;

    /// Saves the main context.
    virtual std::expected<void, StoreError> save() = 0;
};

} // namespace tessaro
