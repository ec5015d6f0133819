#pragma once

#include "transcription/SpeechLocale.h"
#include "transcription/SpeechModels.h"

#include <QList>
#include <QString>

#include <expected>
#include <optional>

namespace tessaro {

/// The speech locales kept for this application and what must be installed to transcribe in one.
/// Calls block briefly; use one inventory per thread.
class SpeechAssetInventory {
public:
    virtual ~SpeechAssetInventory() = default;

    /// The reserved locales, in reservation order.
    virtual QList<SpeechLocale> reservedLocales() = 0;
    /// The largest number of reserved locales.
    virtual int maximumReservedLocales() const = 0;
    /// Reserves a locale; true when it was newly reserved, the reason when refused.
    virtual std::expected<bool, QString> reserve(const SpeechLocale& locale) = 0;
    /// Gives up a reservation; false when it had no effect.
    virtual bool release(const SpeechLocale& locale) = 0;
    /// The speech model to install before transcribing in `locale`; none when nothing is needed
    /// (a model is installed, or the built-in English engine serves it) or when no model could serve it.
    virtual std::optional<ModelDescriptor> installationRequest(const SpeechLocale& locale) = 0;
};

} // namespace tessaro
