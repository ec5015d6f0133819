#pragma once

#include "memory/MeetingMemoryDocument.h"
#include "memory/MeetingProfile.h"
#include "memory/MeetingSearch.h"
#include "memory/MeetingSearchIndex.h"
#include "memory/QuestionCandidates.h"
#include "memory/RelatedMeetings.h"
#include "transcription/PassageRanking.h"
#include "store/FileStore.h"
#include "store/PersistenceStore.h"
#include "store/StoreError.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QFuture>
#include <QString>
#include <QThreadPool>
#include <QUuid>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tessaro {

class MeetingMemoryCache;

/// The application's memory across meetings: for every stored meeting an entry (its memory
/// document, search index and profiles), brought up to date on demand by rebuilding only the
/// meetings whose `updatedAt` changed, and the searches, question candidates and related meetings
/// over them. Its work runs on its own worker thread, one operation at a time, over its own
/// read-only connection to the library; callers on the GUI thread await plain values. Nothing is
/// kept on disk: the first request after launch builds every entry.
class MeetingMemoryService {
public:
    /// One meeting's cached memory.
    struct Entry {
        QDateTime updatedAt;               ///< the meeting's when the entry was built
        MeetingMemoryDocument document;    ///< without its passages once indexed
        MeetingMemory::SearchIndex index;  ///< from the full document
        MeetingMemory::Profile keywordProfile; ///< terms, topics and people, no vectors
        std::optional<MeetingMemory::Profile> profile; ///< with sentence vectors, once asked for
        std::optional<std::vector<EmbeddingVector>> contentVectors; ///< once asked for
    };

    /// A question about all meetings, as the question service prepares it.
    struct Question {
        QString lexicalText;  ///< the question without the words naming its period: terms, open tasks
        QString semanticText; ///< what is embedded for the semantic score
        std::optional<MeetingMemory::DateRange> range;
        qsizetype limit = 6;
    };

    /// Opens the library for the worker; called on the worker thread until it succeeds.
    using StoreOpener = std::function<std::expected<std::unique_ptr<PersistenceStore>, StoreError>()>;

    /// The library at `databasePath`, opened read-only: never migrated, never written.
    static StoreOpener readOnlyStore(FileStore fileStore, QString databasePath);

    /// `embedders` gives the sentence embedder of a language, or none; it is asked once per
    /// language and called on the worker thread.
    MeetingMemoryService(StoreOpener openStore, SentenceEmbedderFactory embedders);
    /// Waits for the running operation; the connection is closed on its own thread.
    ~MeetingMemoryService();

    MeetingMemoryService(const MeetingMemoryService&) = delete;
    MeetingMemoryService& operator=(const MeetingMemoryService&) = delete;

    /// Brings the entries up to date with the library.
    QCoro::Task<> refresh();

    /// The meetings matching the query, best first; the best 20 get the semantic boost.
    QCoro::Task<std::vector<MeetingSearchHit>> search(QString query);

    /// The meetings worth reading to answer a question about all meetings, best first. Once
    /// `stop` is requested every meeting scores lexically.
    QCoro::Task<std::vector<MeetingMemory::QuestionCandidate>> questionCandidates(Question question,
                                                                                 std::stop_token stop = {});

    /// The meetings related to a ready meeting (at most `limit`) and the earlier meetings where its
    /// topics came up; empty for an unknown or unready meeting, and when `stop` is requested before
    /// the candidates have been compared.
    QCoro::Task<MeetingMemoryResult> relatedMemory(QUuid meetingID, qsizetype limit, std::stop_token stop = {});

    /// The meeting's profile with sentence vectors (none for a meeting not in the memory).
    QCoro::Task<std::optional<MeetingMemory::Profile>> profile(QUuid meetingID);

    /// The sentence vectors of the meeting's searchable units other than its title.
    QCoro::Task<std::vector<EmbeddingVector>> contentVectors(QUuid meetingID);

    /// Forgets the sentence embedders, also languages remembered without one, and the profiles
    /// and vectors made with them, so that they are made again on demand: the embedding model was
    /// installed or removed. Operations asked for later see the cleared memory.
    void clearEmbeddings();

private:
    struct Worker;

    /// Runs `work` with the worker's state on the worker thread, after the work queued before.
    template <class Work>
    auto onWorker(Work work) -> QFuture<std::invoke_result_t<Work, Worker&>>;
    template <class T>
    static QCoro::Task<T> awaited(QFuture<T> future);

    std::unique_ptr<Worker> m_worker;
    QThreadPool m_thread;
};

} // namespace tessaro
