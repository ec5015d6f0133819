#pragma once

#include "memory/MeetingMemoryService.h"
#include "memory/internal/MemoryEmbedders.h"

#include <QHash>
#include <QStringList>
#include <QThreadPool>

#include <stop_token>

namespace tessaro {

class PersistenceStore;

/// The memory's entries and embedders and the operations over them, run on the service's worker
/// thread only: every operation refreshes (where it should) and answers in one stretch.
class MeetingMemoryCache {
public:
    using Entry = MeetingMemoryService::Entry;

    explicit MeetingMemoryCache(SentenceEmbedderFactory embedders);

    /// Rebuilds the entries of meetings whose `updatedAt` changed (all of them when the vocabulary
    /// changed) and drops those of deleted meetings. A failed read leaves the entries as they are.
    void refresh(PersistenceStore& store);

    std::vector<MeetingSearchHit> search(const QString& query);
    std::vector<MeetingMemory::QuestionCandidate> questionCandidates(const MeetingMemoryService::Question& question,
                                                                    const std::stop_token& stop);
    MeetingMemoryResult relatedMemory(const QUuid& meetingID, qsizetype limit, const std::stop_token& stop);

    /// The meeting's profile with sentence vectors, built on first use and kept with its entry.
    const MeetingMemory::Profile* profile(const QUuid& meetingID);
    /// The sentence vectors of the meeting's units, computed on first use and kept with its entry.
    std::vector<EmbeddingVector> contentVectors(const QUuid& meetingID);

    /// Forgets the embedders and everything made with them, to be made again on demand.
    void clearEmbeddings();

    const QHash<QUuid, Entry>& entries() const { return m_entries; }

private:
    /// A meeting whose entry is to be made, from facts read on the connection's thread.
    struct PendingEntry {
        QUuid id;
        QDateTime updatedAt;
        MeetingMemory::MeetingFacts facts;
        Entry entry;

        /// Makes the entry from the facts; any thread.
        void make(const QStringList& vocabulary);
    };

    std::vector<MeetingMemory::SearchIndex> indexes() const;
    const std::vector<EmbeddingVector>& cachedContentVectors(const QUuid& meetingID);
    std::optional<double> semanticBoost(const MeetingMemory::SearchIndex& index, QueryVectors& queryVectors);
    std::optional<double> questionSemanticScore(const MeetingMemory::SearchIndex& index, QueryVectors& questionVectors,
                                                const std::stop_token& stop);

    std::unique_ptr<QThreadPool> m_builders; ///< made on the thread that uses it
    QHash<QUuid, Entry> m_entries;
    QStringList m_vocabulary;
    MemoryEmbedders m_embedders;
};

} // namespace tessaro
