#pragma once

#include "memory/MeetingSearchIndex.h"
#include "store/Meeting.h"
#include "store/ModelContext.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QUuid>

#include <expected>
#include <memory>
#include <vector>

namespace tessaro {

/// The search indexes of the library's meetings, kept for the life of the process: a meeting's
/// index is built again only when its `updatedAt` changed (the application may write while the
/// server runs), all of them when the personal vocabulary changed, and those of deleted meetings
/// are dropped.
class MeetingIndexCache {
public:
    struct Indexed {
        std::vector<std::shared_ptr<Meeting>> meetings;   ///< every meeting, newest first
        const std::vector<MeetingMemory::SearchIndex>& indexes; ///< one per meeting, same order
    };

    /// Fetches every meeting and brings the indexes up to date with the store.
    std::expected<Indexed, StoreError> refresh(ModelContext& context);

private:
    struct Entry {
        QDateTime updatedAt;
        MeetingMemory::SearchIndex index;
    };

    QHash<QUuid, Entry> m_entries;
    QStringList m_vocabulary;
    QList<QUuid> m_order; ///< the meetings of `m_ordered`
    std::vector<MeetingMemory::SearchIndex> m_ordered;
};

} // namespace tessaro
