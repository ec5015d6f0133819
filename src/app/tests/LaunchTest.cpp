#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(Launch_Mcp, SaysInOneLineThatItIsNotAvailableAndExitsWithStatusOne)
{
    const Outcome run = runTessaro({u"--mcp"_s});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(u"not available"_s)) << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
}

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

TEST(Launch_Persistence, StopsWithTheFatalMessageWhenTheStoreCannotOpen)
{
    // Given a data folder where no store can be created
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // When the application starts
    QProcess process;
    startOverABlockedStore(process, {}, folder);
    ASSERT_TRUE(process.waitForFinished(10000));

    // Then it stops with the persistence message
    EXPECT_TRUE(process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0);
    EXPECT_TRUE(process.readAllStandardError().contains("No se pudo inicializar la persistencia: "));
}

TEST(Launch_CommandLine, UiTestsAndQtOptionsStartTheApplication)
{
    // Given a data folder where no store can be created, so that a started application stops
    // at once with the persistence message
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // When the application is started with the UI-test switch and Qt's own options
    QProcess process;
    startOverABlockedStore(process, {u"-uitest"_s, u"-platform"_s, u"offscreen"_s, u"-reverse"_s}, folder);
    ASSERT_TRUE(process.waitForFinished(10000));

    // Then it got as far as opening the store: none of them was taken for a misuse
    const QByteArray error = process.readAllStandardError();
    EXPECT_FALSE(error.contains("Usage:")) << error.toStdString();
    EXPECT_TRUE(error.contains("No se pudo inicializar la persistencia: ")) << error.toStdString();
}

} // namespace
