#pragma once

#include "platform/OfflineNetworkGuard.h"
#include "transcription/SpeechModelStore.h"
#include "transcription/SpeechModels.h"
#include "transcription/TranscriptionError.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <expected>
#include <functional>
#include <stop_token>

namespace tessaro {

/// Downloads speech models into a model store: over HTTPS only (plain HTTP only to this computer,
/// for tests), never following a redirect away from HTTPS; into a temporary file beside the
/// model, which is checked against the published size and digest and only then renamed into
/// place, so a model file is either complete and verified or absent.
class SpeechModelInstaller {
public:
    /// Bytes received so far and the model's size.
    using Progress = std::function<void(qint64 received, qint64 total)>;

    /// `network` and `store`'s folder must outlive every installation; `network` lives on the
    /// thread that awaits, and offline mode decides through it whether the model host is reached.
    SpeechModelInstaller(OfflineNetworkGuard& network, SpeechModelStore store);

    /// Downloads, verifies and installs `model`, giving its path. Stopping `stop` (on the awaiting
    /// thread) aborts the download and leaves nothing behind. Fails with `assetDownloadFailed`.
    QCoro::Task<std::expected<QString, TranscriptionError>> install(SpeechModelDescriptor model, Progress progress,
                                                                    std::stop_token stop);

    /// True for https URLs, and for http URLs to this computer.
    static bool isAllowedSource(const QUrl& url);

private:
    OfflineNetworkGuard& m_network;
    SpeechModelStore m_store;
};

} // namespace tessaro
