// Starts the application as its user would, opens the record screen from the sidebar and writes the
// picture of the microphone drop-down to the file named by the first argument. The controls style test
// runs it in fresh processes: the style Qt picks is decided once per process.
#include "app/LaunchMode.h"
#include "app/TessaroApp.h"
#include "platform/testing/ScreenTesting.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int fail(const char* reason)
{
    std::fprintf(stderr, "%s\n", reason);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Orvanta"_s);
    QCoreApplication::setApplicationName(u"Tessaro"_s);
    if (argc < 2)
        return fail("uso: tessaro_record_screen_probe <imagen.png>");
    // The offscreen platform may have no OpenGL; the renderer does not choose the controls' style.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    tessaro::LaunchMode mode;
    mode.uiTest = true;
    tessaro::TessaroApp tessaro(mode);
    if (!tessaro.showMainWindow())
        return fail("la ventana principal no se cargó");
    auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return fail("la ventana principal no se mostró");

    QQuickItem* section = tessaro::testing::visibleItem(window->contentItem(), u"sidebar.record"_s);
    if (!section)
        return fail("no hay sección de grabación en la barra lateral");
    QTest::mouseClick(window, Qt::LeftButton, {}, section->mapToScene(section->boundingRect().center()).toPoint());
    QQuickItem* picker = nullptr;
    if (!QTest::qWaitFor([&] { return (picker = tessaro::testing::visibleItem(window->contentItem(), u"record.microphone"_s)); }, 5000))
        return fail("la pantalla de grabación no muestra el selector de micrófono");
    // The screen's entrance has ended when two grabs a quarter of a second apart agree.
    QImage last;
    QImage next = window->grabWindow();
    for (int tries = 0; tries < 20 && next != last; ++tries) {
        last = next;
        QTest::qWait(250);
        next = window->grabWindow();
    }
    const QRect area = picker->mapRectToScene(picker->boundingRect()).toAlignedRect().adjusted(-4, -4, 4, 4);
    if (!next.copy(area).save(QString::fromLocal8Bit(argv[1])))
        return fail("no se pudo guardar la imagen");
    return 0;
}
