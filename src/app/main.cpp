#include "store/FileStore.h"
#include "store/ModelContainerStore.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <csignal>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

Q_IMPORT_QML_PLUGIN(Tessaro_AppPlugin)

namespace {

bool hasArgument(int argc, char** argv, const char* argument)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], argument) == 0)
            return true;
    }
    return false;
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
    if (hasArgument(argc, argv, "--mcp"))
        return runMcpServer();

    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Orvanta"_s);
    QCoreApplication::setApplicationName(u"Tessaro"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));

    auto fileStore = tessaro::FileStore::create();
    if (!fileStore)
        qFatal("No se pudo inicializar la persistencia: %s", qPrintable(fileStore.error().description()));
    auto store = tessaro::ModelContainerStore::open(*fileStore, {});
    if (!store)
        qFatal("No se pudo inicializar la persistencia: %s", qPrintable(store.error().description()));

    QQmlApplicationEngine engine;
    engine.load(QUrl(u"qrc:/Tessaro/App/qml/Main.qml"_s));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
