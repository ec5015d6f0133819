#include "speakers/VoiceSampleEmbedding.h"

#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace tessaro {

QCoro::Task<std::expected<SpeakerEmbedding, QString>> embedVoiceSample(std::shared_ptr<const SpeakerEmbedder> embedder,
                                                                       QString path)
{
    // The embedder and the path are owned by the work itself, which may outlive the caller.
    auto embedded = co_await QtConcurrent::run([embedder, path] { return embedder->embed(path, {}); });
    if (!embedded)
        co_return std::unexpected(embedded.error().errorDescription());
    co_return *embedded;
}

} // namespace tessaro
