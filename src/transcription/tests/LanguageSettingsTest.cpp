#include "transcription/LanguageCatalog.h"
#include "transcription/SpeechLocales.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

SpeechLocale locale(const char* identifier)
{
    return SpeechLocale::fromIdentifier(QString::fromLatin1(identifier));
}

class LanguageSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { m_defaults.clear(); }
    void TearDown() override { m_defaults.clear(); }

    QSettings m_defaults;
};

TEST_F(LanguageSettingsTest, TranscriptionIdentifier_ResolvesStoredValues)
{
    const struct {
        const char* name;
        const char* stored;
        const char* device;
        const char* expected;
    } cases[] = {
        {"auto follows the device", "auto", "en_US", "en-US"},
        {"empty follows the device", "", "de_AT", "de-AT"},
        {"es on a Mexican device", "es", "es_MX", "es-MX"},
        {"es on a US English device", "es", "en_US", "es-ES"},
        {"es with spaces and line breaks", " es\n", "es_MX", "es-MX"},
        {"pt on a Portuguese device without region", "pt", "pt", "pt-BR"},
        {"pt on a Portugal device", "pt", "pt_PT", "pt-PT"},
        {"region rebuilt", "es_mx", "en_US", "es-MX"},
        {"script drops out", "zh-Hant-TW", "en_US", "zh-TW"},
        {"unlisted language falls back", "fi-FI", "en_GB", "en-GB"},
        {"no device language", "auto", "", "en-US"},
        {"Finnish device without region", "auto", "fi", "fi-FI"},
        {"device language outside the catalogue", "auto", "eo", "eo"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageCatalog::transcriptionIdentifier(QString::fromLatin1(c.stored), locale(c.device)),
                  QString::fromLatin1(c.expected))
            << c.name;
    }
}

TEST_F(LanguageSettingsTest, ResolvedLanguageSetting_KeepsOnlySelectableLanguages)
{
    const SpeechLocale device = locale("en_US");
    EXPECT_EQ(LanguageCatalog::resolvedLanguageSetting(u"auto"_s, device), u"auto"_s);
    EXPECT_EQ(LanguageCatalog::resolvedLanguageSetting(u"fi-FI"_s, device), u"auto"_s);
    EXPECT_EQ(LanguageCatalog::resolvedLanguageSetting(u""_s, device), u"auto"_s);
    EXPECT_EQ(LanguageCatalog::resolvedLanguageSetting(u"Auto"_s, device), u"auto"_s);
    EXPECT_EQ(LanguageCatalog::resolvedLanguageSetting(u"fr"_s, device), u"fr-FR"_s);
    EXPECT_EQ(LanguageCatalog::resolvedLanguageSetting(u"es_MX"_s, device), u"es-MX"_s);
}

TEST_F(LanguageSettingsTest, CurrentAndEffective_FollowTheStoredLanguage)
{
    const SpeechLocale device = locale("en_US");
    // Nothing stored
    EXPECT_EQ(LanguageCatalog::currentTranscriptionLanguage(m_defaults, device), std::nullopt);
    EXPECT_EQ(LanguageCatalog::effectiveTranscriptionIdentifier(m_defaults, device), u"en-US"_s);

    // An unlisted language reads as automatic
    m_defaults.setValue(u"transcriptionLanguage"_s, u"fi-FI"_s);
    EXPECT_EQ(LanguageCatalog::currentTranscriptionLanguage(m_defaults, device), std::nullopt);

    // A fixed language
    m_defaults.setValue(u"transcriptionLanguage"_s, u"de"_s);
    EXPECT_EQ(LanguageCatalog::currentTranscriptionLanguage(m_defaults, device), u"de-DE"_s);
    EXPECT_EQ(LanguageCatalog::effectiveTranscriptionIdentifier(m_defaults, device), u"de-DE"_s);

    // Automatic with a pinned English variant
    m_defaults.setValue(u"transcriptionLanguage"_s, u"auto"_s);
    m_defaults.setValue(u"transcriptionVariant.en"_s, u"en-GB"_s);
    EXPECT_EQ(LanguageCatalog::automaticTranscriptionIdentifier(m_defaults, device), u"en-GB"_s);
    EXPECT_EQ(LanguageCatalog::effectiveTranscriptionIdentifier(m_defaults, device), u"en-GB"_s);
}

TEST_F(LanguageSettingsTest, TranscriptionVariant_UsesOnlyAMatchingPin)
{
    const struct {
        const char* name;
        const char* pinned; ///< nullptr: nothing stored
        const char* device;
        const char* expected;
    } cases[] = {
        {"pinned variant", "en-GB", "en_US", "en-GB"},
        {"pinned variant rebuilt", "en_au", "fr_FR", "en-AU"},
        {"pin of another language", "es-MX", "en_IE", "en-IE"},
        {"empty pin", "", "en_CA", "en-CA"},
        {"pin without region", "en", "de_DE", "en-US"},
        {"nothing pinned, other device language", nullptr, "de_DE", "en-US"},
    };
    for (const auto& c : cases) {
        m_defaults.clear();
        if (c.pinned)
            m_defaults.setValue(u"transcriptionVariant.en"_s, QString::fromLatin1(c.pinned));
        EXPECT_EQ(LanguageCatalog::transcriptionVariant(u"EN"_s, m_defaults, locale(c.device)), QString::fromLatin1(c.expected))
            << c.name;
    }
    EXPECT_EQ(LanguageCatalog::transcriptionVariant(u"xx"_s, m_defaults, locale("en_US")), u"xx"_s);
}

TEST_F(LanguageSettingsTest, RecentLanguageCodes_NewestSelectableFirst)
{
    // Given transcriptions in en-US (newest), en-GB, de-DE, ar-SA and fr-FR
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    recordTranscription(locale("fr-FR"), m_defaults, start);
    recordTranscription(locale("ar-SA"), m_defaults, start.addSecs(10));
    recordTranscription(locale("de-DE"), m_defaults, start.addSecs(20));
    recordTranscription(locale("en-GB"), m_defaults, start.addSecs(30));
    recordTranscription(locale("en-US"), m_defaults, start.addSecs(40));

    // Then English, German and French, once each, without Arabic
    EXPECT_EQ(LanguageCatalog::recentLanguageCodes(m_defaults), (QStringList{u"en"_s, u"de"_s, u"fr"_s}));
}

TEST_F(LanguageSettingsTest, RecentLanguageCodes_MalformedHistoryIsEmpty)
{
    m_defaults.setValue(u"speechAssets.lastTranscription"_s, QVariantMap{{u"en-US"_s, u"yesterday"_s}});
    EXPECT_TRUE(LanguageCatalog::recentLanguageCodes(m_defaults).isEmpty());
    m_defaults.setValue(u"speechAssets.lastTranscription"_s, u"en-US"_s);
    EXPECT_TRUE(LanguageCatalog::recentLanguageCodes(m_defaults).isEmpty());
}

TEST_F(LanguageSettingsTest, DetectionCandidates_UserLanguagesThenSpanishAndEnglish)
{
    using Candidates = QList<LanguageCatalog::DetectionCandidate>;
    // A German device preferring English and French, limit 4
    EXPECT_EQ(LanguageCatalog::detectionCandidates(m_defaults, locale("de_DE"), {u"en-US"_s, u"fr-FR"_s}, 4),
              (Candidates{{u"de"_s, u"de-DE"_s}, {u"fr"_s, u"fr-FR"_s}, {u"es"_s, u"es-ES"_s}, {u"en"_s, u"en-US"_s}}));
    // A limit of 2 leaves only Spanish and English, each with its pinned variant
    m_defaults.setValue(u"transcriptionVariant.es"_s, u"es-MX"_s);
    EXPECT_EQ(LanguageCatalog::detectionCandidates(m_defaults, locale("de_DE"), {u"fr-FR"_s}, 2),
              (Candidates{{u"es"_s, u"es-MX"_s}, {u"en"_s, u"en-US"_s}}));
    // Unsupported and repeated languages are skipped; recent languages fill the rest
    recordTranscription(locale("it-IT"), m_defaults, QDateTime::fromSecsSinceEpoch(5, Qt::UTC));
    EXPECT_EQ(LanguageCatalog::detectionCandidates(m_defaults, locale("fi_FI"), {u"ar"_s, u"fi"_s, u"de"_s, u"de-AT"_s}, 6),
              (Candidates{{u"de"_s, u"de-DE"_s}, {u"it"_s, u"it-IT"_s}, {u"es"_s, u"es-MX"_s}, {u"en"_s, u"en-US"_s}}));
}

TEST_F(LanguageSettingsTest, SaveTranscriptionVariant_OnlySelectableWithRegion)
{
    LanguageCatalog::saveTranscriptionVariant(u"es_mx"_s, m_defaults);
    LanguageCatalog::saveTranscriptionVariant(u"fr"_s, m_defaults);
    LanguageCatalog::saveTranscriptionVariant(u"fi-FI"_s, m_defaults);
    EXPECT_EQ(m_defaults.value(u"transcriptionVariant.es"_s).toString(), u"es-MX"_s);
    EXPECT_FALSE(m_defaults.contains(u"transcriptionVariant.fr"_s));
    EXPECT_FALSE(m_defaults.contains(u"transcriptionVariant.fi"_s));
}

TEST_F(LanguageSettingsTest, SelectableIdentifiers_CollapseAndKeepTheSelection)
{
    const QList<SpeechLocale> locales = speechLocales({u"en_GB"_s, u"en-GB"_s, u"fr-FR"_s, u"en"_s, u"ar-SA"_s, u"la"_s});
    EXPECT_EQ(LanguageCatalog::selectableIdentifiers(locales, u"auto"_s), (QStringList{u"en-GB"_s, u"fr-FR"_s}));
    EXPECT_EQ(LanguageCatalog::selectableIdentifiers(locales, u"fi-FI"_s),
              (QStringList{u"en-GB"_s, u"fi-FI"_s, u"fr-FR"_s}));
    EXPECT_EQ(LanguageCatalog::variantIdentifiers(u"EN"_s, locales, u"en-IE"_s), (QStringList{u"en-IE"_s, u"en-GB"_s}));
}

} // namespace
} // namespace tessaro
