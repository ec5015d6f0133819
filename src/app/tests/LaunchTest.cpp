#include "store/FileStore.h"
#include "store/ModelContainerStore.h"
#include "store/tests/doubles/LibraryDamage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;

void startTessaro(QProcess& process, const QStringList& arguments, const QProcessEnvironment& environment)
{
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSARO_EXECUTABLE), arguments);
}

/// What one finished run of the program printed and returned.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome runTessaro(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // None of these runs may need a display: they all end before the application starts.
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    startTessaro(process, arguments, environment);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(Launch_CommandLine, HelpAndVersionPrintAndExit)
{
    struct Case {
        const char* name;
        QStringList arguments;
        QString begins;
    };
    const Case cases[] = {
        {"help", {u"--help"_s}, u"Usage: tessaro"_s},
        {"short help", {u"-h"_s}, u"Usage: tessaro"_s},
        {"version", {u"--version"_s}, u"Velmora "_s + QStringLiteral(TESSARO_VERSION)},
        {"short version", {u"-v"_s}, u"Velmora "_s + QStringLiteral(TESSARO_VERSION)},
    };
    for (const Case& c : cases) {
        const Outcome run = runTessaro(c.arguments);

        EXPECT_EQ(run.exitCode, 0) << c.name;
        EXPECT_TRUE(run.out.startsWith(c.begins)) << c.name << ": " << run.out.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << c.name << ": " << run.err.toStdString();
    }
    EXPECT_EQ(runTessaro({u"--version"_s}).out.count(u'\n'), 1);
}

TEST(Launch_CommandLine, UnknownOptionPrintsTheUsageToStandardErrorWithStatusTwo)
{
    const Outcome run = runTessaro({u"--frobnicate"_s});

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.startsWith(u"tessaro: unknown option \"--frobnicate\"\n"_s)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"Usage: tessaro"_s)) << run.err.toStdString();
}

TEST(Launch_Mcp, ServesOneLinePerRequestWithoutADisplayAndExitsWithStatusZeroWhenInputCloses)
{
    // Given the program started for MCP, without any display
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    startTessaro(process, {u"--mcp"_s}, environment);

    // When a client pings it and closes its input
    process.write(R"({"jsonrpc":"2.0","id":1,"method":"ping"})" "\n");
    process.closeWriteChannel();

    // Then the answer is the one line on standard output and the process ends with status 0
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray(R"({"id":1,"jsonrpc":"2.0","result":{}})" "\n"));
}

/// The developer message a launch logs when its library cannot be opened.
constexpr const char* kLibraryNotOpened = "No se pudo inicializar la persistencia: ";

void startOverABlockedStore(QProcess& process, const QStringList& arguments, const QTemporaryDir& folder)
{
    // A data folder that is a file, so no store can be created below it
    QFile blocker(folder.filePath(u"data"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_HOME"_s, blocker.fileName());
    environment.insert(u"XDG_CONFIG_HOME"_s, folder.filePath(u"config"_s));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    startTessaro(process, arguments, environment);
}

/// Collects the process's standard error until it holds `text`; false when the process ended or
/// 20 s went by first.
bool waitForError(QProcess& process, QByteArray& collected, const QByteArray& text)
{
    return QTest::qWaitFor(
        [&] {
            collected += process.readAllStandardError();
            return collected.contains(text) || process.state() == QProcess::NotRunning;
        },
        20000)
        && collected.contains(text);
}

/// Ends a process this test started and waits for it.
void stop(QProcess& process)
{
    process.kill();
    process.waitForFinished(10000);
}

TEST(Launch_Persistence, ShowsTheErrorWindowInsteadOfStoppingWhenTheStoreCannotOpen)
{
    // Given a data folder where no store can be created
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // When the application starts
    QProcess process;
    startOverABlockedStore(process, {}, folder);

    // Then it logs why and stays up, its error window waiting for the user
    QByteArray error;
    EXPECT_TRUE(waitForError(process, error, kLibraryNotOpened)) << error.toStdString();
    EXPECT_FALSE(process.waitForFinished(2000)) << "exited with " << process.exitCode() << ": " << error.toStdString();

    // And a logout (SIGTERM) still closes it
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    stop(process);
}

TEST(Launch_CommandLine, UiTestsAndQtOptionsStartTheApplication)
{
    // Given a data folder where no store can be created, so that a started application says so at
    // once in its log
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // When the application is started with the UI-test switch and Qt's own options
    QProcess process;
    startOverABlockedStore(process, {u"-uitest"_s, u"-platform"_s, u"offscreen"_s, u"-reverse"_s}, folder);

    // Then it got as far as opening the store: none of them was taken for a misuse
    QByteArray error;
    EXPECT_TRUE(waitForError(process, error, kLibraryNotOpened)) << error.toStdString();
    EXPECT_FALSE(error.contains("Usage:")) << error.toStdString();
    stop(process);
}

/// Makes `path` and everything below it belong to `user` (the unprivileged user the application
/// runs as when the tests run as root).
void giveTo(const QString& path, uid_t user, gid_t group)
{
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), user, group), 0) << path.toStdString();
    for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isDir())
            giveTo(entry.filePath(), user, group);
        else
            ASSERT_EQ(::chown(QFile::encodeName(entry.filePath()).constData(), user, group), 0);
    }
}

TEST(Launch_Persistence, ReadOnlyDataFolderShowsTheErrorWindowAndLeavesTheLibraryAsItWas)
{
    // Given a library in a data folder its user can only read (as root, the application runs as
    // "nobody", since root may write anywhere)
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const bool asRoot = ::getuid() == 0;
    const uid_t user = asRoot ? 65534 : ::getuid();
    const gid_t group = asRoot ? 65534 : ::getgid();
    const QString appData = folder.filePath(u"data/Orvanta/Tessaro"_s);
    const QString library = appData + u"/default.store"_s;
    {
        auto files = tessaro::FileStore::create(appData).value();
        auto store = tessaro::ModelContainerStore::open(files, {false, false, library}).value();
        tessaro::testing::addMeetingsWithTracks(*store, 3);
    }
    const QByteArray before = tessaro::testing::fileChecksum(library);
    for (const QString& writable : {u"config"_s, u"cache"_s, u"runtime"_s}) {
        ASSERT_TRUE(QDir().mkpath(folder.filePath(writable)));
        ::chmod(QFile::encodeName(folder.filePath(writable)).constData(), 0700);
        giveTo(folder.filePath(writable), user, group);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    if (!asRoot) {
        ASSERT_EQ(::chmod(QFile::encodeName(appData).constData(), 0555), 0);
    }
    const auto writableAgain = qScopeGuard([&] { ::chmod(QFile::encodeName(appData).constData(), 0755); });

    // When the application starts
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_HOME"_s, folder.filePath(u"data"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, folder.filePath(u"config"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, folder.filePath(u"cache"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, folder.filePath(u"runtime"_s));
    environment.insert(u"HOME"_s, folder.filePath(u"config"_s));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(environment);
    if (asRoot) {
        process.start(u"setpriv"_s, {u"--reuid=%1"_s.arg(user), u"--regid=%1"_s.arg(group), u"--clear-groups"_s,
                                     QStringLiteral(TESSARO_EXECUTABLE)});
    } else {
        process.start(QStringLiteral(TESSARO_EXECUTABLE), {});
    }

    // Then it says the folder cannot be written to and stays up, its error window waiting for the user
    QByteArray error;
    EXPECT_TRUE(waitForError(process, error, kLibraryNotOpened)) << error.toStdString();
    EXPECT_TRUE(error.contains("can't be written to")) << error.toStdString();
    EXPECT_FALSE(process.waitForFinished(2000)) << "exited with " << process.exitCode() << ": " << error.toStdString();
    stop(process);

    // And not one byte of the library changed
    EXPECT_EQ(tessaro::testing::fileChecksum(library), before);
}

} // namespace
