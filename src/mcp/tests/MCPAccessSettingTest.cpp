#include "mcp/MCPAccessSetting.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// The application's settings file, as the windowed application writes it.
class MCPAccessSettingTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        QSettings settings;
        settings.remove(u"mcpAccessEnabled"_s);
        settings.sync();
    }

    /// Writes the file as another process would, behind this process's back.
    static void writeFile(const QByteArray& content)
    {
        const QString path = QSettings().fileName();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
};

TEST_F(MCPAccessSettingTest, Default_IsOff)
{
    // Given no stored choice, then a stored value that is not a Boolean
    EXPECT_FALSE(MCPAccessSetting::isEnabledInApplicationSettings());
    QSettings().setValue(u"mcpAccessEnabled"_s, u"maybe"_s);

    // Then access stays off
    EXPECT_FALSE(MCPAccessSetting::isEnabledInApplicationSettings());
}

TEST_F(MCPAccessSettingTest, ApplicationSettings_AreTheFileTheApplicationWrites)
{
    // Given the application's settings file under the user's configuration folder
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                             u"/Orvanta/Tessaro.conf"_s;
    EXPECT_EQ(QSettings().fileName(), expected);

    // When the application turns access on and saves
    QSettings application;
    application.setValue(u"mcpAccessEnabled"_s, true);
    application.sync();

    // Then the MCP side reads it on
    EXPECT_TRUE(MCPAccessSetting::isEnabledInApplicationSettings());
}

TEST_F(MCPAccessSettingTest, ApplicationSettings_AreReadAfreshEachTime)
{
    // Given the file written by another process with access on, and read once
    writeFile("[General]\nmcpAccessEnabled=true\n");
    ASSERT_TRUE(MCPAccessSetting::isEnabledInApplicationSettings());

    // When that process turns it off
    writeFile("[General]\nmcpAccessEnabled=false\n");

    // Then the next read sees it off, and on again once turned on
    EXPECT_FALSE(MCPAccessSetting::isEnabledInApplicationSettings());
    writeFile("[General]\nmcpAccessEnabled=true\n");
    EXPECT_TRUE(MCPAccessSetting::isEnabledInApplicationSettings());
}

} // namespace
} // namespace tessaro
