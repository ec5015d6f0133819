#include "mcp/MCPClientConfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct QuotingCase {
    const char* name;
    QString path;
    QString command; ///< the whole "claude mcp add" line
};

class MCPAddCommandTest : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(MCPAddCommandTest, AddCommand_QuotesThePathAsOneShellWord)
{
    // Given an executable path
    const QuotingCase& c = GetParam();

    // When the Claude Code command is built
    const QString command = MCPClientConfiguration::addCommand(c.path);

    // Then it is the fixed prefix, the single-quoted path and the argument
    EXPECT_EQ(command, c.command);
}

TEST_P(MCPAddCommandTest, AddCommand_ShellReadsBackTheSamePath)
{
    // Given the quoted path of the command, as a shell would see it after "--"
    const QuotingCase& c = GetParam();
    const QString shell = QStandardPaths::findExecutable(u"sh"_s);
    if (shell.isEmpty())
        GTEST_SKIP() << "No POSIX shell on this computer";
    const QString quoted = MCPClientConfiguration::posixShellQuoted(c.path);

    // When the shell prints that word back; also bash with history expansion on, as at a prompt,
    // where "!" expands even inside double quotes
    const QString print = u"printf '%s' "_s + quoted;
    const QList<QPair<QString, QString>> shells{{shell, print}, {u"bash"_s, u"set -o history -H\n"_s + print}};
    for (const auto& [program, script] : shells) {
        QProcess process;
        process.start(program, {u"-c"_s, script});
        ASSERT_TRUE(process.waitForFinished(10000));

        // Then it gets the path unchanged: nothing in it was expanded or split
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), c.path) << program.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, MCPAddCommandTest,
    ::testing::Values(
        QuotingCase{"Plain", u"/usr/bin/tessaro"_s, u"claude mcp add velmora -- '/usr/bin/tessaro' --mcp"_s},
        QuotingCase{"Space", u"/opt/My App/bin/tessaro"_s,
                    u"claude mcp add velmora -- '/opt/My App/bin/tessaro' --mcp"_s},
        QuotingCase{"DoubleQuoteAndDollar", u"/home/ana/\"$HOME\"/tessaro"_s,
                    u"claude mcp add velmora -- '/home/ana/\"$HOME\"/tessaro' --mcp"_s},
        QuotingCase{"BackquoteAndBackslash", u"/tmp/`id`\\n/tessaro"_s,
                    u"claude mcp add velmora -- '/tmp/`id`\\n/tessaro' --mcp"_s},
        QuotingCase{"Exclamation", u"/home/ana/Hello!/tessaro"_s,
                    u"claude mcp add velmora -- '/home/ana/Hello!/tessaro' --mcp"_s},
        QuotingCase{"SingleQuote", u"/home/ana/Ana's apps/tessaro"_s,
                    u"claude mcp add velmora -- '/home/ana/Ana'\\''s apps/tessaro' --mcp"_s},
        QuotingCase{"NonAscii", u"/home/josé/Programas/tessaro"_s,
                    u"claude mcp add velmora -- '/home/josé/Programas/tessaro' --mcp"_s}),
    [](const ::testing::TestParamInfo<QuotingCase>& info) { return std::string(info.param.name); });

TEST(MCPClientConfigurationTest, ClientConfiguration_IsTheServersObjectWithThePathAsWritten)
{
    // Given a path with slashes, a space and a double quote
    const QString path = u"/opt/My \"App\"/bin/tessaro"_s;

    // When the Claude Desktop configuration is built
    const QString text = MCPClientConfiguration::clientConfiguration(path);

    // Then it is valid JSON with the one server and its command and argument
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    const QJsonObject root = document.object();
    EXPECT_EQ(root.keys(), QStringList{u"mcpServers"_s});
    const QJsonObject servers = root.value(u"mcpServers"_s).toObject();
    EXPECT_EQ(servers.keys(), QStringList{u"velmora"_s});
    const QJsonObject server = servers.value(u"velmora"_s).toObject();
    EXPECT_EQ(server.keys(), (QStringList{u"args"_s, u"command"_s}));
    EXPECT_EQ(server.value(u"command"_s).toString(), path);
    EXPECT_EQ(server.value(u"args"_s).toArray(), QJsonArray{u"--mcp"_s});
    // And it is written for people: indented, keys sorted, slashes plain
    EXPECT_EQ(text, u"{\n"
                    "    \"mcpServers\": {\n"
                    "        \"velmora\": {\n"
                    "            \"args\": [\n"
                    "                \"--mcp\"\n"
                    "            ],\n"
                    "            \"command\": \"/opt/My \\\"App\\\"/bin/tessaro\"\n"
                    "        }\n"
                    "    }\n"
                    "}\n"_s);
}

} // namespace
} // namespace tessaro
