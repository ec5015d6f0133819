#include "mcp/view/ConnectAISectionModel.h"
#include "mcp/MCPClientConfiguration.h"
#include "mcp/tests/doubles/ManualSleep.h"

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using CopyTarget = ConnectAISectionModel::CopyTarget;

const QString executable = u"/opt/Velmora App/bin/tessaro"_s;

class ConnectAISectionModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().remove(u"mcpAccessEnabled"_s);
        m_model = makeModel(executable);
    }

    void TearDown() override
    {
        m_model.reset();
        QSettings().remove(u"mcpAccessEnabled"_s);
    }

    std::unique_ptr<ConnectAISectionModel> makeModel(const QString& path)
    {
        return std::make_unique<ConnectAISectionModel>(
            m_settings, path, [this](const QString& text) { m_clipboard.append(text); },
            [this](const QUrl& url) {
                m_opened.append(url);
                return true;
            },
            [this](std::chrono::milliseconds duration) { return m_sleep.sleep(duration); });
    }

    QSettings m_settings;
    QStringList m_clipboard;
    QList<QUrl> m_opened;
    ManualSleep m_sleep;
    std::unique_ptr<ConnectAISectionModel> m_model;
};

TEST_F(ConnectAISectionModelTest, Access_IsOffUntilTurnedOnAndIsStoredAtOnce)
{
    // Given the default settings
    EXPECT_FALSE(m_model->accessEnabled());
    QSignalSpy changed(m_model.get(), &ConnectAISectionModel::accessEnabledChanged);

    // When the switch is turned on
    m_model->setAccessEnabled(true);

    // Then the choice is on, written to the settings file itself, and a new model reads it
    EXPECT_TRUE(m_model->accessEnabled());
    EXPECT_EQ(changed.count(), 1);
    const QSettings fromFile(m_settings.fileName(), QSettings::NativeFormat);
    EXPECT_TRUE(fromFile.value(u"mcpAccessEnabled"_s).toBool());
    EXPECT_TRUE(makeModel(executable)->accessEnabled());

    // When it is turned off again
    m_model->setAccessEnabled(false);

    // Then it is off in the file too
    EXPECT_FALSE(m_model->accessEnabled());
    EXPECT_EQ(changed.count(), 2);
    const QSettings again(m_settings.fileName(), QSettings::NativeFormat);
    EXPECT_FALSE(again.value(u"mcpAccessEnabled"_s).toBool());
}

TEST_F(ConnectAISectionModelTest, Copy_PutsEachClientsTextOnTheClipboard)
{
    // Given a known executable path
    ASSERT_TRUE(m_model->canCopy());

    // When each client's text is copied
    m_model->copyClaudeDesktop();
    m_model->copyClaudeCode();

    // Then the clipboard got the configuration and then the command for this executable
    EXPECT_EQ(m_clipboard, (QStringList{MCPClientConfiguration::clientConfiguration(executable),
                                        MCPClientConfiguration::addCommand(executable)}));
}

TEST_F(ConnectAISectionModelTest, Copy_WithoutAnExecutablePathOffersNothing)
{
    // Given a model that does not know its executable
    m_model = makeModel(QString());

    // When a copy is asked for all the same
    m_model->copyClaudeCode();

    // Then the rows are not offered, and nothing is copied or confirmed
    EXPECT_FALSE(m_model->canCopy());
    EXPECT_TRUE(m_clipboard.isEmpty());
    EXPECT_EQ(m_model->copied(), std::nullopt);
}

TEST_F(ConnectAISectionModelTest, Confirmation_ShowsForItsTimeAndTheLatestCopyKeepsItsOwn)
{
    // Given a copy for Claude Desktop
    m_model->copyClaudeDesktop();
    EXPECT_EQ(m_model->copiedName(), u"claudeDesktop"_s);

    // When Claude Code is copied before the first confirmation's time is up
    m_model->copyClaudeCode();

    // Then only the Claude Code confirmation shows, and each copy waits the confirmation's time
    EXPECT_EQ(m_model->copiedName(), u"claudeCode"_s);
    EXPECT_EQ(m_sleep.asked(), (QList<std::chrono::milliseconds>{std::chrono::seconds(2), std::chrono::seconds(2)}));

    // When the first copy's time is up
    m_sleep.wake(0);

    // Then the newer confirmation still shows, until its own time is up
    EXPECT_EQ(m_model->copiedName(), u"claudeCode"_s);
    m_sleep.wake(1);
    EXPECT_EQ(m_model->copied(), std::nullopt);
    EXPECT_EQ(m_model->copiedName(), QString());
}

TEST_F(ConnectAISectionModelTest, Confirmation_ASecondCopyOfTheSameClientShowsForItsOwnTime)
{
    // Given two copies for Claude Code, the second within the first one's time
    QSignalSpy changed(m_model.get(), &ConnectAISectionModel::copiedChanged);
    m_model->copyClaudeCode();
    m_model->copyClaudeCode();

    // When the first copy's time is up
    m_sleep.wake(0);

    // Then the confirmation stays for the second copy's time, and goes when that is up
    EXPECT_EQ(m_model->copied(), CopyTarget::claudeCode);
    m_sleep.wake(1);
    EXPECT_EQ(m_model->copied(), std::nullopt);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ConnectAISectionModelTest, Confirmation_AWaitEndingAfterTheModelIsGoneIsHarmless)
{
    // Given a copy whose confirmation shows
    m_model->copyClaudeDesktop();

    // When the section goes away before its time is up, and then the time is up
    m_model.reset();
    m_sleep.wake(0);

    // Then nothing is touched (the wait checks that its model still exists)
    SUCCEED();
}

TEST_F(ConnectAISectionModelTest, Guide_OpensTheGuidePage)
{
    // When the guide link is followed
    m_model->openGuide();

    // Then its web page opens
    EXPECT_EQ(m_opened, QList<QUrl>{ConnectAISectionModel::guideAddress()});
    EXPECT_EQ(ConnectAISectionModel::guideAddress().scheme(), u"https"_s);
}

} // namespace
} // namespace tessaro
