#include "app/internal/QmlModuleCheck.h"
#include "platform/testing/ScreenTesting.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(QmlModuleCheck, EveryModuleTheApplicationNeedsImports)
{
    // Given the system's QML modules as this machine has them installed
    testing::WarningRecorder warnings;
    QQmlEngine engine;

    // When the start-up check imports each one the application needs
    const auto missing = checkQmlModules(engine, requiredQmlModules());

    // Then none is missing and nothing is logged
    QStringList names;
    for (const auto& module : missing)
        names << module.uri + u" ("_s + module.debianPackage + u')';
    EXPECT_TRUE(missing.isEmpty()) << names.join(u", "_s).toStdString();
    EXPECT_TRUE(warnings.warnings().isEmpty()) << warnings.warnings().join(u"\n"_s).toStdString();
}

TEST(QmlModuleCheck, MissingModuleIsLoggedWithThePackageToInstall)
{
    // Given a module no package of this machine installs, beside one that is there
    testing::WarningRecorder warnings;
    QQmlEngine engine;
    const QList<QmlModuleRequirement> modules{{u"QtQuick"_s, u"qml6-module-qtquick"_s},
                                              {u"Tessaro.NotInstalled"_s, u"qml6-module-tessaro-notinstalled"_s}};

    // When the start-up check runs
    const auto missing = checkQmlModules(engine, modules);

    // Then only the missing one is reported, in the application's category, naming its package
    ASSERT_EQ(missing.size(), 1);
    EXPECT_EQ(missing.first().uri, u"Tessaro.NotInstalled"_s);
    ASSERT_EQ(warnings.warnings().size(), 1) << warnings.warnings().join(u"\n"_s).toStdString();
    const QString logged = warnings.warnings().first();
    EXPECT_TRUE(logged.startsWith(u"com.orvanta.tessaro.App: "_s)) << logged.toStdString();
    EXPECT_TRUE(logged.contains(u"Tessaro.NotInstalled"_s)) << logged.toStdString();
    EXPECT_TRUE(logged.contains(u"instale el paquete de Debian qml6-module-tessaro-notinstalled"_s)) << logged.toStdString();
}

} // namespace
} // namespace tessaro
