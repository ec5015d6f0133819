#include "ai/tests/GoldenFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace tessaro::testing {

using namespace Qt::StringLiterals;

namespace {

QString goldenPath(const QString& name)
{
    return QStringLiteral(TESSARO_AI_TEST_DATA) + u"/golden/"_s + name;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString unifiedDiff(const QString& goldenFile, const QByteArray& actual)
{
    QTemporaryDir folder;
    const QString actualFile = folder.filePath(u"actual"_s);
    if (!writeFile(actualFile, actual))
        return u"(could not write the actual text for diff)"_s;
    QProcess diff;
    diff.start(u"diff"_s, {u"-u"_s, goldenFile, actualFile});
    diff.waitForFinished();
    return QString::fromUtf8(diff.readAllStandardOutput());
}

} // namespace

::testing::AssertionResult matchesGoldenFile(const QString& name, const QString& actual)
{
    return matchesGoldenFileAt(goldenPath(name), actual);
}

::testing::AssertionResult matchesGoldenFileAt(const QString& path, const QString& actual)
{
    const QByteArray bytes = actual.toUtf8();
    if (qEnvironmentVariableIntValue("TESSARO_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!writeFile(path, bytes))
            return ::testing::AssertionFailure() << "could not write " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no golden file " << path.toStdString();
    if (file.readAll() == bytes)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differs from " << path.toStdString() << ":\n"
                                         << unifiedDiff(path, bytes).toStdString();
}

} // namespace tessaro::testing
