#include "memory/internal/MeetingMemoryCache.h"

#include "memory/internal/MemoryLogging.h"
#include "store/PersistenceStore.h"
#include "transcription/PersonalVocabulary.h"

#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

namespace tessaro {

namespace {

const std::vector<EmbeddingVector> noVectors;

QStringList vocabularyTerms(ModelContext& context)
{
    QStringList terms;
    for (const VocabularyEntry& entry : fetchVocabularyEntries(&context))
        terms.append(entry.term);
    return terms;
}

} // namespace

MeetingMemoryCache::MeetingMemoryCache(SentenceEmbedderFactory embedders)
    : m_embedders(std::move(embedders))
{
}

void MeetingMemoryCache::refresh(PersistenceStore& store)
{
    ModelContext& context = store.context();
    // Every meeting's stamp first: an unchanged library costs one narrow read.
    auto stamps = context.fetchMembers(FetchDescriptor{}, &Meeting::id, &Meeting::updatedAt);
    if (!stamps) {
        qCWarning(lcMemory).noquote() << "No se pudieron leer las reuniones para la memoria:" << stamps.error().detail;
        return;
    }
    const QStringList vocabulary = vocabularyTerms(context);
    const bool vocabularyChanged = vocabulary != m_vocabulary;

    QSet<QUuid> seen;
    QSet<QUuid> stale;
    for (const auto& [id, updatedAt] : *stamps) {
        seen.insert(id);
        const auto entry = m_entries.constFind(id);
        if (vocabularyChanged || entry == m_entries.cend() || entry->updatedAt != updatedAt)
            stale.insert(id);
    }

    // What the new entries are made from, read here, on the connection's thread.
    std::vector<PendingEntry> pending;
    if (!stale.isEmpty()) {
        auto meetings = store.fetchMeetings();
        if (!meetings) {
            qCWarning(lcMemory).noquote() << "No se pudieron leer las reuniones para la memoria:"
                                          << meetings.error().detail;
            return;
        }
        std::vector<std::shared_ptr<Meeting>> changed;
        for (auto& meeting : *meetings) {
            if (stale.contains(meeting->id))
                changed.push_back(std::move(meeting));
        }
        // What the documents read, in a few queries instead of several per meeting.
        for (auto prefetched : {context.prefetch(changed, &Meeting::segmentsStorage),
                                context.prefetch(changed, &Meeting::summary),
                                context.prefetch(changed, &Meeting::minutes),
                                context.prefetch(changed, &Meeting::actionItemsStorage),
                                context.prefetch(changed, &Meeting::decisionsStorage),
                                context.prefetch(changed, &Meeting::insights)}) {
            if (!prefetched) {
                qCWarning(lcMemory).noquote() << "No se pudieron leer las reuniones para la memoria:"
                                              << prefetched.error().detail;
                return;
            }
        }
        pending.reserve(changed.size());
        for (const auto& meeting : changed)
            pending.push_back({meeting->id, meeting->updatedAt, MeetingMemory::readMeeting(*meeting), {}});
    }

    if (vocabularyChanged) {
        m_entries.clear();
        m_vocabulary = vocabulary;
    }
    m_entries.removeIf([&](const auto& entry) { return !seen.contains(entry.key()); });
    // Cutting transcripts into passages costs far more than reading them: after a launch, or a
    // change of vocabulary, every meeting's entry is made at once on all processors. Its own
    // threads, so that long work elsewhere in the application never holds the memory up.
    if (!m_builders)
        m_builders = std::make_unique<QThreadPool>();
    QtConcurrent::blockingMap(m_builders.get(), pending,
                              [&vocabulary](PendingEntry& entry) { entry.make(vocabulary); });
    for (PendingEntry& entry : pending)
        m_entries.insert(entry.id, std::move(entry.entry));
}

void MeetingMemoryCache::PendingEntry::make(const QStringList& vocabulary)
{
    entry.updatedAt = updatedAt;
    MeetingMemoryDocument document = MeetingMemory::makeDocument(std::move(facts), vocabulary);
    entry.index = MeetingMemory::makeSearchIndex(document);
    // From now on the passages live only in the index's units.
    document.passages.clear();
    document.documentPassages.clear();
    entry.keywordProfile = MeetingMemory::makeProfile(document);
    entry.document = std::move(document);
}

std::vector<MeetingMemory::SearchIndex> MeetingMemoryCache::indexes() const
{
    std::vector<MeetingMemory::SearchIndex> indexes;
    indexes.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        indexes.push_back(entry.index);
    return indexes;
}

std::vector<MeetingSearchHit> MeetingMemoryCache::search(const QString& query)
{
    QueryVectors queryVectors(query);
    return MeetingMemory::search(query, indexes(), [&](const MeetingMemory::SearchIndex& index) {
        return semanticBoost(index, queryVectors);
    });
}

std::optional<double> MeetingMemoryCache::semanticBoost(const MeetingMemory::SearchIndex& index,
                                                        QueryVectors& queryVectors)
{
    if (!index.languageCode)
        return std::nullopt;
    const MeetingMemory::Profile* meeting = profile(index.id);
    if (!meeting || !meeting->vector)
        return std::nullopt;
    const auto& query = queryVectors.vector(*index.languageCode, m_embedders);
    if (!query)
        return std::nullopt;
    return MeetingMemory::sentenceRelevance(*query, *meeting->vector);
}

std::vector<MeetingMemory::QuestionCandidate> MeetingMemoryCache::questionCandidates(
    const MeetingMemoryService::Question& question, const std::stop_token& stop)
{
    QueryVectors questionVectors(question.semanticText);
    return MeetingMemory::questionCandidates(question.lexicalText, indexes(), question.range, question.limit,
                                             [&](const MeetingMemory::SearchIndex& index) {
        return questionSemanticScore(index, questionVectors, stop);
    });
}

std::optional<double> MeetingMemoryCache::questionSemanticScore(const MeetingMemory::SearchIndex& index,
                                                                QueryVectors& questionVectors,
                                                                const std::stop_token& stop)
{
    if (stop.stop_requested() || !index.languageCode)
        return std::nullopt;
    // Made before the profile is looked at: a meeting without a profile vector may still score
    // through its topics or its units.
    const auto& question = questionVectors.vector(*index.languageCode, m_embedders);
    if (!question)
        return std::nullopt;
    const MeetingMemory::Profile* meeting = profile(index.id);
    return MeetingMemory::questionRelevance(*question, meeting, cachedContentVectors(index.id));
}

MeetingMemoryResult MeetingMemoryCache::relatedMemory(const QUuid& meetingID, qsizetype limit,
                                                      const std::stop_token& stop)
{
    const auto entry = m_entries.constFind(meetingID);
    if (entry == m_entries.cend() || !entry->keywordProfile.isReady)
        return MeetingMemoryResult::empty;
    const MeetingMemory::Profile* shown = profile(meetingID);
    if (!shown)
        return MeetingMemoryResult::empty;

    std::vector<MeetingMemory::Profile> keywordProfiles;
    keywordProfiles.reserve(m_entries.size());
    for (const Entry& each : std::as_const(m_entries))
        keywordProfiles.push_back(each.keywordProfile);

    std::vector<MeetingMemory::Profile> candidates;
    for (const QUuid& id : MeetingMemory::relatedCandidates(meetingID, keywordProfiles)) {
        // Profiles made so far stay; the answer is dropped whole.
        if (stop.stop_requested())
            return MeetingMemoryResult::empty;
        if (const MeetingMemory::Profile* candidate = profile(id))
            candidates.push_back(*candidate);
    }
    return {MeetingMemory::relatedMeetings(*shown, candidates, limit), MeetingMemory::topicMatches(*shown, candidates)};
}

const MeetingMemory::Profile* MeetingMemoryCache::profile(const QUuid& meetingID)
{
    const auto entry = m_entries.find(meetingID);
    if (entry == m_entries.end())
        return nullptr;
    // Made once per entry, also without vectors (no language, no embedder): kept until the
    // meeting changes or the embeddings are cleared.
    if (!entry->profile)
        entry->profile = MeetingMemory::makeProfile(entry->document, m_embedders.embedder(entry->document.languageCode));
    return &*entry->profile;
}

const std::vector<EmbeddingVector>& MeetingMemoryCache::cachedContentVectors(const QUuid& meetingID)
{
    const auto entry = m_entries.find(meetingID);
    if (entry == m_entries.end())
        return noVectors;
    if (!entry->contentVectors)
        entry->contentVectors =
            MeetingMemory::contentVectors(entry->index, m_embedders.embedder(entry->index.languageCode));
    return *entry->contentVectors;
}

std::vector<EmbeddingVector> MeetingMemoryCache::contentVectors(const QUuid& meetingID)
{
    return cachedContentVectors(meetingID);
}

void MeetingMemoryCache::clearEmbeddings()
{
    m_embedders.clear();
    for (Entry& entry : m_entries) {
        entry.profile.reset();
        entry.contentVectors.reset();
    }
}

} // namespace tessaro
