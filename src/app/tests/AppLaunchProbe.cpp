// Starts the application as its user would, in a process of its own, for the launch tests:
//   tessaro_app_probe frames  shows the main window, waits until it has rendered two frames,
//                             prints "frames" and exits with status 0;
//   tessaro_app_probe record  then records a meeting from the home screen, prints "recording"
//                             and runs until it is ended (SIGTERM and SIGINT as the application
//                             handles them, or SIGKILL).
#include "app/LaunchMode.h"
#include "app/TessaroApp.h"
#include "platform/testing/ScreenTesting.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int fail(const char* reason)
{
    std::fprintf(stderr, "%s\n", reason);
    return 1;
}

void say(const char* line)
{
    std::fprintf(stdout, "%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Orvanta"_s);
    QCoreApplication::setApplicationName(u"Tessaro"_s);
    const QString request = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (request != u"frames"_s && request != u"record"_s)
        return fail("uso: tessaro_app_probe frames|record");
    // The offscreen platform may have no OpenGL.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    tessaro::LaunchMode mode;
    mode.uiTest = true;
    tessaro::TessaroApp tessaro(mode);
    tessaro.quitOnTerminationSignals();
    if (!tessaro.showMainWindow())
        return fail("la ventana principal no se cargó");
    auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
    if (!window)
        return fail("no hay ventana principal");
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    window->update();
    if (!QTest::qWaitFor([&] { return frames >= 2 || (window->update(), false); }, 20000))
        return fail("la ventana no dibujó dos fotogramas");
    say("frames");
    if (request == u"frames"_s)
        return 0;

    QQuickItem* record = nullptr;
    if (!QTest::qWaitFor([&] { return (record = tessaro::testing::visibleItem(window->contentItem(), u"home.record"_s)); }, 10000))
        return fail("la pantalla de inicio no muestra el botón de grabar");
    QTest::mouseClick(window, Qt::LeftButton, {}, record->mapToScene(record->boundingRect().center()).toPoint());
    if (!QTest::qWaitFor([&] { return tessaro::testing::visibleItem(window->contentItem(), u"root.recordingIndicator"_s) != nullptr; }, 10000))
        return fail("la grabación no empezó");
    say("recording");
    return app.exec();
}
