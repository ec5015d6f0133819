#include "app/LaunchMode.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Request = LaunchMode::Request;

TEST(LaunchMode_Decide, ReadsWholeArgumentsAndTheTestVariable)
{
    struct Case {
        const char* name;
        QStringList arguments;
        bool testVariable;
        Request request;
        bool mcp;
        bool uiTest;
        bool releaseNotes;
    };
    const Case cases[] = {
        {"normal", {u"tessaro"_s}, false, Request::runApplication, false, false, true},
        {"mcp", {u"tessaro"_s, u"--mcp"_s}, false, Request::serveMcp, true, false, false},
        {"mcp after a Qt option", {u"tessaro"_s, u"-platform"_s, u"offscreen"_s, u"--mcp"_s}, false,
         Request::serveMcp, true, false, false},
        {"mcp wins over ui tests", {u"tessaro"_s, u"-uitest"_s, u"--mcp"_s}, false, Request::serveMcp, true, false,
         false},
        {"longer argument is no switch", {u"tessaro"_s, u"--mcp-server"_s}, false, Request::misuse, false, false,
         true},
        {"ui tests", {u"tessaro"_s, u"-uitest"_s}, false, Request::runApplication, false, true, false},
        {"test variable only", {u"tessaro"_s}, true, Request::runApplication, false, false, false},
        {"program name is not a switch", {u"--mcp"_s}, false, Request::runApplication, false, false, true},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment;
        if (c.testVariable)
            environment.insert(u"XCTestConfigurationFilePath"_s, u""_s);

        const LaunchMode mode = LaunchMode::decide(c.arguments, environment);

        EXPECT_EQ(mode.request, c.request) << c.name;
        EXPECT_EQ(mode.mcp, c.mcp) << c.name;
        EXPECT_EQ(mode.uiTest, c.uiTest) << c.name;
        EXPECT_EQ(mode.decidesReleaseNotes(), c.releaseNotes) << c.name;
    }
}

TEST(LaunchMode_Decide, AnswersHelpVersionAndMisuseBeforeAnythingElse)
{
    struct Case {
        const char* name;
        QStringList switches;
        Request request;
        QString unknown;
    };
    const Case cases[] = {
        {"help", {u"--help"_s}, Request::showHelp, {}},
        {"short help", {u"-h"_s}, Request::showHelp, {}},
        {"help wins over mcp", {u"--mcp"_s, u"--help"_s}, Request::showHelp, {}},
        {"help wins over an unknown option", {u"--frobnicate"_s, u"--help"_s}, Request::showHelp, {}},
        {"version", {u"--version"_s}, Request::showVersion, {}},
        {"short version", {u"-v"_s}, Request::showVersion, {}},
        {"help wins over version", {u"--version"_s, u"-h"_s}, Request::showHelp, {}},
        {"unknown option", {u"--frobnicate"_s}, Request::misuse, u"--frobnicate"_s},
        {"unknown single-dash option", {u"-x"_s}, Request::misuse, u"-x"_s},
        {"stray argument", {u"meeting.m4a"_s}, Request::misuse, u"meeting.m4a"_s},
        {"misuse wins over mcp", {u"--mcp"_s, u"-x"_s}, Request::misuse, u"-x"_s},
        {"first unknown is named", {u"-uitest"_s, u"--a"_s, u"--b"_s}, Request::misuse, u"--a"_s},
        {"ui tests is no prefix", {u"-uitests"_s}, Request::misuse, u"-uitests"_s},
        {"Qt option and its value", {u"-platform"_s, u"offscreen"_s, u"-uitest"_s}, Request::runApplication, {}},
        {"Qt option with two dashes", {u"--platform"_s, u"offscreen"_s}, Request::runApplication, {}},
        {"Qt option with an attached value", {u"-style=Basic"_s, u"-qmljsdebugger=port:3768"_s},
         Request::runApplication, {}},
        {"Qt flag", {u"-reverse"_s}, Request::runApplication, {}},
        {"value of a Qt option is not read as a switch", {u"-qwindowtitle"_s, u"--mcp"_s}, Request::runApplication, {}},
    };
    for (const Case& c : cases) {
        const LaunchMode mode = LaunchMode::decide(QStringList{u"tessaro"_s} + c.switches, QProcessEnvironment());

        EXPECT_EQ(mode.request, c.request) << c.name;
        EXPECT_EQ(mode.unknownArgument, c.unknown) << c.name;
    }
}

TEST(LaunchMode_Texts, NameTheOptionsTheVersionAndTheMisuse)
{
    const QString usage = LaunchMode::usage();
    EXPECT_TRUE(usage.startsWith(u"Usage: tessaro"_s));
    for (const QString& option : {u"--help"_s, u"--version"_s, u"--mcp"_s})
        EXPECT_TRUE(usage.contains(option)) << option.toStdString();
    EXPECT_EQ(LaunchMode::versionLine(u"0.1.0 (7)"_s), u"Velmora 0.1.0 (7)\n"_s);

    LaunchMode misuse = LaunchMode::decide({u"tessaro"_s, u"--frobnicate"_s}, QProcessEnvironment());
    EXPECT_EQ(misuse.misuseLine(), u"tessaro: unknown option \"--frobnicate\"\n"_s);
}

} // namespace
} // namespace tessaro
