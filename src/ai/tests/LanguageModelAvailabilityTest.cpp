#include "ai/LanguageModelAvailability.h"
#include "ai/testing/GgufBytes.h"

#include <QSettings>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

using Unavailability = std::optional<LanguageModelUnavailability>;

/// Two text-generation models whose published sizes are those of the files the cases write.
class LanguageModelAvailabilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_defaults.clear();
    }
    void TearDown() override { m_defaults.clear(); }

    static LanguageModelEntry entry(const QString& id, const QByteArray& content, QStringList languages)
    {
        return {{id, id, id + u".gguf"_s, content.size(), {}, QCryptographicHash::Sha256, {}},
                LanguageModelKind::textGeneration,
                std::move(languages)};
    }

    LanguageModelAvailability availability(bool processorSupported = true) const
    {
        return LanguageModelAvailability(m_entries, languageModelStore(languageModelFiles(m_entries, LanguageModelKind::textGeneration), m_folder.path()),
                                         processorSupported, [this] { return m_installing; });
    }

    void install(int index, const QByteArray& content) const
    {
        ASSERT_TRUE(testing::writeFile(m_folder.filePath(m_entries[index].file.fileName), content));
    }

    QTemporaryDir m_folder;
    QSettings m_defaults;
    const QByteArray m_small = testing::GgufBytes{.architecture = "qwen2"}.bytes();
    const QByteArray m_large = testing::GgufBytes{.tensorElements = 64}.bytes();
    const QList<LanguageModelEntry> m_entries{entry(u"small"_s, m_small, {u"en"_s, u"fr"_s}),
                                              entry(u"large"_s, m_large, {u"en"_s, u"de"_s})};
    bool m_installing = false;
};

TEST_F(LanguageModelAvailabilityTest, NothingInstalled_IsNotEnabled)
{
    EXPECT_EQ(availability().unavailability(m_defaults), Unavailability(LanguageModelUnavailability::appleIntelligenceNotEnabled));
    EXPECT_FALSE(availability().usableModel(m_defaults));
    EXPECT_FALSE(availability().writesLanguage(u"en"_s, m_defaults));
}

TEST_F(LanguageModelAvailabilityTest, InstalledAndChosen_IsAvailableWithItsLanguages)
{
    // Given both models installed and the small one chosen
    install(0, m_small);
    install(1, m_large);
    languageModelStore({}, m_folder.path()).choose(u"small"_s, m_defaults);

    // Then the chosen one is used, and it writes its own languages only
    EXPECT_EQ(availability().unavailability(m_defaults), Unavailability());
    const auto usable = availability().usableModel(m_defaults);
    ASSERT_TRUE(usable);
    EXPECT_EQ(usable->first.file.id, u"small"_s);
    EXPECT_EQ(usable->second, m_folder.filePath(u"small.gguf"_s));
    EXPECT_TRUE(availability().writesLanguage(u"FR"_s, m_defaults));
    EXPECT_FALSE(availability().writesLanguage(u"de"_s, m_defaults));
}

TEST_F(LanguageModelAvailabilityTest, ChosenOneRemoved_TheLargestInstalledIsUsed)
{
    install(1, m_large);
    languageModelStore({}, m_folder.path()).choose(u"small"_s, m_defaults);

    const auto usable = availability().usableModel(m_defaults);
    ASSERT_TRUE(usable);
    EXPECT_EQ(usable->first.file.id, u"large"_s);
}

TEST_F(LanguageModelAvailabilityTest, BrokenFileOfThePublishedSize_IsNotLoadableNeverAnAbort)
{
    // Given a file of the model's size that is not a GGUF model
    install(0, QByteArray(m_small.size(), 'x'));

    EXPECT_EQ(availability().unavailability(m_defaults), Unavailability(LanguageModelUnavailability::appleIntelligenceNotEnabled));
}

TEST_F(LanguageModelAvailabilityTest, RepairedFile_IsCheckedAgain)
{
    // Given a broken file, checked once
    const auto checker = availability();
    install(0, QByteArray(m_small.size(), 'x'));
    ASSERT_FALSE(checker.usableModel(m_defaults));

    // When a good file of the same size replaces it (later, so its time differs)
    QTest::qWait(20);
    install(0, m_small);

    // Then the same checker sees it
    EXPECT_TRUE(checker.usableModel(m_defaults));
}

TEST_F(LanguageModelAvailabilityTest, Precedence_DeviceThenInstallingThenModel)
{
    install(0, m_small);
    m_installing = true;
    EXPECT_EQ(availability().unavailability(m_defaults), Unavailability(LanguageModelUnavailability::modelNotReady));
    EXPECT_EQ(availability(false).unavailability(m_defaults), Unavailability(LanguageModelUnavailability::deviceNotEligible));
    EXPECT_FALSE(availability(false).usableModel(m_defaults));
}

TEST(LanguageModelUnavailableMessage, NamesOnDeviceAI)
{
    const struct {
        LanguageModelUnavailability reason;
        QString message;
    } cases[] = {
        {LanguageModelUnavailability::deviceNotEligible, u"This computer does not support On-device AI."_s},
        {LanguageModelUnavailability::appleIntelligenceNotEnabled,
         u"On-device AI is turned off. Enable it in Settings > On-device AI and retry."_s},
        {LanguageModelUnavailability::modelNotReady,
         u"On-device AI is still preparing its model (downloading). Retry in a few minutes."_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unavailableMessage(c.reason), c.message);
}

} // namespace
} // namespace tessaro
