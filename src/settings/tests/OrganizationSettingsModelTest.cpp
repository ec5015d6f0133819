#include "settings/view/OrganizationSettingsModel.h"
#include "platform/tests/doubles/ManagedPreferencesFolder.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tessaro::ManagedConfiguration;
using tessaro::ManagedSettingRow;
using tessaro::OrganizationSettingsModel;
using tessaro::testing::ManagedEntry;
using tessaro::testing::ManagedPreferencesFolder;
using Source = ManagedPreferencesFolder::Source;

namespace {

const QString dash = u"\u2014"_s;

QList<ManagedSettingRow> rowsOf(const OrganizationSettingsModel& model)
{
    QList<ManagedSettingRow> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        rows.append({model.data(index, OrganizationSettingsModel::SettingIdRole).toString(),
                     model.data(index, OrganizationSettingsModel::TitleRole).toString(),
                     model.data(index, OrganizationSettingsModel::ValueRole).toString()});
    }
    return rows;
}

std::string describe(const QList<ManagedSettingRow>& rows)
{
    QString text;
    for (const auto& row : rows)
        text += row.id + u" | "_s + row.title + u" | "_s + row.value + u'\n';
    return text.toStdString();
}

struct RowsCase {
    const char* name;
    QList<ManagedEntry> entries;
    QList<ManagedSettingRow> expected;
};

class OrganizationSettingsModelTest : public ::testing::TestWithParam<RowsCase> {
protected:
    ManagedPreferencesFolder m_folder;
};

TEST_P(OrganizationSettingsModelTest, OrganizationSettingsModel_Rows_FollowTheConfiguration)
{
    // Given a machine file with the case's managed keys
    m_folder.write(Source::Machine, GetParam().entries);

    // When the section's model is built from the loaded configuration
    OrganizationSettingsModel model(m_folder.load());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Then it lists exactly the expected rows, in the section's order
    const QList<ManagedSettingRow> rows = rowsOf(model);
    EXPECT_EQ(rows, GetParam().expected) << "actual rows:\n" << describe(rows);
    EXPECT_EQ(model.hasManagedSettings(), !GetParam().expected.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, OrganizationSettingsModelTest,
    ::testing::Values(
        RowsCase{"NothingManaged", {}, {}},
        RowsCase{"OnlyTheTimeoutHasNoRow", {{u"VMAppLockTimeoutMinutes"_s, u"<integer>5</integer>"_s}}, {}},
        RowsCase{"CloudSyncNeverHasARow", {{u"VMDisableICloudSync"_s, u"<true/>"_s}}, {}},
        RowsCase{"EveryRowInOrderWhateverTheKeyOrder",
                 {{u"VMRequireAppLock"_s, u"<true/>"_s},
                  {u"VMDisableUpdates"_s, u"<true/>"_s},
                  {u"VMDisableAudioBackup"_s, u"<false/>"_s},
                  {u"VMDisableICloudSync"_s, u"<false/>"_s},
                  {u"VMForceConsent"_s, u"<true/>"_s},
                  {u"VMForceRedaction"_s, u"<false/>"_s},
                  {u"VMWorkspaceDomain"_s, u"<string>@Acme.Example</string>"_s},
                  {u"VMApiBaseURL"_s, u"<string>https://teams.acme.example</string>"_s},
                  {u"VMOfflineMode"_s, u"<false/>"_s}},
                 {{u"VMOfflineMode"_s, u"Offline mode"_s, u"Off"_s},
                  {u"VMApiBaseURL"_s, u"Organization server"_s, u"teams.acme.example"_s},
                  {u"VMWorkspaceDomain"_s, u"Workspace domain"_s, u"acme.example"_s},
                  {u"VMForceRedaction"_s, u"Redact sensitive data"_s, u"Off"_s},
                  {u"VMForceConsent"_s, u"Ask for consent before recording"_s, u"On"_s},
                  {u"VMDisableAudioBackup"_s, u"Audio backup"_s, u"On"_s},
                  {u"VMDisableUpdates"_s, u"Automatic updates"_s, u"Off"_s},
                  {u"VMRequireAppLock"_s, u"Require your password to open Velmora"_s, u"On"_s}}},
        RowsCase{"UpperCaseServerKeyUsesTheRowId",
                 {{u"VMAPIBaseURL"_s, u"<string>https://teams.acme.example</string>"_s}},
                 {{u"VMApiBaseURL"_s, u"Organization server"_s, u"teams.acme.example"_s}}},
        RowsCase{"OlderDomainKeyUsesTheRowId",
                 {{u"VMSSODomain"_s, u"<string>corp.example</string>"_s}},
                 {{u"VMWorkspaceDomain"_s, u"Workspace domain"_s, u"corp.example"_s}}},
        RowsCase{"ServerShowsOnlyTheHost",
                 {{u"VMApiBaseURL"_s, u"<string>https://Teams.Acme.Example:8443/api/v1/</string>"_s}},
                 {{u"VMApiBaseURL"_s, u"Organization server"_s, u"teams.acme.example"_s}}},
        RowsCase{"ServerThatIsNotAUrlIsShownAsWritten",
                 {{u"VMApiBaseURL"_s, u"<string>acme server</string>"_s}},
                 {{u"VMApiBaseURL"_s, u"Organization server"_s, u"acme server"_s}}},
        RowsCase{"MockServerIsShownAsWritten",
                 {{u"VMApiBaseURL"_s, u"<string>mock://demo</string>"_s}},
                 {{u"VMApiBaseURL"_s, u"Organization server"_s, u"mock://demo"_s}}},
        RowsCase{"ServerUrlWithoutHostIsShownAsWritten",
                 {{u"VMApiBaseURL"_s, u"<string>https://</string>"_s}},
                 {{u"VMApiBaseURL"_s, u"Organization server"_s, u"https://"_s}}},
        RowsCase{"ServerWithoutUsableValueShowsDash",
                 {{u"VMApiBaseURL"_s, u"<true/>"_s}},
                 {{u"VMApiBaseURL"_s, u"Organization server"_s, dash}}},
        RowsCase{"DomainWithoutUsableValueShowsDash",
                 {{u"VMWorkspaceDomain"_s, u"<string>@@</string>"_s}},
                 {{u"VMWorkspaceDomain"_s, u"Workspace domain"_s, dash}}},
        RowsCase{"OfflineModeTurnsUpdatesOff",
                 {{u"VMOfflineMode"_s, u"<true/>"_s},
                  {u"VMDisableICloudSync"_s, u"<false/>"_s},
                  {u"VMDisableUpdates"_s, u"<false/>"_s},
                  {u"VMDisableAudioBackup"_s, u"<false/>"_s}},
                 {{u"VMOfflineMode"_s, u"Offline mode"_s, u"On"_s},
                  {u"VMDisableAudioBackup"_s, u"Audio backup"_s, u"On"_s},
                  {u"VMDisableUpdates"_s, u"Automatic updates"_s, u"Off"_s}}},
        RowsCase{"DisabledSwitchesReadOff",
                 {{u"VMDisableICloudSync"_s, u"<true/>"_s},
                  {u"VMDisableAudioBackup"_s, u"<true/>"_s},
                  {u"VMDisableUpdates"_s, u"<string>yes</string>"_s}},
                 {{u"VMDisableAudioBackup"_s, u"Audio backup"_s, u"Off"_s},
                  {u"VMDisableUpdates"_s, u"Automatic updates"_s, u"Off"_s}}},
        RowsCase{"UnreadableSwitchIsManagedAndReadsItsDefault",
                 {{u"VMRequireAppLock"_s, u"<string>sometimes</string>"_s}},
                 {{u"VMRequireAppLock"_s, u"Require your password to open Velmora"_s, u"Off"_s}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrganizationSettingsModelRoles, OrganizationSettingsModel_RoleNames_AreTheDelegateProperties)
{
    OrganizationSettingsModel model{ManagedConfiguration{}};

    EXPECT_EQ(model.roleNames().value(OrganizationSettingsModel::SettingIdRole), QByteArray("settingId"));
    EXPECT_EQ(model.roleNames().value(OrganizationSettingsModel::TitleRole), QByteArray("title"));
    EXPECT_EQ(model.roleNames().value(OrganizationSettingsModel::ValueRole), QByteArray("value"));
}

TEST(OrganizationSettingsModelSnapshot, OrganizationSettingsModel_Configuration_IsTheOneGivenAtConstruction)
{
    // Given a model built while the organisation forces consent
    ManagedPreferencesFolder folder;
    folder.write(Source::Machine, {{u"VMForceConsent"_s, u"<true/>"_s}});
    OrganizationSettingsModel model(folder.load());

    // When the administrator changes the file while the application runs
    folder.write(Source::Machine, {{u"VMForceConsent"_s, u"<false/>"_s}, {u"VMOfflineMode"_s, u"<true/>"_s}});

    // Then the section still shows the configuration it was built with
    EXPECT_EQ(rowsOf(model), (QList<ManagedSettingRow>{{u"VMForceConsent"_s, u"Ask for consent before recording"_s, u"On"_s}}));
}

} // namespace
