#pragma once

#include <QList>
#include <QString>

class QQmlEngine;

namespace tessaro {

/// A QML module the application loads from the system, and the Debian package that installs it.
struct QmlModuleRequirement {
    QString uri;
    QString debianPackage;
};

/// The system's QML modules the application needs: those its screens import, and those Qt's own
/// dialogs load only when they open (the file and folder dialogs list folders with Qt.labs.folderlistmodel),
/// which a missing package would otherwise break only then.
QList<QmlModuleRequirement> requiredQmlModules();

/// Imports each module in `engine` and logs, for each one that fails, the module and the Debian package
/// to install. Returns the modules that failed.
QList<QmlModuleRequirement> checkQmlModules(QQmlEngine& engine, const QList<QmlModuleRequirement>& modules);

} // namespace tessaro
