#include "app/LaunchMode.h"
#include "app/SingleInstance.h"
#include "app/TessaroApp.h"
#include "store/ModelContainerStore.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcessEnvironment>

#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The MCP server is not part of this build yet: it consumes the client's input and ends
// cleanly, so that a client configured for it sees a closed session rather than a hang.
int runMcpServer()
{
    std::signal(SIGPIPE, SIG_IGN);
    char buffer[4096];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const auto mode = tessaro::LaunchMode::decide(argumentList(argc, argv), QProcessEnvironment::systemEnvironment());
    if (mode.mcp)
        return runMcpServer();

    // Developer details stay quiet unless asked for with QT_LOGGING_RULES.
    QLoggingCategory::setFilterRules(u"com.orvanta.tessaro.*.debug=false"_s);
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Orvanta"_s);
    QCoreApplication::setApplicationName(u"Tessaro"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    QGuiApplication::setApplicationDisplayName(u"Velmora"_s);
    QGuiApplication::setDesktopFileName(u"tessaro"_s);

    // One process writes a library: a second launch hands its command line to it and exits.
    tessaro::SingleInstance instance(tessaro::ModelContainerStore::defaultDatabasePath());
    if (!instance.claim(app.arguments()))
        return 0;
    tessaro::TessaroApp tessaro(mode);
    if (!tessaro.showMainWindow())
        return 1;
    QObject::connect(&instance, &tessaro::SingleInstance::activated, [&tessaro] { tessaro.raiseMainWindow(); });
    return app.exec();
}
