#include "transcription/SpeechLocales.h"
#include "transcription/tests/doubles/RecordingSpeechAssetInventory.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

SpeechLocale locale(const char* identifier)
{
    return SpeechLocale::fromIdentifier(QString::fromLatin1(identifier));
}

TEST(SpeechLocalesTest, ResolveLocale_ExactThenRegionThenCatalogueThenFirst)
{
    const QList<SpeechLocale> english = speechLocales({u"en-US"_s, u"en-GB"_s, u"en-AU"_s});
    const QList<SpeechLocale> englishNoDefault = speechLocales({u"en-GB"_s, u"en-AU"_s});
    const struct {
        const char* name;
        const char* requested;
        const char* current;
        QList<SpeechLocale> supported;
        const char* expected; ///< "" for none
    } cases[] = {
        {"exact match whatever the current locale", "en-GB", "fr_FR", english, "en-GB"},
        {"no region: the current locale's region", "en", "es_GB", english, "en-GB"},
        {"no region and none current: catalogue default", "en", "en", english, "en-US"},
        {"unknown region does not try the current one", "en-NZ", "en_GB", english, "en-US"},
        {"unknown region without the default: first sorted", "en-NZ", "en_GB", englishNoDefault, "en-AU"},
        {"language nobody supports", "de", "de_DE", english, ""},
        {"no language code", "und", "en_US", english, ""},
        {"no language code but exact identifier", "1234", "en_US", speechLocales({u"1234"_s}), "1234"},
        {"empty list", "en-US", "en_US", {}, ""},
        {"bare code among regions", "la-VA", "en_US", speechLocales({u"la"_s}), "la"},
    };
    for (const auto& c : cases) {
        const auto resolved = resolveLocale(locale(c.requested), c.supported, locale(c.current));
        EXPECT_EQ(resolved ? resolved->identifier() : QString(), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(SpeechLocalesTest, LeastRecentlyUsedReservation_NeverUsedFirstThenOldestThenSmallest)
{
    const QHash<QString, double> lastUse{{u"fr-FR"_s, 10}, {u"es-ES"_s, 5}};
    EXPECT_EQ(leastRecentlyUsedReservation({u"fr-FR"_s, u"de-DE"_s, u"es-ES"_s}, u"it-IT"_s, lastUse), u"de-DE"_s);
    EXPECT_EQ(leastRecentlyUsedReservation({u"fr-FR"_s, u"es-ES"_s}, u"it-IT"_s, lastUse), u"es-ES"_s);
    EXPECT_EQ(leastRecentlyUsedReservation({u"pt-BR"_s, u"nl-NL"_s}, u"it-IT"_s, {}), u"nl-NL"_s);
    EXPECT_EQ(leastRecentlyUsedReservation({u"it-IT"_s}, u"it-IT"_s, {}), std::nullopt);
    EXPECT_EQ(leastRecentlyUsedReservation({}, u"it-IT"_s, {}), std::nullopt);
}

class SpeechAssetReservationTest : public ::testing::Test {
protected:
    void SetUp() override { m_defaults.clear(); }
    void TearDown() override { m_defaults.clear(); }

    QSettings m_defaults;
    testing::RecordingSpeechAssetInventory m_inventory;
};

TEST_F(SpeechAssetReservationTest, ReserveAssets_AlreadyReserved_OnlyReadsTheList)
{
    m_inventory.reserved = {u"fr-FR"_s};
    reserveAssets(locale("fr-FR"), m_defaults, m_inventory);
    EXPECT_EQ(m_inventory.calls, QStringList{u"reserved"_s});
}

TEST_F(SpeechAssetReservationTest, ReserveAssets_BelowTheLimit_ReservesWithoutReleasing)
{
    m_inventory.reserved = {u"fr-FR"_s};
    reserveAssets(locale("it-IT"), m_defaults, m_inventory);
    EXPECT_EQ(m_inventory.calls, (QStringList{u"reserved"_s, u"reserve it-IT"_s}));
}

TEST_F(SpeechAssetReservationTest, ReserveAssets_AtTheLimit_ReleasesTheLeastRecentlyUsed)
{
    // Given fr-FR last used at 10, de-DE never, es-ES at 5
    m_inventory.reserved = {u"fr-FR"_s, u"de-DE"_s, u"es-ES"_s};
    recordTranscription(locale("fr-FR"), m_defaults, QDateTime::fromSecsSinceEpoch(10, Qt::UTC));
    recordTranscription(locale("es-ES"), m_defaults, QDateTime::fromSecsSinceEpoch(5, Qt::UTC));

    // When it-IT is reserved
    reserveAssets(locale("it-IT"), m_defaults, m_inventory);

    // Then de-DE makes room
    EXPECT_EQ(m_inventory.calls, (QStringList{u"reserved"_s, u"release de-DE"_s, u"reserve it-IT"_s}));
    EXPECT_EQ(m_inventory.reserved, (QStringList{u"fr-FR"_s, u"es-ES"_s, u"it-IT"_s}));
}

TEST_F(SpeechAssetReservationTest, ReserveAssets_ReleaseWithoutEffectOrRefusal_StillTriesAndNeverFails)
{
    m_inventory.reserved = {u"pt-BR"_s, u"nl-NL"_s, u"sv-SE"_s};
    m_inventory.releaseTakesEffect = false;
    m_inventory.refusal = u"full"_s;
    reserveAssets(locale("it-IT"), m_defaults, m_inventory);
    EXPECT_EQ(m_inventory.calls, (QStringList{u"reserved"_s, u"release nl-NL"_s, u"reserve it-IT"_s}));
}

TEST_F(SpeechAssetReservationTest, RecordTranscription_AddsOrOverwritesInSeconds)
{
    // Given an earlier entry
    recordTranscription(locale("en-US"), m_defaults, QDateTime::fromMSecsSinceEpoch(1'000'500, Qt::UTC));

    // When it-IT is recorded at T and en-US again
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(1'700'000'000'250, Qt::UTC);
    recordTranscription(locale("it_IT"), m_defaults, t);
    recordTranscription(locale("en-US"), m_defaults, t.addSecs(1));

    // Then both are there, in seconds with their fractions
    const QHash<QString, double> times = lastTranscriptionTimes(m_defaults);
    EXPECT_EQ(times.size(), 2);
    EXPECT_DOUBLE_EQ(times.value(u"it-IT"_s), 1'700'000'000.25);
    EXPECT_DOUBLE_EQ(times.value(u"en-US"_s), 1'700'000'001.25);
}

TEST_F(SpeechAssetReservationTest, RecordTranscription_ReplacesAMalformedHistory)
{
    m_defaults.setValue(u"speechAssets.lastTranscription"_s, QVariantMap{{u"en-US"_s, u"later"_s}});
    recordTranscription(locale("de-DE"), m_defaults, QDateTime::fromSecsSinceEpoch(7, Qt::UTC));
    EXPECT_EQ(lastTranscriptionTimes(m_defaults), (QHash<QString, double>{{u"de-DE"_s, 7.0}}));
}

} // namespace
} // namespace tessaro
