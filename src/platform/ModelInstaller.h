#pragma once

#include "platform/ModelDescriptor.h"
#include "platform/ModelStore.h"
#include "platform/OfflineNetworkGuard.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <expected>
#include <functional>
#include <stop_token>

namespace tessaro {

/// Why a model was not installed, for the user.
struct ModelInstallError {
    QString reason;
};

/// Downloads models into a model store: over HTTPS only (plain HTTP only to this computer, for
/// tests), never following a redirect away from HTTPS; into a temporary file beside the model,
/// which is checked against the published size and digest and only then renamed into place, so
/// a model file is either complete and verified or absent.
class ModelInstaller {
public:
    /// Bytes received so far and the model's size.
    using Progress = std::function<void(qint64 received, qint64 total)>;

    /// `network` and `store`'s folder must outlive every installation; `network` lives on the
    /// thread that awaits, and offline mode decides through it whether the model host is reached.
    ModelInstaller(OfflineNetworkGuard& network, ModelStore store);

    /// Downloads, verifies and installs `model`, giving its path. Stopping `stop` (on the awaiting
    /// thread) aborts the download and leaves nothing behind.
    QCoro::Task<std::expected<QString, ModelInstallError>> install(ModelDescriptor model, Progress progress,
                                                                   std::stop_token stop);

    /// True for https URLs, and for http URLs to this computer.
    static bool isAllowedSource(const QUrl& url);

private:
    OfflineNetworkGuard& m_network;
    ModelStore m_store;
};

} // namespace tessaro
