#include "platform/PluralForms.h"
#include "platform/testing/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir>& rootFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

void pointXdgFoldersAt(const QString& root)
{
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString path = root + QLatin1Char('/') + QString::fromLatin1(name).toLower();
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ::setenv(name, QFile::encodeName(path).constData(), 1);
    }
}

} // namespace

QString tessaro::testing::testRootFolder()
{
    return rootFolder()->path();
}

int main(int argc, char** argv)
{
    // Before any Qt object exists, so that QStandardPaths never sees the user's own folders.
    rootFolder() = std::make_unique<QTemporaryDir>();
    if (!rootFolder()->isValid())
        return 2;
    pointXdgFoldersAt(rootFolder()->path());
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Every store a test opens compares all it loaded at each save, so that a change that
    // bypasses the store's tracking fails the test.
    ::setenv("TESSARO_STORE_CHECKS_TRACKING", "1", 1);

    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanta"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
    // The application's texts read as they do for the user.
    if (!tessaro::installPluralForms())
        return 2;

    ::testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    rootFolder().reset();
    return result;
}
