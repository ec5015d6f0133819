#include "app/LaunchMode.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(LaunchMode_Decide, ReadsWholeArgumentsAndTheTestVariable)
{
    struct Case {
        const char* name;
        QStringList arguments;
        bool testVariable;
        bool mcp;
        bool uiTest;
        bool releaseNotes;
    };
    const Case cases[] = {
        {"normal", {u"tessaro"_s}, false, false, false, true},
        {"mcp", {u"tessaro"_s, u"--mcp"_s}, false, true, false, false},
        {"mcp anywhere", {u"tessaro"_s, u"-x"_s, u"--mcp"_s}, false, true, false, false},
        {"mcp wins over ui tests", {u"tessaro"_s, u"-uitest"_s, u"--mcp"_s}, false, true, false, false},
        {"longer argument is no switch", {u"tessaro"_s, u"--mcp-server"_s}, false, false, false, true},
        {"ui tests", {u"tessaro"_s, u"-uitest"_s}, false, false, true, false},
        {"test variable only", {u"tessaro"_s}, true, false, false, false},
        {"program name is not a switch", {u"--mcp"_s}, false, false, false, true},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment;
        if (c.testVariable)
            environment.insert(u"XCTestConfigurationFilePath"_s, u""_s);

        const LaunchMode mode = LaunchMode::decide(c.arguments, environment);

        EXPECT_EQ(mode.mcp, c.mcp) << c.name;
        EXPECT_EQ(mode.uiTest, c.uiTest) << c.name;
        EXPECT_EQ(mode.decidesReleaseNotes(), c.releaseNotes) << c.name;
    }
}

} // namespace
} // namespace tessaro
