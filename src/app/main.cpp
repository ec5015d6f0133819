#include "app/AppVersion.h"
#include "app/LaunchMode.h"
#include "app/SingleInstance.h"
#include "app/TessaroApp.h"
#include "mcp/MCPServer.h"
#include "platform/PluralForms.h"
#include "store/ModelContainerStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QProcessEnvironment>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

void nameApplication()
{
    QCoreApplication::setOrganizationName(u"Orvanta"_s);
    QCoreApplication::setApplicationName(u"Tessaro"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
}

// Serves the meeting library to an AI assistant over standard input and output: no window, no
// display and no other service, so only a core application object for the paths and settings.
int serveMcp(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    nameApplication();
    tessaro::installPluralForms();
    tessaro::MCPServer::serveStandardStreams();
    return 0;
}

// Answers the requests that end before any window: help, version, a misuse and MCP serving.
// Empty when the application should start.
std::optional<int> answerWithoutWindow(const tessaro::LaunchMode& mode, int argc, char** argv)
{
    using Request = tessaro::LaunchMode::Request;
    switch (mode.request) {
    case Request::runApplication:
        return std::nullopt;
    case Request::showHelp:
        print(stdout, tessaro::LaunchMode::usage());
        return 0;
    case Request::showVersion:
        print(stdout, tessaro::LaunchMode::versionLine(tessaro::AppVersion::current().text()));
        return 0;
    case Request::misuse:
        print(stderr, mode.misuseLine() + tessaro::LaunchMode::usage());
        return 2;
    case Request::serveMcp:
        return serveMcp(argc, argv);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    const auto mode = tessaro::LaunchMode::decide(argumentList(argc, argv), QProcessEnvironment::systemEnvironment());
    // Developer details stay quiet unless asked for with QT_LOGGING_RULES.
    QLoggingCategory::setFilterRules(u"com.orvanta.tessaro.*.debug=false"_s);
    if (const auto status = answerWithoutWindow(mode, argc, argv))
        return *status;

    // Qt Widgets only for the tray icon of processing, which needs a QApplication; every window is Qt Quick.
    QApplication app(argc, argv);
    nameApplication();
    QGuiApplication::setApplicationDisplayName(u"Velmora"_s);
    QGuiApplication::setDesktopFileName(u"tessaro"_s);
    tessaro::installPluralForms();

    // One process writes a library: a second launch hands its command line to it and exits.
    tessaro::SingleInstance instance(tessaro::ModelContainerStore::defaultDatabasePath());
    if (!instance.claim(app.arguments()))
        return 0;
    tessaro::TessaroApp tessaro(mode);
    // Logout and shutdown end the process with SIGTERM: a running recording is stopped and saved first.
    tessaro.quitOnTerminationSignals();
    if (!tessaro.showMainWindow())
        return 1;
    QObject::connect(&instance, &tessaro::SingleInstance::activated, [&tessaro] { tessaro.raiseMainWindow(); });
    return app.exec();
}
