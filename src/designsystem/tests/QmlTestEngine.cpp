#include "designsystem/tests/QmlTestEngine.h"

#include "designsystem/view/ControlsStyle.h"
#include "designsystem/view/Theme.h"

#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tessaro_DesignSystemPlugin)

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

QMutex recordedMutex;
QStringList recorded;

void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    QMutexLocker lock(&recordedMutex);
    recorded.append(QString::fromLatin1(context.category ? context.category : "default") + u": "_s + message);
}

} // namespace

MessageRecorder::MessageRecorder()
{
    QMutexLocker lock(&recordedMutex);
    recorded.clear();
    m_previous = qInstallMessageHandler(record);
}

MessageRecorder::~MessageRecorder()
{
    qInstallMessageHandler(m_previous);
}

QStringList MessageRecorder::messages() const
{
    QMutexLocker lock(&recordedMutex);
    return recorded;
}

QList<QQuickItem*> visibleItemsNamed(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found.append(child);
        found.append(visibleItemsNamed(child, name));
    }
    return found;
}

QmlTestEngine::QmlTestEngine()
{
    // Once per process: the scene graph refuses a second choice of backend.
    static const bool softwareBackend = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(softwareBackend);
    pinControlsStyle();
    m_engine.addImportPath(u"qrc:/"_s);
    // The static plugin registers its types on the first import of the module.
    QQmlComponent importer(&m_engine);
    importer.setData("import QtQml\nimport Tessaro.DesignSystem\nQtObject {}\n", QUrl());
    std::unique_ptr<QObject>(importer.create());
}

Theme* QmlTestEngine::theme()
{
    const int typeId = qmlTypeId("Tessaro.DesignSystem", 1, 0, "Theme");
    return m_engine.singletonInstance<Theme*>(typeId);
}

std::unique_ptr<QObject> QmlTestEngine::create(const QByteArray& qml)
{
    QQmlComponent component(&m_engine);
    component.setData(qml, QUrl(u"qrc:/tessaro/designsystem/tests/Inline.qml"_s));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        ADD_FAILURE() << component.errorString().toStdString();
    return object;
}

std::unique_ptr<QQuickWindow> QmlTestEngine::show(QObject* item, QSize size)
{
    auto window = std::make_unique<QQuickWindow>();
    window->resize(size);
    auto* quickItem = qobject_cast<QQuickItem*>(item);
    if (quickItem) {
        quickItem->setParentItem(window->contentItem());
        quickItem->setSize(QSizeF(size));
    }
    window->show();
    return window;
}

} // namespace tessaro::testing
