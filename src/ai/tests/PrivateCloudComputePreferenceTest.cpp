#include "ai/CloudAIConfiguration.h"
#include "ai/PrivateCloudComputePreference.h"
#include "platform/tests/doubles/ManagedPreferencesFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;
using tessaro::testing::ManagedPreferencesFolder;
using Source = ManagedPreferencesFolder::Source;

namespace {

const QString key = QString::fromLatin1(PrivateCloudComputePreference::settingKey);

/// The application's own settings and a managed folder, cleared around every test.
class PrivateCloudComputePreferenceTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static void clear()
    {
        QSettings().remove(key);
        QSettings(QCoreApplication::organizationName(), u"PrivateCloudSuite"_s).remove(key);
    }

    void setManagedOffline(bool offline)
    {
        m_folder.write(Source::Machine, {{u"VMOfflineMode"_s, offline ? u"<true/>"_s : u"<false/>"_s}});
    }

    PrivateCloudComputePreference preference(std::optional<QString> suite = std::nullopt) const
    {
        return PrivateCloudComputePreference(std::move(suite), [this] { return m_folder.load(); });
    }

    ManagedPreferencesFolder m_folder;
};

struct ChoiceRow {
    const char* name;
    std::optional<QVariant> stored; ///< none: nothing stored
    bool managedOffline;
    bool allowed;
};

class PrivateCloudComputeChoiceTest : public PrivateCloudComputePreferenceTest,
                                      public ::testing::WithParamInterface<ChoiceRow> {};

TEST_P(PrivateCloudComputeChoiceTest, IsAllowed_FromTheStoredChoiceAndManagedOfflineMode)
{
    // Given the stored choice of the row, kept on disk and read back by a fresh settings object
    if (GetParam().stored) {
        QSettings settings;
        settings.setValue(key, *GetParam().stored);
        settings.sync();
    }
    setManagedOffline(GetParam().managedOffline);

    // When the permission is asked
    // Then only a stored "on" without managed offline mode allows the remote model
    EXPECT_EQ(preference().isAllowed(), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PrivateCloudComputeChoiceTest,
    ::testing::Values(ChoiceRow{"NothingStoredIsOff", std::nullopt, false, false},
                      ChoiceRow{"StoredOn", QVariant(true), false, true},
                      ChoiceRow{"StoredOff", QVariant(false), false, false},
                      ChoiceRow{"ManagedOfflineWinsOverOn", QVariant(true), true, false},
                      ChoiceRow{"ManagedOfflineAndNothingStored", std::nullopt, true, false},
                      ChoiceRow{"TextTrueAsASettingsFileKeepsIt", QVariant(u"TRUE"_s), false, true},
                      ChoiceRow{"TextFalse", QVariant(u"false"_s), false, false},
                      ChoiceRow{"MalformedTextIsOff", QVariant(u"yes"_s), false, false},
                      ChoiceRow{"NumberIsOff", QVariant(1), false, false},
                      ChoiceRow{"ListIsOff", QVariant(QStringList{u"true"_s}), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrivateCloudComputePreferenceTest, IsAllowed_ReadsEveryCallAfresh)
{
    // Given a preference asked once while the remote model is off
    const PrivateCloudComputePreference permission = preference();
    ASSERT_FALSE(permission.isAllowed());

    // When the user turns it on, then the organisation turns on offline mode
    QSettings().setValue(key, true);
    const bool afterUser = permission.isAllowed();
    setManagedOffline(true);
    const bool afterOrganisation = permission.isAllowed();

    // Then each change counts at the next call
    EXPECT_TRUE(afterUser);
    EXPECT_FALSE(afterOrganisation);
}

TEST_F(PrivateCloudComputePreferenceTest, IsAllowed_ReadsTheNamedSuite)
{
    // Given the application's settings on and a suite that holds "off"
    QSettings().setValue(key, true);
    QSettings(QCoreApplication::organizationName(), u"PrivateCloudSuite"_s).setValue(key, false);

    // When the permission reads the suite
    // Then the suite's choice holds
    EXPECT_FALSE(preference(u"PrivateCloudSuite"_s).isAllowed());
    EXPECT_TRUE(preference().isAllowed());
}

TEST_F(PrivateCloudComputePreferenceTest, IsAllowed_SuiteThatCannotBeOpenedFallsBackToTheApplicationSettings)
{
    // Given a suite whose settings file is a folder, and the application's settings on
    QSettings().setValue(key, true);
    const QString suitePath =
        QFileInfo(QSettings(QCoreApplication::organizationName(), u"UnreadableSuite"_s).fileName()).filePath();
    ASSERT_TRUE(QDir().mkpath(suitePath));

    // When the permission reads that suite
    const bool allowed = preference(u"UnreadableSuite"_s).isAllowed();
    QDir(suitePath).removeRecursively();

    // Then the application's settings answer
    EXPECT_TRUE(allowed);
}

TEST_F(PrivateCloudComputePreferenceTest, IsAllowed_ManagedFileNotOwnedAsExpectedDoesNotForbid)
{
    // Given managed offline mode in a file the loader does not trust (writable by others)
    QSettings().setValue(key, true);
    m_folder.write(Source::Machine, {{u"VMOfflineMode"_s, u"<true/>"_s}}, 0666);

    // When the permission is asked
    // Then only trusted files count, and the user's choice holds
    EXPECT_TRUE(preference().isAllowed());
}

TEST_F(PrivateCloudComputePreferenceTest, CloudAIConfiguration_ReadsTheChoiceAsThePermissionDoes)
{
    // Given a malformed choice, then a stored "on" kept as text by the settings file
    QSettings settings;
    settings.setValue(key, u"yes"_s);
    const bool malformed = CloudAIConfiguration::fromSettings(settings).enabled;
    settings.setValue(key, u"true"_s);
    const bool textOn = CloudAIConfiguration::fromSettings(settings).enabled;

    // Then the engine's switch agrees with the permission
    EXPECT_FALSE(malformed);
    EXPECT_TRUE(textOn);
}

} // namespace
