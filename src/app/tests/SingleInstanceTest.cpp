#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(SingleInstance, SecondClaimHandsItsArgumentsToTheFirst)
{
    QTemporaryDir folder;
    const QString library = folder.filePath(u"default.store"_s);
    SingleInstance first(library);
    SingleInstance second(library);
    SingleInstance otherLibrary(folder.filePath(u"other.store"_s));
    QSignalSpy activated(&first, &SingleInstance::activated);

    ASSERT_TRUE(first.claim({u"tessaro"_s}));
    EXPECT_FALSE(second.claim({u"tessaro"_s, u"--from-second"_s}));
    EXPECT_TRUE(otherLibrary.claim({u"tessaro"_s})) << "each library has its own writer";

    ASSERT_TRUE(activated.wait(5000));
    EXPECT_EQ(activated.at(0).at(0).toStringList(), (QStringList{u"tessaro"_s, u"--from-second"_s}));
}

TEST(SingleInstance, NamesDependOnTheLibraryOnly)
{
    EXPECT_EQ(SingleInstance::serverName(u"default.store"_s),
              SingleInstance::serverName(QDir::current().filePath(u"default.store"_s)));
    EXPECT_NE(SingleInstance::serverName(u"/tmp/a/default.store"_s),
              SingleInstance::serverName(u"/tmp/b/default.store"_s));
}

/// Two launches of the application on one temporary library.
TEST(SingleInstance_Launch, SecondLaunchExitsAndTheFirstComesToTheFront)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString path = home.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QString::fromLatin1(name), path);
    }
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    const QString name =
        SingleInstance::serverName(environment.value(u"XDG_DATA_HOME"_s) + u"/Orvanta/Tessaro/default.store"_s);

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(TESSARO_EXECUTABLE), {});
    ASSERT_TRUE(first.waitForStarted());
    const bool listening = QTest::qWaitFor(
        [&] {
            QLocalSocket probe;
            probe.connectToServer(name);
            return probe.waitForConnected(100) || first.state() == QProcess::NotRunning;
        },
        60000);
    ASSERT_TRUE(listening && first.state() == QProcess::Running) << first.readAllStandardError().toStdString();

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(TESSARO_EXECUTABLE), {});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    QByteArray firstLog;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            firstLog += first.readAllStandardError();
            return firstLog.contains("Ventana principal al frente");
        },
        20000))
        << firstLog.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    if (!first.waitForFinished(10000))
        first.kill();
}

} // namespace
} // namespace tessaro
