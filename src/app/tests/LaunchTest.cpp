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

TEST(Launch_Mcp, ReadsItsInputToTheEndAndExitsCleanly)
{
    QProcess process;
    startTessaro(process, {u"--mcp"_s}, QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(process.waitForStarted());
    process.write("{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"initialize\"}\n");
    process.closeWriteChannel();

    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(Launch_Persistence, StopsWithTheFatalMessageWhenTheStoreCannotOpen)
{
    // Given a data folder that is a file, so no store can be created below it
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile blocker(folder.filePath(u"data"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_HOME"_s, blocker.fileName());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);

    // When the application starts
    QProcess process;
    startTessaro(process, {}, environment);
    ASSERT_TRUE(process.waitForFinished(10000));

    // Then it stops with the persistence message
    EXPECT_TRUE(process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0);
    EXPECT_TRUE(process.readAllStandardError().contains("No se pudo inicializar la persistencia: "));
}

} // namespace
