// Measures start-up: from the moment the process started to the main window's first frame,
// with a library of meetings. Run it as `bench_startup <folder> [meetings]`: the first run in an
// empty folder fills a library there (default 1000 meetings); every run then starts the
// application over that folder, prints the time to the first frame and quits.
#include "app/LaunchMode.h"
#include "app/TessaroApp.h"
#include "store/ModelContainerStore.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Milliseconds since this process was started, from the kernel's own record of the start.
double millisecondsSinceProcessStart()
{
    QFile stat(u"/proc/self/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

void fillLibrary(int count)
{
    auto files = tessaro::FileStore::create().value();
    auto store = tessaro::ModelContainerStore::open(files, {}).value();
    const QDateTime start(QDate(2025, 1, 6), QTime(9, 0), Qt::UTC);
    for (int n = 0; n < count; ++n) {
        const QDateTime at = start.addSecs(qint64(n) * 5400);
        auto meeting = std::make_shared<tessaro::Meeting>(
            QUuid::createUuid(), u"Weekly sync %1"_s.arg(n + 1), at, at.addSecs(2700), tessaro::MeetingMode::videoCall,
            tessaro::MeetingStatus::ready, std::nullopt, u"en"_s, std::nullopt, false);
        for (int i = 0; i < 50; ++i) {
            meeting->segmentsStorage.append(std::make_shared<tessaro::TranscriptSegment>(
                QUuid::createUuid(), u"Phrase %1 of the meeting."_s.arg(i), i * 10.0, i * 10.0 + 9,
                tessaro::Speaker::unknown, 0, false));
        }
        store->context().insert(meeting);
        (void)store->save();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_startup <carpeta> [reuniones]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + u"/data"_s));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + u"/config"_s));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder + u"/cache"_s));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Orvanta"_s);
    QCoreApplication::setApplicationName(u"Tessaro"_s);

    if (!QFile::exists(tessaro::ModelContainerStore::defaultDatabasePath())) {
        const int count = argc > 2 ? std::atoi(argv[2]) : 1000;
        fillLibrary(count);
        std::printf("library: %d meetings in %s\n", count, qPrintable(folder));
        return 0;
    }

    tessaro::TessaroApp tessaro(tessaro::LaunchMode{});
    if (!tessaro.showMainWindow())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        std::printf("first frame: %.1f ms after process start\n", millisecondsSinceProcessStart());
        QCoreApplication::quit();
    }, Qt::SingleShotConnection);
    return app.exec();
}
