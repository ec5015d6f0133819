#include "platform/ManagedConfiguration.h"
#include "platform/tests/doubles/ManagedPreferencesFolder.h"
#include "platform/testing/TestPrerequisites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <limits>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using tessaro::ManagedConfiguration;
using tessaro::testing::ManagedEntry;
using tessaro::testing::ManagedPreferencesFolder;
using Source = ManagedPreferencesFolder::Source;

namespace {

class ManagedConfigurationTest : public ::testing::Test {
protected:
    ManagedPreferencesFolder m_folder;
};

// ---- Sources and precedence

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Load_NothingWrittenGivesDefaults)
{
    // Given an empty managed folder
    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then every field keeps its default and nothing counts as managed
    EXPECT_EQ(configuration, ManagedConfiguration{});
    EXPECT_FALSE(configuration.requireAppLock);
    EXPECT_FALSE(configuration.offlineMode);
    EXPECT_FALSE(configuration.appLockTimeoutMinutes.has_value());
    EXPECT_FALSE(configuration.apiBaseURL.has_value());
    EXPECT_FALSE(configuration.ssoDomain.has_value());
    EXPECT_TRUE(configuration.managedKeys.isEmpty());
}

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Load_ReadsEveryField)
{
    // Given a machine file that sets every setting
    m_folder.write(Source::Machine, {
        {u"VMRequireAppLock"_s, u"<true/>"_s},
        {u"VMAppLockTimeoutMinutes"_s, u"<integer>10</integer>"_s},
        {u"VMApiBaseURL"_s, u"<string>https://teams.acme.example</string>"_s},
        {u"VMWorkspaceDomain"_s, u"<string>acme.example</string>"_s},
        {u"VMOfflineMode"_s, u"<true/>"_s},
        {u"VMForceRedaction"_s, u"<true/>"_s},
        {u"VMForceConsent"_s, u"<true/>"_s},
        {u"VMDisableICloudSync"_s, u"<true/>"_s},
        {u"VMDisableAudioBackup"_s, u"<true/>"_s},
        {u"VMDisableUpdates"_s, u"<true/>"_s},
    });

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then each field carries its value
    ManagedConfiguration expected;
    expected.requireAppLock = true;
    expected.appLockTimeoutMinutes = 10;
    expected.apiBaseURL = u"https://teams.acme.example"_s;
    expected.ssoDomain = u"acme.example"_s;
    expected.offlineMode = true;
    expected.forceRedaction = true;
    expected.forceConsent = true;
    expected.disableICloudSync = true;
    expected.disableAudioBackup = true;
    expected.disableUpdates = true;
    expected.managedKeys = {u"VMRequireAppLock"_s, u"VMAppLockTimeoutMinutes"_s, u"VMApiBaseURL"_s,
                            u"VMWorkspaceDomain"_s, u"VMOfflineMode"_s, u"VMForceRedaction"_s,
                            u"VMForceConsent"_s, u"VMDisableICloudSync"_s, u"VMDisableAudioBackup"_s,
                            u"VMDisableUpdates"_s};
    EXPECT_EQ(configuration, expected);
}

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Load_UserFileOverridesMachineFile)
{
    // Given offline mode on in the machine file and off in the user's file
    m_folder.write(Source::Machine, {{u"VMOfflineMode"_s, u"<true/>"_s}, {u"VMForceConsent"_s, u"<true/>"_s}});
    m_folder.write(Source::User, {{u"VMOfflineMode"_s, u"<false/>"_s}});

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then the user's file wins for its key and the machine file keeps the others
    EXPECT_FALSE(configuration.offlineMode);
    EXPECT_TRUE(configuration.forceConsent);
}

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Load_ManagedSuiteOverridesForcedDefaults)
{
    // Given a key forced in the defaults and set in the managed suite
    m_folder.write(Source::User, {{u"VMForceRedaction"_s, u"<false/>"_s}});
    m_folder.write(Source::ForcedDefaults, {{u"VMForceRedaction"_s, u"<true/>"_s}, {u"VMDisableUpdates"_s, u"<true/>"_s}});
    m_folder.write(Source::ManagedSuite, {{u"VMForceRedaction"_s, u"<false/>"_s}});

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then the suite wins, and the forced defaults still override the files before them
    EXPECT_FALSE(configuration.forceRedaction);
    EXPECT_TRUE(configuration.disableUpdates);
}

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Load_EmptyTextInSuiteHidesFileValue)
{
    // Given a usable value in the machine file and an empty text for the same key in the suite
    m_folder.write(Source::Machine, {{u"VMWorkspaceDomain"_s, u"<string>acme.example</string>"_s},
                                     {u"VMRequireAppLock"_s, u"<true/>"_s}});
    m_folder.write(Source::ManagedSuite, {{u"VMWorkspaceDomain"_s, u"<string></string>"_s},
                                          {u"VMRequireAppLock"_s, u"<string>  </string>"_s}});

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then the fields take their defaults and the keys do not count as managed
    EXPECT_FALSE(configuration.ssoDomain.has_value());
    EXPECT_FALSE(configuration.requireAppLock);
    EXPECT_FALSE(configuration.isManaged(u"VMWorkspaceDomain"_s));
    EXPECT_FALSE(configuration.isManaged(u"VMRequireAppLock"_s));
}

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Load_UserSettingsOutsideTheFilesAreIgnored)
{
    // Given the user's own preferences holding a managed key, and no managed file
    QSettings settings;
    settings.setValue(u"VMOfflineMode"_s, true);
    settings.sync();

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();
    settings.clear();

    // Then the user's preference is not a managed value
    EXPECT_FALSE(configuration.offlineMode);
    EXPECT_FALSE(configuration.isManaged(u"VMOfflineMode"_s));
}

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Load_IgnoresUnknownAndDifferentlyCasedKeys)
{
    // Given keys that are not among the known keys
    m_folder.write(Source::Machine, {{u"vmofflinemode"_s, u"<true/>"_s}, {u"VMSomethingElse"_s, u"<true/>"_s}});

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then they are ignored
    EXPECT_EQ(configuration, ManagedConfiguration{});
}

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Load_WithoutUserNameSkipsTheUserFile)
{
    // Given a value only in the user's file
    m_folder.write(Source::User, {{u"VMForceConsent"_s, u"<true/>"_s}});

    // When the files are listed for an empty user name
    const QStringList files = ManagedConfiguration::managedPreferenceFiles(m_folder.path(), QString());
    const ManagedConfiguration configuration = ManagedConfiguration::load(files, ::getuid());

    // Then the user's file is not among them
    EXPECT_EQ(files.size(), 3);
    EXPECT_FALSE(configuration.forceConsent);
}

TEST(ManagedConfigurationFiles, ManagedConfiguration_Files_AreListedWeakestFirst)
{
    EXPECT_EQ(ManagedConfiguration::managedPreferenceFiles(u"/etc/orvanta"_s, u"ana"_s),
              (QStringList{u"/etc/orvanta/com.orvanta.tessaro.plist"_s,
                           u"/etc/orvanta/ana/com.orvanta.tessaro.plist"_s,
                           u"/etc/orvanta/com.orvanta.tessaro.forced.plist"_s,
                           u"/etc/orvanta/com.orvanta.tessaro.managed.plist"_s}));
    EXPECT_EQ(ManagedConfiguration::managedPreferencesDirectory(), u"/etc/orvanta"_s);
}

// ---- Trust: only files the administrator alone can write count

struct TrustCase {
    const char* name;
    mode_t mode;
    bool counts;
};

class ManagedConfigurationTrustTest : public ManagedConfigurationTest,
                                      public ::testing::WithParamInterface<TrustCase> {};

TEST_P(ManagedConfigurationTrustTest, ManagedConfiguration_Trust_PermissionBits)
{
    // Given a machine file owned by the trusted user with the case's permissions
    m_folder.write(Source::Machine, {{u"VMOfflineMode"_s, u"<true/>"_s}}, GetParam().mode);

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then it counts only when neither group nor others may write it
    EXPECT_EQ(configuration.offlineMode, GetParam().counts);
    EXPECT_EQ(configuration.isManaged(u"VMOfflineMode"_s), GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(Modes, ManagedConfigurationTrustTest,
                         ::testing::Values(TrustCase{"OwnerWritable", 0644, true},
                                           TrustCase{"ReadOnly", 0444, true},
                                           TrustCase{"OwnerOnly", 0600, true},
                                           TrustCase{"GroupWritable", 0664, false},
                                           TrustCase{"OthersWritable", 0646, false},
                                           TrustCase{"EveryoneWritable", 0666, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Trust_FileOwnedByAUserIsIgnoredByTheRealCheck)
{
    // Given a machine file that a non-root user owns (handed to "nobody" when the tests run as root)
    const QString file = m_folder.write(Source::Machine, {{u"VMOfflineMode"_s, u"<true/>"_s}});
    if (::getuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
    }

    // When it is loaded with the production owner check (root only)
    const ManagedConfiguration configuration =
        ManagedConfiguration::load(ManagedConfiguration::managedPreferenceFiles(m_folder.path(), QString()));

    // Then the file contributes nothing
    EXPECT_EQ(configuration, ManagedConfiguration{});
}

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Trust_StandardLoadReadsRootOwnedFilesForTheLoginName)
{
    if (::getuid() != 0)
        TESSARO_MISSING_PREREQUISITE("only root can create the root-owned files this case needs");
    // Given root-owned machine and user files, the user's one under the real login name
    m_folder.write(Source::Machine, {{u"VMForceConsent"_s, u"<true/>"_s}, {u"VMOfflineMode"_s, u"<true/>"_s}});
    const QString userFile = ManagedConfiguration::managedPreferenceFiles(m_folder.path(), u"root"_s).at(1);
    QDir().mkpath(QFileInfo(userFile).path());
    QFile output(userFile);
    ASSERT_TRUE(output.open(QIODevice::WriteOnly));
    output.write(ManagedPreferencesFolder::document({{u"VMOfflineMode"_s, u"<false/>"_s}}));
    output.close();

    // When the standard load runs on the folder
    const ManagedConfiguration configuration = ManagedConfiguration::loadStandard(m_folder.path());

    // Then both files count, the user's one last
    EXPECT_TRUE(configuration.forceConsent);
    EXPECT_FALSE(configuration.offlineMode);
}

// ---- Unreadable files are empty sources

struct MalformedCase {
    const char* name;
    const char* document;
};

class ManagedConfigurationMalformedTest : public ManagedConfigurationTest,
                                          public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(ManagedConfigurationMalformedTest, ManagedConfiguration_Malformed_FileIsAnEmptySource)
{
    // Given a machine file that is not a usable dictionary, and a good user file
    m_folder.writeDocument(Source::Machine, QByteArray(GetParam().document));
    m_folder.write(Source::User, {{u"VMForceConsent"_s, u"<true/>"_s}});

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then the bad file contributes nothing and the good one still counts
    EXPECT_EQ(configuration.managedKeys, QSet<QString>{u"VMForceConsent"_s});
    EXPECT_FALSE(configuration.offlineMode);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ManagedConfigurationMalformedTest,
    ::testing::Values(
        MalformedCase{"Empty", ""},
        MalformedCase{"NotXml", "VMOfflineMode = true"},
        MalformedCase{"Json", "{\"VMOfflineMode\": true}"},
        MalformedCase{"TopLevelArray", "<plist version=\"1.0\"><array><true/></array></plist>"},
        MalformedCase{"NoPlistElement", "<dict><key>VMOfflineMode</key><true/></dict>"},
        MalformedCase{"UnclosedDictionary", "<plist version=\"1.0\"><dict><key>VMOfflineMode</key><true/></plist>"},
        MalformedCase{"KeyWithoutValue", "<plist version=\"1.0\"><dict><key>VMOfflineMode</key></dict></plist>"},
        MalformedCase{"UnknownElement", "<plist version=\"1.0\"><dict><key>VMOfflineMode</key><yes/></dict></plist>"},
        MalformedCase{"BadInteger", "<plist version=\"1.0\"><dict><key>VMOfflineMode</key><true/>"
                                    "<key>VMAppLockTimeoutMinutes</key><integer>ten</integer></dict></plist>"},
        MalformedCase{"TwoTopLevelValues", "<plist version=\"1.0\"><dict><key>VMOfflineMode</key><true/></dict>"
                                           "<dict/></plist>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Malformed_FolderInPlaceOfAFileIsIgnored)
{
    // Given a folder where the machine file belongs
    QDir().mkpath(m_folder.filePath(Source::Machine));

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then nothing counts
    EXPECT_EQ(configuration, ManagedConfiguration{});
}

// ---- Only regular files count, and nothing blocks the load

/// Puts something other than a regular file at `path`; what it returns stays open until the case ends.
using SpecialFileMaker = int (*)(const QString& path, ManagedPreferencesFolder& folder);

struct SpecialFileCase {
    const char* name;
    SpecialFileMaker make;
};

int makeFifo(const QString& path, ManagedPreferencesFolder&)
{
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << std::strerror(errno);
    return -1;
}

int makeSocket(const QString& path, ManagedPreferencesFolder&)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    EXPECT_LT(std::size_t(name.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, name.constData(), std::min(std::size_t(name.size()), sizeof(address.sun_path) - 1));
    EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << std::strerror(errno);
    EXPECT_EQ(::listen(socket, 1), 0);
    return socket;
}

int makeSymlinkToAGoodFile(const QString& path, ManagedPreferencesFolder& folder)
{
    // The target is a file that would count if it were read where it is.
    const QString target = folder.path() + u"/elsewhere.plist"_s;
    QFile file(target);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ManagedPreferencesFolder::document({{u"VMOfflineMode"_s, u"<true/>"_s}}));
    file.close();
    EXPECT_TRUE(QFile::link(target, path));
    return -1;
}

class ManagedConfigurationSpecialFileTest : public ManagedConfigurationTest,
                                            public ::testing::WithParamInterface<SpecialFileCase> {};

TEST_P(ManagedConfigurationSpecialFileTest, ManagedConfiguration_SpecialFile_IsIgnoredWithoutBlocking)
{
    // Given something other than a regular file at the machine file's path, and a good user file
    const QString path = m_folder.filePath(Source::Machine);
    const int held = GetParam().make(path, m_folder);
    const auto closeHeld = qScopeGuard([held] {
        if (held >= 0)
            ::close(held);
    });
    m_folder.write(Source::User, {{u"VMForceConsent"_s, u"<true/>"_s}});

    // When it is loaded (on another thread, so that a load that blocks fails here instead of hanging)
    auto loading = std::async(std::launch::async, [this] { return m_folder.load(); });
    if (loading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Lets a reader stuck on a FIFO go, so the case can end.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        FAIL() << "the load blocked on " << GetParam().name;
    }
    const ManagedConfiguration configuration = loading.get();

    // Then the special file contributes nothing and the next file still counts
    EXPECT_EQ(configuration.managedKeys, QSet<QString>{u"VMForceConsent"_s});
    EXPECT_FALSE(configuration.offlineMode);
    EXPECT_TRUE(configuration.forceConsent);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ManagedConfigurationSpecialFileTest,
                         ::testing::Values(SpecialFileCase{"Fifo", makeFifo},
                                           SpecialFileCase{"Socket", makeSocket},
                                           SpecialFileCase{"SymlinkToAGoodFile", makeSymlinkToAGoodFile}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The Boolean reader, on "VMRequireAppLock"

struct BooleanCase {
    const char* name;
    QString value;
    bool expected;
    bool managed;
};

class ManagedConfigurationBooleanTest : public ManagedConfigurationTest,
                                        public ::testing::WithParamInterface<BooleanCase> {};

TEST_P(ManagedConfigurationBooleanTest, ManagedConfiguration_Boolean_ReadsValue)
{
    // Given the case's value for the app lock
    m_folder.write(Source::Machine, {{u"VMRequireAppLock"_s, GetParam().value}});

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then the field and the managed state follow the Boolean reader
    EXPECT_EQ(configuration.requireAppLock, GetParam().expected);
    EXPECT_EQ(configuration.isManaged(u"VMRequireAppLock"_s), GetParam().managed);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ManagedConfigurationBooleanTest,
    ::testing::Values(BooleanCase{"True", u"<true/>"_s, true, true},
                      BooleanCase{"False", u"<false/>"_s, false, true},
                      BooleanCase{"YesInCapitalsWithSpaces", u"<string> YES </string>"_s, true, true},
                      BooleanCase{"OffWithCapitalO", u"<string>Off</string>"_s, false, true},
                      BooleanCase{"OnWithTabs", u"<string>\ton\t</string>"_s, true, true},
                      BooleanCase{"TrueWord", u"<string>True</string>"_s, true, true},
                      BooleanCase{"OneText", u"<string>1</string>"_s, true, true},
                      BooleanCase{"NoWord", u"<string>no</string>"_s, false, true},
                      BooleanCase{"TwoTextIsNotAWordButManaged", u"<string>2</string>"_s, false, true},
                      BooleanCase{"WordWithLineBreakIsNotTrimmed", u"<string>yes\n</string>"_s, false, true},
                      BooleanCase{"NumberTwo", u"<integer>2</integer>"_s, true, true},
                      BooleanCase{"NumberZero", u"<integer>0</integer>"_s, false, true},
                      BooleanCase{"RealHalf", u"<real>0.5</real>"_s, true, true},
                      BooleanCase{"EmptyText", u"<string></string>"_s, false, false},
                      BooleanCase{"Date", u"<date>2024-05-01T09:00:00Z</date>"_s, false, false},
                      BooleanCase{"Data", u"<data>AQI=</data>"_s, false, false},
                      BooleanCase{"Array", u"<array><true/></array>"_s, false, false},
                      BooleanCase{"Dictionary", u"<dict><key>on</key><true/></dict>"_s, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The integer reader, on "VMAppLockTimeoutMinutes"

struct IntegerCase {
    const char* name;
    QString value;
    std::optional<qint64> expected;
    bool managed;
};

class ManagedConfigurationIntegerTest : public ManagedConfigurationTest,
                                        public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(ManagedConfigurationIntegerTest, ManagedConfiguration_Integer_ReadsTimeout)
{
    // Given the case's value for the app lock timeout
    m_folder.write(Source::Machine, {{u"VMAppLockTimeoutMinutes"_s, GetParam().value}});

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then the field and the managed state follow the integer reader
    EXPECT_EQ(configuration.appLockTimeoutMinutes, GetParam().expected);
    EXPECT_EQ(configuration.isManaged(u"VMAppLockTimeoutMinutes"_s), GetParam().managed);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ManagedConfigurationIntegerTest,
    ::testing::Values(IntegerCase{"Integer", u"<integer>30</integer>"_s, 30, true},
                      IntegerCase{"NegativeIntegerBecomesZero", u"<integer>-3</integer>"_s, 0, true},
                      IntegerCase{"TextWithTrailingSpace", u"<string>15 </string>"_s, 15, true},
                      IntegerCase{"TextWithTabs", u"<string>\t15\t</string>"_s, 15, true},
                      IntegerCase{"TextWithPlus", u"<string>+15</string>"_s, 15, true},
                      IntegerCase{"NegativeTextBecomesZero", u"<string>-5</string>"_s, 0, true},
                      IntegerCase{"TextWithLineBreak", u"<string>15\n</string>"_s, std::nullopt, true},
                      IntegerCase{"TextWithLetters", u"<string>15min</string>"_s, std::nullopt, true},
                      IntegerCase{"SignOnly", u"<string>+</string>"_s, std::nullopt, true},
                      IntegerCase{"DecimalText", u"<string>1.5</string>"_s, std::nullopt, true},
                      IntegerCase{"OverflowingText", u"<string>9223372036854775808</string>"_s, std::nullopt, true},
                      IntegerCase{"LargestText", u"<string>9223372036854775807</string>"_s,
                                  std::numeric_limits<qint64>::max(), true},
                      IntegerCase{"RealIsTruncated", u"<real>7.9</real>"_s, 7, true},
                      IntegerCase{"NegativeRealIsTruncatedTowardZero", u"<real>-0.5</real>"_s, 0, true},
                      IntegerCase{"ExactReal", u"<real>12.0</real>"_s, 12, true},
                      IntegerCase{"IntegerBeyondSignedRange", u"<integer>18446744073709551615</integer>"_s,
                                  std::nullopt, true},
                      IntegerCase{"BooleanIsNotANumber", u"<true/>"_s, std::nullopt, true},
                      IntegerCase{"BlankText", u"<string> </string>"_s, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Texts: the server address and the workspace domain

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Text_ApiBaseUrlPrefersTheFirstKey)
{
    // Given both spellings of the server key
    m_folder.write(Source::Machine, {{u"VMApiBaseURL"_s, u"<string> https://one.example \n</string>"_s},
                                     {u"VMAPIBaseURL"_s, u"<string>https://two.example</string>"_s}});

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then the first spelling wins, trimmed
    EXPECT_EQ(configuration.apiBaseURL, u"https://one.example"_s);
}

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Text_BlankApiBaseUrlFallsBackToTheOtherKey)
{
    // Given a blank first spelling and a URL under the second
    m_folder.write(Source::Machine, {{u"VMApiBaseURL"_s, u"<string>  </string>"_s},
                                     {u"VMAPIBaseURL"_s, u"<string>https://two.example</string>"_s}});

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then the second one is used
    EXPECT_EQ(configuration.apiBaseURL, u"https://two.example"_s);
}

TEST_F(ManagedConfigurationTest, ManagedConfiguration_Text_NonTextServerIsAbsentButManaged)
{
    // Given a number where the server address belongs
    m_folder.write(Source::Machine, {{u"VMApiBaseURL"_s, u"<integer>1</integer>"_s}});

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then there is no address, but the setting is still the organisation's
    EXPECT_FALSE(configuration.apiBaseURL.has_value());
    EXPECT_TRUE(configuration.isManaged(u"VMApiBaseURL"_s));
}

struct DomainCase {
    const char* name;
    QList<ManagedEntry> entries;
    std::optional<QString> expected;
};

class ManagedConfigurationDomainTest : public ManagedConfigurationTest,
                                       public ::testing::WithParamInterface<DomainCase> {};

TEST_P(ManagedConfigurationDomainTest, ManagedConfiguration_Domain_IsNormalised)
{
    // Given the case's domain keys
    m_folder.write(Source::Machine, GetParam().entries);

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then the domain is bare and lower-case, or absent
    EXPECT_EQ(configuration.ssoDomain, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ManagedConfigurationDomainTest,
    ::testing::Values(
        DomainCase{"SpacesAtSignsAndCapitals", {{u"VMWorkspaceDomain"_s, u"<string>  @@Acme.Example \n</string>"_s}},
                   u"acme.example"_s},
        DomainCase{"OlderKeyAlone", {{u"VMSSODomain"_s, u"<string>@Corp.Example</string>"_s}}, u"corp.example"_s},
        DomainCase{"WorkspaceKeyWins", {{u"VMWorkspaceDomain"_s, u"<string>new.example</string>"_s},
                                        {u"VMSSODomain"_s, u"<string>old.example</string>"_s}},
                   u"new.example"_s},
        DomainCase{"BlankWorkspaceKeyFallsBack", {{u"VMWorkspaceDomain"_s, u"<string> </string>"_s},
                                                  {u"VMSSODomain"_s, u"<string>old.example</string>"_s}},
                   u"old.example"_s},
        DomainCase{"SingleAtSignHidesOlderKey", {{u"VMWorkspaceDomain"_s, u"<string>@</string>"_s},
                                                 {u"VMSSODomain"_s, u"<string>old.example</string>"_s}},
                   std::nullopt},
        DomainCase{"NotAText", {{u"VMWorkspaceDomain"_s, u"<true/>"_s}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Synonym keys

struct SynonymCase {
    const char* name;
    const char* keyWritten;
    const char* keyAsked;
};

class ManagedConfigurationSynonymTest : public ManagedConfigurationTest,
                                        public ::testing::WithParamInterface<SynonymCase> {};

TEST_P(ManagedConfigurationSynonymTest, ManagedConfiguration_IsManaged_TreatsSynonymsAsOneSetting)
{
    // Given one spelling of a two-spelling setting
    m_folder.write(Source::Machine, {{QString::fromLatin1(GetParam().keyWritten), u"<string>acme.example</string>"_s}});

    // When it is loaded
    const ManagedConfiguration configuration = m_folder.load();

    // Then asking with the other spelling says it is managed, and unrelated settings are not
    EXPECT_TRUE(configuration.isManaged(QString::fromLatin1(GetParam().keyAsked)));
    EXPECT_TRUE(configuration.isManaged(QString::fromLatin1(GetParam().keyWritten)));
    EXPECT_FALSE(configuration.isManaged(u"VMOfflineMode"_s));
    EXPECT_EQ(configuration.managedKeys, QSet<QString>{QString::fromLatin1(GetParam().keyWritten)});
}

INSTANTIATE_TEST_SUITE_P(Keys, ManagedConfigurationSynonymTest,
                         ::testing::Values(SynonymCase{"ApiLowerToUpper", "VMApiBaseURL", "VMAPIBaseURL"},
                                           SynonymCase{"ApiUpperToLower", "VMAPIBaseURL", "VMApiBaseURL"},
                                           SynonymCase{"WorkspaceToSso", "VMWorkspaceDomain", "VMSSODomain"},
                                           SynonymCase{"SsoToWorkspace", "VMSSODomain", "VMWorkspaceDomain"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ManagedConfigurationKeys, ManagedConfiguration_KnownKeys_AreExactlyTheManagedSettings)
{
    EXPECT_EQ(QSet<QString>(ManagedConfiguration::knownKeys().cbegin(), ManagedConfiguration::knownKeys().cend()),
              (QSet<QString>{u"VMRequireAppLock"_s, u"VMAppLockTimeoutMinutes"_s, u"VMApiBaseURL"_s,
                             u"VMAPIBaseURL"_s, u"VMSSODomain"_s, u"VMWorkspaceDomain"_s, u"VMOfflineMode"_s,
                             u"VMForceRedaction"_s, u"VMForceConsent"_s, u"VMDisableICloudSync"_s,
                             u"VMDisableAudioBackup"_s, u"VMDisableUpdates"_s}));
}

} // namespace
