#include "app/LaunchMode.h"

#include <QCoreApplication>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// Options QGuiApplication (and the X11 platform) takes for itself, and Qt Quick Controls' style:
// Qt removes or reads them, so they are never a misuse. Qt accepts one dash or two.
const QStringList qtOptionsWithValue{u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s, u"plugin"_s,
                                     u"qwindowgeometry"_s, u"qwindowicon"_s, u"qwindowtitle"_s, u"session"_s,
                                     u"display"_s, u"geometry"_s, u"style"_s};
const QStringList qtFlags{u"reverse"_s, u"nograb"_s, u"dograb"_s, u"qmljsdebugger"_s};

/// The option's name without its dashes and without an attached "=value"; empty for an argument
/// that is not an option.
QString optionName(const QString& argument)
{
    if (!argument.startsWith(u'-') || argument.size() < 2)
        return {};
    QString name = argument.mid(argument.startsWith(u"--"_s) ? 2 : 1);
    return name.section(u'=', 0, 0);
}

QString tr(const char* text)
{
    return QCoreApplication::translate("LaunchMode", text);
}

} // namespace

LaunchMode LaunchMode::decide(const QStringList& arguments, const QProcessEnvironment& environment)
{
    LaunchMode mode;
    // The program's own name is not a switch.
    const QStringList switches = arguments.mid(1);
    if (switches.contains(u"--help"_s) || switches.contains(u"-h"_s)) {
        mode.request = Request::showHelp;
        return mode;
    }
    if (switches.contains(u"--version"_s) || switches.contains(u"-v"_s)) {
        mode.request = Request::showVersion;
        return mode;
    }
    bool mcp = false;
    bool uiTest = false;
    for (qsizetype i = 0; i < switches.size(); ++i) {
        const QString& argument = switches[i];
        if (argument == u"--mcp"_s) {
            mcp = true;
            continue;
        }
        if (argument == u"-uitest"_s) {
            uiTest = true;
            continue;
        }
        const QString name = optionName(argument);
        if (qtFlags.contains(name))
            continue;
        if (qtOptionsWithValue.contains(name)) {
            if (!argument.contains(u'='))
                ++i; // the value follows as its own argument
            continue;
        }
        mode.request = Request::misuse;
        mode.unknownArgument = argument;
        return mode;
    }
    // MCP serving wins: the test that selects it comes first.
    if (mcp) {
        mode.mcp = true;
        mode.request = Request::serveMcp;
        return mode;
    }
    mode.uiTest = uiTest;
    mode.testConfiguration = environment.contains(u"XCTestConfigurationFilePath"_s);
    return mode;
}

QString LaunchMode::usage()
{
    return tr("Usage: tessaro [options]\n"
              "Velmora turns meetings into searchable records on this computer.\n"
              "\n"
              "Options:\n"
              "  -h, --help     Show this help and exit.\n"
              "  -v, --version  Show the version and exit.\n"
              "  --mcp          Serve the meeting library read-only to an AI assistant over\n"
              "                 standard input and output (Model Context Protocol).\n"
              "\n"
              "Qt's own options, such as -platform and -style, are accepted too.\n");
}

QString LaunchMode::versionLine(const QString& version)
{
    //: %1 is the version, such as "0.1.0 (412)"
    return tr("Velmora %1\n").arg(version);
}

QString LaunchMode::misuseLine() const
{
    //: %1 is the command-line argument that was not understood
    return tr("tessaro: unknown option \"%1\"\n").arg(unknownArgument);
}

} // namespace tessaro
