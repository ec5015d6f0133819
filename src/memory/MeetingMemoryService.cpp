#include "memory/MeetingMemoryService.h"

#include "memory/internal/MeetingMemoryCache.h"
#include "memory/internal/MemoryLogging.h"
#include "store/ModelContainerStore.h"

#include <qcoro/qcorofuture.h>

#include <QtConcurrent/QtConcurrentRun>

namespace tessaro {

/// What lives on the worker thread: the connection, opened there, and the cache.
struct MeetingMemoryService::Worker {
    StoreOpener openStore;
    std::unique_ptr<PersistenceStore> store;
    MeetingMemoryCache cache;

    /// Brings the cache up to date; with no library to read, the entries stay as they are.
    void refresh()
    {
        if (!store) {
            auto opened = openStore();
            if (!opened) {
                qCWarning(lcMemory).noquote() << "La memoria no pudo abrir la biblioteca:" << opened.error().detail;
                return;
            }
            store = std::move(*opened);
        }
        cache.refresh(*store);
    }
};

MeetingMemoryService::StoreOpener MeetingMemoryService::readOnlyStore(FileStore fileStore, QString databasePath)
{
    return [fileStore = std::move(fileStore), databasePath = std::move(databasePath)]()
               -> std::expected<std::unique_ptr<PersistenceStore>, StoreError> {
        auto store = ModelContainerStore::open(fileStore, {.readOnly = true, .databasePath = databasePath});
        if (!store)
            return std::unexpected(store.error());
        return std::unique_ptr<PersistenceStore>(std::move(*store));
    };
}

MeetingMemoryService::MeetingMemoryService(StoreOpener openStore, SentenceEmbedderFactory embedders)
    : m_worker(new Worker{std::move(openStore), nullptr, MeetingMemoryCache(std::move(embedders))})
{
    // One thread for the whole life of the service: the connection belongs to the thread that
    // opened it, and operations run one after the other.
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
    m_thread.setObjectName(QStringLiteral("MeetingMemoryService"));
}

MeetingMemoryService::~MeetingMemoryService()
{
    // The connection and the embedders are let go on the thread that used them, after the
    // operation that may be running.
    m_thread.start([worker = m_worker.release()] { delete worker; });
    m_thread.waitForDone();
}

template <class Work>
auto MeetingMemoryService::onWorker(Work work) -> QFuture<std::invoke_result_t<Work, Worker&>>
{
    return QtConcurrent::run(&m_thread, [worker = m_worker.get(), work = std::move(work)] { return work(*worker); });
}

template <class T>
QCoro::Task<T> MeetingMemoryService::awaited(QFuture<T> future)
{
    // The coroutine holds the future only: its frame keeps no type of this file's lambdas.
    co_return co_await future;
}

QCoro::Task<> MeetingMemoryService::refresh()
{
    return awaited(onWorker([](Worker& worker) { worker.refresh(); }));
}

QCoro::Task<std::vector<MeetingSearchHit>> MeetingMemoryService::search(QString query)
{
    return awaited(onWorker([query = std::move(query)](Worker& worker) {
        worker.refresh();
        return worker.cache.search(query);
    }));
}

QCoro::Task<std::vector<MeetingMemory::QuestionCandidate>> MeetingMemoryService::questionCandidates(
    Question question, std::stop_token stop)
{
    return awaited(onWorker([question = std::move(question), stop = std::move(stop)](Worker& worker) {
        worker.refresh();
        return worker.cache.questionCandidates(question, stop);
    }));
}

QCoro::Task<MeetingMemoryResult> MeetingMemoryService::relatedMemory(QUuid meetingID, qsizetype limit,
                                                                     std::stop_token stop)
{
    return awaited(onWorker([meetingID, limit, stop = std::move(stop)](Worker& worker) {
        worker.refresh();
        return worker.cache.relatedMemory(meetingID, limit, stop);
    }));
}

QCoro::Task<std::optional<MeetingMemory::Profile>> MeetingMemoryService::profile(QUuid meetingID)
{
    return awaited(onWorker([meetingID](Worker& worker) -> std::optional<MeetingMemory::Profile> {
        const MeetingMemory::Profile* profile = worker.cache.profile(meetingID);
        return profile ? std::optional(*profile) : std::nullopt;
    }));
}

QCoro::Task<std::vector<EmbeddingVector>> MeetingMemoryService::contentVectors(QUuid meetingID)
{
    return awaited(onWorker([meetingID](Worker& worker) { return worker.cache.contentVectors(meetingID); }));
}

void MeetingMemoryService::clearEmbeddings()
{
    // Queued behind the running operation, ahead of every later one.
    m_thread.start([worker = m_worker.get()] { worker->cache.clearEmbeddings(); });
}

} // namespace tessaro
