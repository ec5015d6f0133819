#include "transcription/internal/SettingsSpeechAssetInventory.h"

#include "transcription/LanguageCatalog.h"
#include "transcription/internal/WhisperLanguageIdentifier.h"
#include "transcription/internal/WhisperLanguages.h"

#include <QCoreApplication>
#include <QSettings>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString reservedKey()
{
    return u"speechAssets.reservedLocales"_s;
}

} // namespace

SettingsSpeechAssetInventory::SettingsSpeechAssetInventory(QSettings& defaults, SpeechModelStore store, int maximum)
    : m_defaults(defaults)
    , m_store(std::move(store))
    , m_maximum(maximum)
{
}

QStringList SettingsSpeechAssetInventory::reservedIdentifiers() const
{
    return m_defaults.value(reservedKey()).toStringList();
}

QList<SpeechLocale> SettingsSpeechAssetInventory::reservedLocales()
{
    return speechLocales(reservedIdentifiers());
}

std::expected<bool, QString> SettingsSpeechAssetInventory::reserve(const SpeechLocale& locale)
{
    QStringList reserved = reservedIdentifiers();
    if (reserved.contains(locale.identifier()))
        return false;
    if (reserved.size() >= m_maximum) {
        //: %1 is how many languages can be kept
        return std::unexpected(QCoreApplication::translate("SpeechAssetInventory", "At most %1 languages can be kept.")
                                   .arg(m_maximum));
    }
    reserved.append(locale.identifier());
    m_defaults.setValue(reservedKey(), reserved);
    return true;
}

bool SettingsSpeechAssetInventory::release(const SpeechLocale& locale)
{
    QStringList reserved = reservedIdentifiers();
    if (!reserved.removeOne(locale.identifier()))
        return false;
    m_defaults.setValue(reservedKey(), reserved);
    return true;
}

std::optional<SpeechModelDescriptor> SettingsSpeechAssetInventory::installationRequest(const SpeechLocale& locale)
{
    if (!m_store.installed().isEmpty())
        return std::nullopt;
    const auto code = LanguageCatalog::languageCode(locale);
    // PocketSphinx transcribes English with no download.
    if (!code || *code == u"en"_s)
        return std::nullopt;
    if (!WhisperLanguageIdentifier::languageCodes().contains(whisperLanguageCode(*code)))
        return std::nullopt;
    return speechModel(m_store.models(), QString::fromLatin1(recommendedModelId));
}

} // namespace tessaro
