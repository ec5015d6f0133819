#include "mcp/MCPToolbox.h"
#include "mcp/tests/MCPRefusalTexts.h"
#include "platform/testing/ScreenTesting.h"
#include "mcp/tests/MCPLibraryFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;


JSONValue arguments(std::initializer_list<std::pair<QString, JSONValue>> members = {})
{
    return JSONValue::object(members);
}

/// The tool set over the fixture's store, with the access choice and the openings counted by the test.
class MCPToolboxTest : public testing::MCPLibraryFixture {
protected:
    void SetUp() override
    {
        MCPLibraryFixture::SetUp();
        m_toolbox = std::make_unique<MCPToolbox>([this] { return m_access; },
                                                 [this]() -> std::expected<std::unique_ptr<MCPMeetingLibrary>,
                                                                           MCPLibraryOpenError> {
                                                     ++m_openings;
                                                     return MCPMeetingLibrary::open(m_openedPath);
                                                 });
        m_openedPath = databasePath();
    }

    /// A result that is a tool result marked as an error: its only text.
    static QString refusal(const std::expected<MCPToolResult, MCPError>& result)
    {
        EXPECT_TRUE(result.has_value()) << (result ? "" : result.error().message.toStdString());
        if (!result)
            return {};
        EXPECT_TRUE(result->isError);
        EXPECT_FALSE(result->structured.has_value());
        return result->text;
    }

    bool m_access = true;
    int m_openings = 0;
    QString m_openedPath;
    std::unique_ptr<MCPToolbox> m_toolbox;
};

TEST(MCPToolboxToolsTest, Tools_AreTheFiveToolsExactlyAsPublished)
{
    // Given the published list, written by hand
    QFile file(QStringLiteral(TESSARO_MCP_TEST_DATA "/tools-list.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto expected = JSONValue::decode(file.readAll());
    ASSERT_TRUE(expected.has_value()) << expected.error().description.toStdString();

    // When the tool set describes its tools
    const JSONValue tools = MCPToolbox::tools();

    // Then every tool, member and schema matches, in order
    ASSERT_TRUE(tools.arrayValue());
    ASSERT_EQ(tools.arrayValue()->size(), expected->arrayValue()->size());
    for (std::size_t i = 0; i < tools.arrayValue()->size(); ++i) {
        EXPECT_EQ(tools.arrayValue()->at(i), expected->arrayValue()->at(i))
            << "tool " << i << ": " << tools.arrayValue()->at(i).encoded().value_or("?").toStdString();
    }
    // And each tool's schema is the one asked for by name
    for (MCPToolName tool : allCases<MCPToolName>()) {
        const auto descriptor = tools.arrayValue()->at(std::size_t(tool));
        EXPECT_EQ(descriptor.member(u"name"_s), JSONValue(rawValue(tool)));
        EXPECT_EQ(descriptor.member(u"inputSchema"_s), MCPToolbox::inputSchema(tool));
    }
}

TEST_F(MCPToolboxTest, UnknownTool_IsABadRequestEvenWithAccessOff)
{
    // Given access turned off
    m_access = false;

    // When tools outside the five are called, one differing only in letter case
    for (const QString& name : {u"delete_meeting"_s, u"List_Meetings"_s, QString()}) {
        const auto result = m_toolbox->call(name, arguments());

        // Then each is the invalid-parameters error naming the tool, and the library is not opened
        ASSERT_FALSE(result.has_value()) << name.toStdString();
        EXPECT_EQ(result.error(), (MCPError{-32602, u"Unknown tool: "_s + name}));
    }
    EXPECT_EQ(m_openings, 0);
}

TEST_F(MCPToolboxTest, AccessOff_RefusesEveryToolWithoutTouchingTheStore)
{
    // Given access turned off
    m_access = false;

    // When each tool is called, with good and bad arguments
    for (MCPToolName tool : allCases<MCPToolName>()) {
        // Then each is refused with the access text as a tool result marked as an error
        EXPECT_EQ(refusal(m_toolbox->call(rawValue(tool), arguments())), testing::accessDisabledText) << rawValue(tool).toStdString();
        EXPECT_EQ(refusal(m_toolbox->call(rawValue(tool), arguments({{u"limit"_s, u"many"_s}}))), testing::accessDisabledText);
    }
    // And the store was not opened
    EXPECT_EQ(m_openings, 0);
}

TEST_F(MCPToolboxTest, Access_IsAskedOnEveryCall)
{
    // Given a meeting, and a call refused while access is off
    addMeeting(u"Weekly sync"_s, madrid(2025, 6, 18));
    save();
    m_access = false;
    ASSERT_EQ(refusal(m_toolbox->call(u"list_meetings"_s, arguments())), testing::accessDisabledText);

    // When access is turned on, the next call goes through
    m_access = true;
    const auto allowed = m_toolbox->call(u"list_meetings"_s, arguments());
    ASSERT_TRUE(allowed.has_value());
    EXPECT_FALSE(allowed->isError);
    EXPECT_TRUE(allowed->text.contains(u"Weekly sync"_s)) << allowed->text.toStdString();

    // When it is turned off again, the next call is refused
    m_access = false;
    EXPECT_EQ(refusal(m_toolbox->call(u"list_meetings"_s, arguments())), testing::accessDisabledText);
}

TEST_F(MCPToolboxTest, NoStoreYet_EveryToolSaysThereAreNoMeetingsEvenWithBadArguments)
{
    // Given no store file where the library looks
    m_openedPath = m_folder.filePath(u"never-made.store"_s);

    // When each tool is called, some with arguments they would refuse
    for (MCPToolName tool : allCases<MCPToolName>()) {
        EXPECT_EQ(refusal(m_toolbox->call(rawValue(tool), arguments())), testing::noMeetingsYetText) << rawValue(tool).toStdString();
        EXPECT_EQ(refusal(m_toolbox->call(rawValue(tool), arguments({{u"id"_s, 42}, {u"limit"_s, true}}))),
                  testing::noMeetingsYetText);
    }

    // Then nothing was created there
    EXPECT_FALSE(QFile::exists(m_openedPath));
}

TEST_F(MCPToolboxTest, FailedOpening_IsTriedAgainAndASuccessfulOneIsKept)
{
    // Given no store yet
    m_openedPath = m_folder.filePath(u"later.store"_s);
    ASSERT_EQ(refusal(m_toolbox->call(u"list_meetings"_s, arguments())), testing::noMeetingsYetText);

    // When the application then makes its store
    auto files = FileStore::create(m_folder.path());
    ASSERT_TRUE(files.has_value());
    auto made = ModelContainerStore::open(*files, {.inMemory = false, .readOnly = false, .databasePath = m_openedPath});
    ASSERT_TRUE(made.has_value()) << made.error().description().toStdString();

    // Then the next call opens it and succeeds, and later calls reuse it
    for (int call = 0; call < 3; ++call) {
        const auto result = m_toolbox->call(u"list_meetings"_s, arguments());
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->isError) << result->text.toStdString();
    }
    EXPECT_EQ(m_openings, 2);
}

TEST_F(MCPToolboxTest, UnreadableStore_IsReportedWithItsReasonAndLogged)
{
    // Given a file where the store should be that is not a database
    m_openedPath = m_folder.filePath(u"garbage.store"_s);
    QFile garbage(m_openedPath);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(8192, 'x'));
    garbage.close();
    testing::WarningRecorder log;

    // When a tool is called
    const QString text = refusal(m_toolbox->call(u"search_meetings"_s, arguments({{u"query"_s, u"plan"_s}})));

    // Then the result says the meetings could not be opened, and why; and the failure is logged
    EXPECT_TRUE(text.startsWith(u"Velmora's meetings could not be opened: "_s)) << text.toStdString();
    EXPECT_GT(text.size(), QString(u"Velmora's meetings could not be opened: "_s).size());
    EXPECT_TRUE(log.warnings().join(u'\n').contains(u"MCP could not open the store"_s))
        << log.warnings().join(u'\n').toStdString();
    // And the file is as it was
    ASSERT_TRUE(garbage.open(QIODevice::ReadOnly));
    EXPECT_EQ(garbage.readAll(), QByteArray(8192, 'x'));
}

TEST_F(MCPToolboxTest, ReadFailure_IsAnInternalErrorNamingTheCauseAndLogged)
{
    // Given a library opened by a first call, whose file is then overwritten with something else
    addMeeting(u"Weekly sync"_s, madrid(2025, 6, 18));
    save();
    m_writer.reset();
    ASSERT_TRUE(m_toolbox->call(u"list_meetings"_s, arguments()).has_value());
    for (const QString& path : QStringList{databasePath(), databasePath() + u"-wal"_s, databasePath() + u"-shm"_s}) {
        QFile file(path);
        if (file.exists()) {
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.write(QByteArray(file.size(), 'x'));
        }
    }
    testing::WarningRecorder log;

    // When a tool reads the meetings again
    const auto result = m_toolbox->call(u"list_meetings"_s, arguments());

    // Then the call is answered with the internal error and the cause, and the failure is logged with the tool
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, -32603);
    EXPECT_TRUE(result.error().message.startsWith(u"Could not read the meetings: "_s)) << result.error().message.toStdString();
    EXPECT_TRUE(log.warnings().join(u'\n').contains(u"MCP tool list_meetings failed: "_s))
        << log.warnings().join(u'\n').toStdString();
}

TEST_F(MCPToolboxTest, BadArgument_IsABadRequestAndUnchanged)
{
    // Given a library with a meeting
    addMeeting(u"Weekly sync"_s, madrid(2025, 6, 18));
    save();

    // When a tool is called with an argument its reader refuses
    const auto result = m_toolbox->call(u"list_meetings"_s, arguments({{u"limit"_s, u"5"_s}}));

    // Then the reader's error is the answer
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), (MCPError{-32602, u"limit must be an integer"_s}));
}

TEST_F(MCPToolboxTest, ToolSet_AnswersAsTheServerAsks)
{
    // Given the tool set handed to the server
    const MCPToolSet set = m_toolbox->toolSet();
    m_access = false;

    // When the server lists the tools and calls one
    const JSONValue tools = set.tools();
    const auto result = set.call(u"get_meeting"_s, arguments());

    // Then it hears the same as from the tool set itself
    EXPECT_EQ(tools, MCPToolbox::tools());
    EXPECT_EQ(refusal(result), testing::accessDisabledText);
}

} // namespace
} // namespace tessaro
