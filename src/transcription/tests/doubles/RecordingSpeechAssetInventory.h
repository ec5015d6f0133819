#pragma once

#include "transcription/SpeechAssetInventory.h"

#include <QStringList>

namespace tessaro::testing {

/// An inventory held in memory that records every call, with answers a test can set.
class RecordingSpeechAssetInventory final : public SpeechAssetInventory {
public:
    QStringList reserved;      ///< identifiers, in reservation order
    int maximum = 3;
    bool releaseTakesEffect = true;
    QString refusal;           ///< non-empty: reserve() fails with it
    QStringList calls;         ///< "reserved", "release <id>", "reserve <id>"

    QList<SpeechLocale> reservedLocales() override
    {
        calls.append(QStringLiteral("reserved"));
        return speechLocales(reserved);
    }
    int maximumReservedLocales() const override { return maximum; }
    std::expected<bool, QString> reserve(const SpeechLocale& locale) override
    {
        calls.append(QStringLiteral("reserve ") + locale.identifier());
        if (!refusal.isEmpty())
            return std::unexpected(refusal);
        reserved.append(locale.identifier());
        return true;
    }
    bool release(const SpeechLocale& locale) override
    {
        calls.append(QStringLiteral("release ") + locale.identifier());
        if (releaseTakesEffect)
            reserved.removeOne(locale.identifier());
        return releaseTakesEffect;
    }
    std::optional<ModelDescriptor> installationRequest(const SpeechLocale&) override { return std::nullopt; }
};

} // namespace tessaro::testing
