#include "app/internal/QmlModuleCheck.h"

#include "app/internal/AppLogging.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace tessaro {

using namespace Qt::StringLiterals;

QList<QmlModuleRequirement> requiredQmlModules()
{
    return {
        {u"QtQuick"_s, u"qml6-module-qtquick"_s},
        {u"QtQuick.Window"_s, u"qml6-module-qtquick-window"_s},
        {u"QtQuick.Layouts"_s, u"qml6-module-qtquick-layouts"_s},
        {u"QtQuick.Templates"_s, u"qml6-module-qtquick-templates"_s},
        {u"QtQuick.Controls.Basic"_s, u"qml6-module-qtquick-controls"_s},
        {u"QtQuick.Dialogs"_s, u"qml6-module-qtquick-dialogs"_s},
        {u"QtQuick.Dialogs.quickimpl"_s, u"qml6-module-qtquick-dialogs"_s},
        {u"Qt.labs.folderlistmodel"_s, u"qml6-module-qt-labs-folderlistmodel"_s},
    };
}

QList<QmlModuleRequirement> checkQmlModules(QQmlEngine& engine, const QList<QmlModuleRequirement>& modules)
{
    QList<QmlModuleRequirement> missing;
    for (const QmlModuleRequirement& module : modules) {
        QQmlComponent probe(&engine);
        probe.setData(u"import %1\nimport QtQml\nQtObject {}\n"_s.arg(module.uri).toUtf8(), QUrl());
        if (!probe.isError()) {
            std::unique_ptr<QObject>(probe.create());
            continue;
        }
        qCWarning(lcApp, "No se pudo importar el módulo QML %s: instale el paquete de Debian %s (%s)",
                  qPrintable(module.uri), qPrintable(module.debianPackage), qPrintable(probe.errorString().trimmed()));
        missing << module;
    }
    return missing;
}

} // namespace tessaro
