#include "app/LaunchMode.h"

namespace tessaro {

using namespace Qt::StringLiterals;

LaunchMode LaunchMode::decide(const QStringList& arguments, const QProcessEnvironment& environment)
{
    LaunchMode mode;
    // The program's own name is not a switch.
    const QStringList switches = arguments.mid(1);
    mode.mcp = switches.contains(u"--mcp"_s);
    if (mode.mcp)
        return mode;
    mode.uiTest = switches.contains(u"-uitest"_s);
    mode.testConfiguration = environment.contains(u"XCTestConfigurationFilePath"_s);
    return mode;
}

} // namespace tessaro
