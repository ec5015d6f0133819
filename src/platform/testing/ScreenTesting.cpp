#include "platform/testing/ScreenTesting.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace tessaro::testing {

using namespace Qt::StringLiterals;

namespace {

WarningRecorder* g_recorder = nullptr;
QtMessageHandler g_previousHandler = nullptr;

} // namespace

WarningRecorder::WarningRecorder(QStringList ignoredCategories)
    : m_ignored(std::move(ignoredCategories))
{
    Q_ASSERT(!g_recorder);
    g_recorder = this;
    g_previousHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                                  const QString& message) {
        const QString category = QString::fromLatin1(context.category ? context.category : "default");
        if (type == QtDebugMsg || type == QtInfoMsg || g_recorder->m_ignored.contains(category))
            return;
        g_recorder->m_warnings << category + u": "_s + message;
    });
}

WarningRecorder::~WarningRecorder()
{
    qInstallMessageHandler(g_previousHandler);
    g_recorder = nullptr;
}

void useSoftwareRendering()
{
    static const bool chosen = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(chosen);
}

ShownScreen showScreen(QQmlEngine& engine, const QByteArray& qml, const QUrl& url, QVariantMap properties,
                       QSize size)
{
    ShownScreen shown;
    QQmlComponent component(&engine);
    component.setData(qml, url);
    // Qt 6.4 crashes when a component that failed to compile is given initial properties.
    EXPECT_FALSE(component.isError()) << component.errorString().toStdString();
    if (component.isError())
        return shown;
    properties.insert(u"width"_s, size.width());
    properties.insert(u"height"_s, size.height());
    shown.root.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    EXPECT_TRUE(shown.root) << component.errorString().toStdString();
    if (!shown.root)
        return shown;
    shown.window = std::make_unique<QQuickWindow>();
    shown.window->resize(size);
    shown.root->setParentItem(shown.window->contentItem());
    shown.window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.window.get()));
    return shown;
}

QString screenshotFolder()
{
    static const QString folder = [] {
        const QString path = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
        QDir().mkpath(path);
        std::cout << "Capturas de pantalla en " << path.toStdString() << std::endl;
        return path;
    }();
    return folder;
}

QList<QQuickItem*> visibleItems(QQuickItem* root)
{
    QList<QQuickItem*> items;
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        items << child << visibleItems(child);
    }
    return items;
}

QQuickItem* visibleItem(QQuickItem* root, const QString& objectName)
{
    for (QQuickItem* candidate : visibleItems(root)) {
        if (candidate->objectName() == objectName)
            return candidate;
    }
    return nullptr;
}

QStringList visibleNames(QQuickItem* root, const QString& prefix)
{
    QStringList names;
    if (root->isVisible() && root->objectName().startsWith(prefix))
        names << root->objectName();
    for (const QQuickItem* candidate : visibleItems(root)) {
        if (candidate->objectName().startsWith(prefix))
            names << candidate->objectName();
    }
    return names;
}

QList<QQuickItem*> namedItems(QQuickItem* root, const QString& objectName)
{
    QList<QQuickItem*> found;
    if (root->objectName() == objectName)
        found << root;
    for (QQuickItem* child : root->childItems())
        found << namedItems(child, objectName);
    return found;
}

int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

} // namespace tessaro::testing
