#pragma once

#include "platform/OfflineNetworkGuard.h"
#include "transcription/SpeechAssetInventory.h"
#include "transcription/SpeechModels.h"
#include "transcription/TranscriptionEngine.h"
#include "transcription/TranscriptionError.h"

#include <QSettings>

#include <expected>
#include <functional>
#include <memory>
#include <stop_token>

namespace tessaro {

/// What the transcription service and the language probe need of the speech assets: an
/// inventory for the calling thread and a way to install a requested model there.
struct SpeechAssets {
    /// The asset inventory over `defaults` (both belong to the calling thread).
    std::function<std::unique_ptr<SpeechAssetInventory>(QSettings& defaults)> inventory;
    /// Downloads, verifies and installs `model`; blocking. Fails with `assetDownloadFailed`.
    std::function<std::expected<void, TranscriptionError>(const ModelDescriptor& model, std::stop_token stop)>
        install;
};

/// The assets of this computer: the settings-kept inventory over the default speech model
/// folder, and installation by download on the calling thread (which runs its own event loop
/// while the download lasts, so call it off the GUI thread) through a manager made by `network`,
/// so that offline mode holds there too. Call it on `network`'s thread.
SpeechAssets defaultSpeechAssets(const OfflineNetworkGuard& network);

/// What decides the engine and resolved locale of a requested locale; none when no engine here
/// serves the language. Called from any thread.
using ChooseEngine = std::function<std::optional<TranscriptionEngineChoice>(const SpeechLocale& requested)>;

} // namespace tessaro
