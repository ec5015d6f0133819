#include "platform/OfflineNetworkGuard.h"
#include "platform/testing/LoopbackServer.h"
#include "transcription/SpeechModels.h"
#include "transcription/tests/doubles/ScriptedLanguageSources.h"
#include "transcription/view/SpeechModelTexts.h"
#include "transcription/view/TranscriptionSettingsModel.h"

#include <QNetworkProxy>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class TranscriptionSettingsModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_defaults.clear();
        m_network.setProxy(QNetworkProxy::NoProxy);
        m_sources.speech = {u"fr-FR"_s, u"es-MX"_s, u"hi-IN"_s};
        m_sources.dictation = {u"en-US"_s};
        m_sources.translation = {u"de"_s};
        m_sources.modelLocales = {u"fr-FR"_s};
    }
    void TearDown() override { m_defaults.clear(); }

    /// The card over the scripted capabilities, once its first load is done.
    std::unique_ptr<TranscriptionSettingsModel> show(const char* device = "en_US", const char* interface = "en")
    {
        auto card = std::make_unique<TranscriptionSettingsModel>(m_defaults, m_capabilities, m_models,
                                                                 SpeechLocale::fromIdentifier(QString::fromLatin1(device)),
                                                                 QString::fromLatin1(interface));
        QSignalSpy loaded(card.get(), &TranscriptionSettingsModel::loaded);
        EXPECT_TRUE(loaded.wait(5000));
        return card;
    }

    static QStringList values(const LanguageOptionListModel& options)
    {
        QStringList result;
        for (const auto& row : options.rows())
            result.append(row.isHeading ? u"# "_s + row.title : row.value);
        return result;
    }

    QTemporaryDir m_folder;
    QSettings m_defaults;
    OfflineNetworkGuard m_network{OfflineNetworkGuard::Mode::online};
    testing::ScriptedLanguageSources m_sources;
    LanguageCapabilities m_capabilities{m_sources.sources()};
    testing::LoopbackServer m_server{testing::modelBytes(64 * 1024)};
    ModelListModel m_models{speechModelStore({m_server.model(u"models"_s)}, m_folder.path()), m_network, m_defaults, speechModelTexts()};
};

TEST_F(TranscriptionSettingsModelTest, Automatic_ShowsVariantsWithoutTierLine)
{
    auto card = show();
    EXPECT_EQ(card->transcriptionLanguage(), u"auto"_s);
    EXPECT_TRUE(card->isAutomatic());
    EXPECT_TRUE(card->tierLine().isEmpty());
    EXPECT_EQ(card->languageIndex(), 0);
    EXPECT_EQ(values(*card->languageOptions()),
              (QStringList{u"auto"_s, u"# Transcription and AI minutes"_s, u"fr-FR"_s, u"# Transcription only"_s,
                           u"en-US"_s, u"hi-IN"_s, u"es-MX"_s}));
    // The shown Spanish variant (the catalogue's es-ES on this device) is offered beside the engine's
    EXPECT_EQ(values(*card->spanishOptions()), (QStringList{u"es-MX"_s, u"es-ES"_s}));
    EXPECT_EQ(card->spanishIndex(), 1);
    EXPECT_EQ(values(*card->englishOptions()), QStringList{u"en-US"_s});
    EXPECT_EQ(card->englishIndex(), 0);
}

TEST_F(TranscriptionSettingsModelTest, FixedLanguage_TierLineFollowsItsTier)
{
    const struct {
        const char* stored;
        const char* line;
    } cases[] = {
        {"fr-FR", "Transcription and AI minutes in French (France)."},
        {"hi-IN", "Transcription only in Hindi (India): AI minutes aren't available in this language on this device."},
        {"de-DE", ""}, // translation only: listed in the plain part, no line
    };
    for (const auto& c : cases) {
        m_defaults.setValue(u"transcriptionLanguage"_s, QString::fromLatin1(c.stored));
        auto card = show();
        EXPECT_FALSE(card->isAutomatic()) << c.stored;
        EXPECT_EQ(card->tierLine(), QString::fromLatin1(c.line)) << c.stored;
        EXPECT_EQ(card->languageOptions()->rows().at(card->languageIndex()).value, QString::fromLatin1(c.stored));
    }
    EXPECT_EQ(values(*show()->languageOptions()).mid(0, 2), (QStringList{u"auto"_s, u"de-DE"_s}));
}

TEST_F(TranscriptionSettingsModelTest, Reload_NormalisesTheStoredLanguage)
{
    m_defaults.setValue(u"transcriptionLanguage"_s, u"fi-FI"_s);
    show();
    EXPECT_EQ(m_defaults.value(u"transcriptionLanguage"_s).toString(), u"auto"_s);

    m_defaults.setValue(u"transcriptionLanguage"_s, u"es"_s);
    show("es_MX");
    EXPECT_EQ(m_defaults.value(u"transcriptionLanguage"_s).toString(), u"es-MX"_s);
}

TEST_F(TranscriptionSettingsModelTest, ChooseLanguage_SwitchingToAutomaticPinsTheFixedLanguage)
{
    // Given es-MX fixed
    m_defaults.setValue(u"transcriptionLanguage"_s, u"es-MX"_s);
    auto card = show();
    QSignalSpy changed(card.get(), &TranscriptionSettingsModel::transcriptionLanguageChanged);

    // When switching to French, nothing is pinned
    card->chooseLanguage(u"fr-FR"_s);
    EXPECT_FALSE(m_defaults.contains(u"transcriptionVariant.es"_s));
    EXPECT_FALSE(m_defaults.contains(u"transcriptionVariant.fr"_s));

    // When switching from es-MX to automatic, es-MX becomes the Spanish variant
    card->chooseLanguage(u"es-MX"_s);
    card->chooseLanguage(u"auto"_s);
    EXPECT_EQ(m_defaults.value(u"transcriptionVariant.es"_s).toString(), u"es-MX"_s);
    EXPECT_EQ(m_defaults.value(u"transcriptionLanguage"_s).toString(), u"auto"_s);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(card->isAutomatic());

    // An identifier not on offer is ignored
    card->chooseLanguage(u"xx-YY"_s);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(TranscriptionSettingsModelTest, Variants_ShowTheCatalogueChoiceAndPinChoices)
{
    // A Mexican Spanish device with nothing saved shows es-MX
    auto card = show("es_MX");
    EXPECT_EQ(card->shownVariant(u"es"_s), u"es-MX"_s);
    EXPECT_EQ(card->shownVariant(u"en"_s), u"en-US"_s);

    card->chooseVariant(u"en-US"_s);
    EXPECT_EQ(m_defaults.value(u"transcriptionVariant.en"_s).toString(), u"en-US"_s);
    card->chooseVariant(u"en"_s); // no region: nothing written
    EXPECT_EQ(m_defaults.value(u"transcriptionVariant.en"_s).toString(), u"en-US"_s);
}

TEST_F(TranscriptionSettingsModelTest, MinutesLanguage_StoredCodeElseInterfaceElseEnglish)
{
    auto card = show("en_US", "pt");
    EXPECT_EQ(card->minutesOptions()->rowCount(), 15);
    EXPECT_EQ(card->minutesOptions()->rows().first().title, u"Chinese"_s);
    EXPECT_EQ(card->effectiveMinutesLanguage(), u"pt"_s);

    m_defaults.setValue(u"minutesLanguageForTranscriptionOnly"_s, u"pt-BR"_s);
    EXPECT_EQ(card->effectiveMinutesLanguage(), u"pt"_s);
    EXPECT_EQ(m_defaults.value(u"minutesLanguageForTranscriptionOnly"_s).toString(), u"pt-BR"_s);
    // The pipeline's rule: a stored code in capitals counts, one with a stray blank does not.
    m_defaults.setValue(u"minutesLanguageForTranscriptionOnly"_s, u"ES"_s);
    EXPECT_EQ(card->effectiveMinutesLanguage(), u"es"_s);
    m_defaults.setValue(u"minutesLanguageForTranscriptionOnly"_s, u" es"_s);
    EXPECT_EQ(card->effectiveMinutesLanguage(), u"pt"_s);

    card->chooseMinutesLanguage(u"de"_s);
    EXPECT_EQ(card->effectiveMinutesLanguage(), u"de"_s);
    card->chooseMinutesLanguage(u"fi"_s); // not a minutes language
    EXPECT_EQ(card->effectiveMinutesLanguage(), u"de"_s);

    m_defaults.remove(u"minutesLanguageForTranscriptionOnly"_s);
    EXPECT_EQ(show("en_US", "fi")->effectiveMinutesLanguage(), u"en"_s);
}

TEST_F(TranscriptionSettingsModelTest, InstallingAModel_AsksTheCapabilitiesAgain)
{
    // Given no speech locales yet cached... then cached after the first load
    auto card = show();
    const int asked = m_sources.speechAsked;

    // When a speech model is installed
    QSignalSpy loaded(card.get(), &TranscriptionSettingsModel::loaded);
    m_models.install(u"tiny"_s);
    ASSERT_TRUE(loaded.wait(10000));

    // Then the engines were asked again
    EXPECT_GT(m_sources.speechAsked, asked);
}

} // namespace
} // namespace tessaro
