#include "transcription/SpeechAssets.h"

#include "transcription/SpeechModelInstaller.h"
#include "transcription/SpeechModelStore.h"
#include "transcription/internal/SettingsSpeechAssetInventory.h"

#include <qcoro/qcorotask.h>

namespace tessaro {

SpeechAssets defaultSpeechAssets(const OfflineNetworkGuard& network)
{
    return {
        [](QSettings& defaults) -> std::unique_ptr<SpeechAssetInventory> {
            return std::make_unique<SettingsSpeechAssetInventory>(defaults,
                                                                  SpeechModelStore(defaultSpeechModels(defaults)));
        },
        [makeNetwork = network.factory()](const SpeechModelDescriptor& model,
                                          std::stop_token stop) -> std::expected<void, TranscriptionError> {
            QSettings defaults;
            const auto network = makeNetwork();
            SpeechModelInstaller installer(*network, SpeechModelStore(defaultSpeechModels(defaults)));
            auto installed = QCoro::waitFor(installer.install(model, {}, std::move(stop)));
            if (!installed)
                return std::unexpected(installed.error());
            return {};
        },
    };
}

} // namespace tessaro
