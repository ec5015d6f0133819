#include "transcription/SpeechAssets.h"

#include "platform/ModelInstaller.h"
#include "transcription/SpeechModels.h"
#include "transcription/internal/SettingsSpeechAssetInventory.h"

#include <qcoro/qcorotask.h>

namespace tessaro {

SpeechAssets defaultSpeechAssets(const OfflineNetworkGuard& network)
{
    return {
        [](QSettings& defaults) -> std::unique_ptr<SpeechAssetInventory> {
            return std::make_unique<SettingsSpeechAssetInventory>(defaults,
                                                                  speechModelStore(defaultSpeechModels(defaults)));
        },
        [makeNetwork = network.factory()](const ModelDescriptor& model,
                                          std::stop_token stop) -> std::expected<void, TranscriptionError> {
            QSettings defaults;
            const auto network = makeNetwork();
            ModelInstaller installer(*network, speechModelStore(defaultSpeechModels(defaults)));
            auto installed = QCoro::waitFor(installer.install(model, {}, std::move(stop)));
            if (!installed)
                return std::unexpected(TranscriptionError::assetDownloadFailed(installed.error().reason));
            return {};
        },
    };
}

} // namespace tessaro
