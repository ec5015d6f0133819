#include "speakers/VoiceSampleEmbedding.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorosignal.h>

namespace tessaro {

QCoro::Task<std::expected<SpeakerEmbedding, QString>> embedVoiceSample(std::shared_ptr<const SpeakerEmbedder> embedder,
                                                                       QString path)
{
    using Result = std::expected<SpeakerEmbedding, SpeakerEmbedderError>;
    // The embedder and the path are owned by the work itself, which may outlive the caller. The
    // watcher reports the end on this thread, also when the work ended before it watched.
    QFutureWatcher<Result> watcher;
    watcher.setFuture(QtConcurrent::run([embedder, path] { return embedder->embed(path, {}); }));
    co_await qCoro(&watcher, &QFutureWatcher<Result>::finished);
    const Result embedded = watcher.future().result();
    if (!embedded)
        co_return std::unexpected(embedded.error().errorDescription());
    co_return *embedded;
}

} // namespace tessaro
