#include "mcp/internal/MeetingIndexCache.h"

#include "mcp/internal/MeetingPrefetch.h"
#include "memory/MeetingMemoryDocument.h"
#include "transcription/PersonalVocabulary.h"

#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// Loads everything a memory document reads of each meeting.
std::expected<void, StoreError> prefetchDocumentContents(ModelContext& context,
                                                         const std::vector<std::shared_ptr<Meeting>>& meetings)
{
    auto loaded = prefetchRelations(context, meetings, &Meeting::summary, &Meeting::minutes, &Meeting::calendarRef,
                                    &Meeting::decisionsStorage, &Meeting::actionItemsStorage,
                                    &Meeting::segmentsStorage);
    if (!loaded)
        return loaded;
    std::vector<std::shared_ptr<Minutes>> minutes;
    for (const auto& meeting : meetings) {
        if (auto owned = meeting->minutes.get())
            minutes.push_back(std::move(owned));
    }
    return context.prefetch(minutes, &Minutes::topicsStorage);
}

} // namespace

std::expected<MeetingIndexCache::Indexed, StoreError> MeetingIndexCache::refresh(ModelContext& context)
{
    auto meetings = context.fetch<Meeting>(FetchDescriptor{{}, {SortDescriptor{u"startedAt"_s, false}}, std::nullopt});
    if (!meetings)
        return std::unexpected(meetings.error());

    // A vocabulary that cannot be read only leaves the documents without its terms.
    QStringList vocabulary;
    for (const VocabularyEntry& entry : fetchVocabularyEntries(&context))
        vocabulary << entry.term;
    if (vocabulary != m_vocabulary) {
        m_entries.clear();
        m_vocabulary = vocabulary;
    }

    std::vector<std::shared_ptr<Meeting>> changed;
    QList<QUuid> order;
    order.reserve(qsizetype(meetings->size()));
    for (const auto& meeting : *meetings) {
        order.append(meeting->id);
        const auto entry = m_entries.constFind(meeting->id);
        if (entry == m_entries.constEnd() || entry->updatedAt != meeting->updatedAt)
            changed.push_back(meeting);
    }
    if (!changed.empty()) {
        if (auto loaded = prefetchDocumentContents(context, changed); !loaded)
            return std::unexpected(loaded.error());
        // The stored rows are read here, on the connection's thread; cutting the transcripts into
        // passages, which costs far more, runs on all processors.
        std::vector<MeetingMemory::MeetingFacts> facts;
        facts.reserve(changed.size());
        for (const auto& meeting : changed)
            facts.push_back(MeetingMemory::readMeeting(*meeting));
        const QStringList& terms = m_vocabulary;
        const std::vector<MeetingMemory::SearchIndex> indexes = QtConcurrent::blockingMapped<
            std::vector<MeetingMemory::SearchIndex>>(facts, [&terms](const MeetingMemory::MeetingFacts& meeting) {
            return MeetingMemory::makeSearchIndex(MeetingMemory::makeDocument(meeting, terms));
        });
        for (std::size_t i = 0; i < changed.size(); ++i)
            m_entries.insert(changed[i]->id, {changed[i]->updatedAt, indexes[i]});
    }
    if (m_entries.size() > order.size()) {
        const QSet<QUuid> present(order.begin(), order.end());
        m_entries.removeIf([&](const auto& entry) { return !present.contains(entry.key()); });
    }

    // The ranking takes the indexes newest first, the order that breaks its ties.
    if (!changed.empty() || order != m_order) {
        m_order = order;
        m_ordered.clear();
        m_ordered.reserve(meetings->size());
        for (const QUuid& id : std::as_const(order))
            m_ordered.push_back(m_entries.value(id).index);
    }
    return Indexed{std::move(*meetings), m_ordered};
}

} // namespace tessaro
