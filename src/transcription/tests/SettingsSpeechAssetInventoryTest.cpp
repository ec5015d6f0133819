#include "transcription/internal/SettingsSpeechAssetInventory.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class SettingsSpeechAssetInventoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_defaults.clear();
    }
    void TearDown() override { m_defaults.clear(); }

    QTemporaryDir m_folder;
    QSettings m_defaults;
    ModelStore m_store = speechModelStore(defaultSpeechModels(m_defaults), m_folder.path());
    SettingsSpeechAssetInventory m_inventory{m_defaults, m_store, 2};
};

TEST_F(SettingsSpeechAssetInventoryTest, Reservations_PersistUpToTheMaximum)
{
    EXPECT_EQ(m_inventory.reserve(SpeechLocale::fromIdentifier(u"fr-FR"_s)), true);
    EXPECT_EQ(m_inventory.reserve(SpeechLocale::fromIdentifier(u"fr-FR"_s)), false);
    EXPECT_EQ(m_inventory.reserve(SpeechLocale::fromIdentifier(u"de-DE"_s)), true);
    EXPECT_FALSE(m_inventory.reserve(SpeechLocale::fromIdentifier(u"it-IT"_s)));

    // A second inventory over the same settings sees them
    SettingsSpeechAssetInventory again(m_defaults, m_store, 2);
    EXPECT_EQ(again.reservedLocales(), speechLocales({u"fr-FR"_s, u"de-DE"_s}));
    EXPECT_EQ(m_defaults.value(u"speechAssets.reservedLocales"_s).toStringList(), (QStringList{u"fr-FR"_s, u"de-DE"_s}));

    EXPECT_TRUE(again.release(SpeechLocale::fromIdentifier(u"fr-FR"_s)));
    EXPECT_FALSE(again.release(SpeechLocale::fromIdentifier(u"fr-FR"_s)));
    EXPECT_EQ(m_inventory.reservedLocales(), speechLocales({u"de-DE"_s}));
    EXPECT_EQ(SettingsSpeechAssetInventory(m_defaults, m_store).maximumReservedLocales(), 6);
}

TEST_F(SettingsSpeechAssetInventoryTest, InstallationRequest_OnlyWhenWhisperIsNeededAndMissing)
{
    const auto request = [this](const char* identifier) {
        const auto model = m_inventory.installationRequest(SpeechLocale::fromIdentifier(QString::fromLatin1(identifier)));
        return model ? model->id : QString();
    };
    // No model installed: English goes to PocketSphinx, other whisper languages need the base model
    EXPECT_EQ(request("en-GB"), QString());
    EXPECT_EQ(request("es-ES"), u"base"_s);
    EXPECT_EQ(request("nb-NO"), u"base"_s);
    EXPECT_EQ(request("la"), u"base"_s);
    EXPECT_EQ(request("xx-YY"), QString()); // no model could serve it
    EXPECT_EQ(request("und"), QString());

    // With a model installed nothing more is needed
    const auto tiny = *findModel(m_store.models(), u"tiny"_s);
    QFile file(m_store.path(tiny));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(tiny.sizeBytes));
    file.close();
    EXPECT_EQ(request("es-ES"), QString());
}

} // namespace
} // namespace tessaro
