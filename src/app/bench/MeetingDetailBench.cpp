// Measures the three-hour meeting's detail screen: from the click on its row in the Meetings list
// to the first frame that shows the screen, in the running application drawn offscreen. Runs
// `rounds` times (default 5), going back to the list between rounds, and prints each time and the
// best; the target is under 300 ms.
#include "app/LaunchMode.h"
#include "app/TessaroApp.h"
#include "meetings/testing/FixtureStore.h"
#include "platform/testing/ScreenTesting.h"
#include "store/ModelContainerStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

void click(QQuickWindow& window, QQuickItem* target)
{
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

QQuickItem* shown(QQuickWindow& window, const QString& name, int timeoutMs = 10000)
{
    QQuickItem* found = nullptr;
    (void)QTest::qWaitFor([&] { return (found = tessaro::testing::visibleItem(window.contentItem(), name)) != nullptr; },
                    timeoutMs);
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(name).toLower())));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Orvanta"_s);
    QCoreApplication::setApplicationName(u"Tessaro"_s);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    {
        tessaro::testing::FixtureStore fixture(QFileInfo(tessaro::ModelContainerStore::defaultDatabasePath()).path());
        if (!fixture.isOpen()) {
            std::fprintf(stderr, "no se pudo abrir el almacén: %s\n", qPrintable(fixture.error()));
            return 1;
        }
        fixture.meetings().addThreeHourMeeting();
    }

    tessaro::TessaroApp tessaro(tessaro::LaunchMode{});
    if (!tessaro.showMainWindow())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
    if (!window)
        return 1;
    window->resize(1200, 800);
    QQuickItem* section = shown(*window, u"sidebar.meetings"_s);
    if (!section)
        return 1;
    click(*window, section);

    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        QQuickItem* row = shown(*window, u"meetings.row"_s);
        if (!row) {
            std::fprintf(stderr, "la lista de reuniones no apareció\n");
            return 1;
        }
        QElapsedTimer timer;
        bool detailDrawn = false;
        const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            if (!detailDrawn && tessaro::testing::visibleItem(window->contentItem(), u"meeting.detail"_s))
                detailDrawn = true;
        });
        timer.start();
        click(*window, row);
        if (!QTest::qWaitFor([&] { return detailDrawn; }, 10000)) {
            std::fprintf(stderr, "la pantalla de la reunión no se dibujó\n");
            return 1;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        QObject::disconnect(connection);
        best = std::min(best, ms);
        std::printf("round %d: %.1f ms to the first frame of the detail screen\n", round + 1, ms);
        QQuickItem* back = shown(*window, u"meetings.back"_s);
        if (!back)
            return 1;
        click(*window, back);
    }
    std::printf("best: %.1f ms (target: under 300 ms)\n", best);
    return 0;
}
