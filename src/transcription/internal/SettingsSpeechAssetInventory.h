#pragma once

#include "transcription/SpeechAssetInventory.h"
#include "transcription/SpeechModels.h"

class QSettings;

namespace tessaro {

/// The speech asset inventory of this computer. whisper's models are multilingual, so a
/// reservation costs no disk: reservations are bookkeeping kept in the settings
/// ("speechAssets.reservedLocales"), bounded so that the language detection's candidate list
/// (which takes its length from the maximum) stays short. An installation request names the
/// model to download when none is installed and the language needs whisper.
class SettingsSpeechAssetInventory final : public SpeechAssetInventory {
public:
    /// The largest number of reserved locales: the most language-detection candidates worth probing.
    static constexpr int defaultMaximum = 6;
    /// The model suggested for a first installation: the smallest that transcribes meetings well.
    static constexpr auto recommendedModelId = "base";

    /// `defaults` must outlive the inventory and belong to the calling thread.
    SettingsSpeechAssetInventory(QSettings& defaults, ModelStore store, int maximum = defaultMaximum);

    QList<SpeechLocale> reservedLocales() override;
    int maximumReservedLocales() const override { return m_maximum; }
    std::expected<bool, QString> reserve(const SpeechLocale& locale) override;
    bool release(const SpeechLocale& locale) override;
    std::optional<ModelDescriptor> installationRequest(const SpeechLocale& locale) override;

private:
    QStringList reservedIdentifiers() const;

    QSettings& m_defaults;
    ModelStore m_store;
    int m_maximum;
};

} // namespace tessaro
