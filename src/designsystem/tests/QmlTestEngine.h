#pragma once

#include <QQmlEngine>
#include <QStringList>
#include <QtMessageHandler>

#include <memory>

class QQuickItem;
class QQuickWindow;

namespace tessaro {
class Theme;
}

namespace tessaro::testing {

/// Records every warning or error logged while it lives, so that a test can fail on any of them.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    /// Warnings, criticals and fatals logged so far, as "category: text".
    QStringList messages() const;

private:
    QtMessageHandler m_previous;
};

/// Visible items of the visual tree under root with this object name, where repeated delegates live.
QList<QQuickItem*> visibleItemsNamed(QQuickItem* root, const QString& name);

/// A QML engine that finds Tessaro.DesignSystem the way the application does (static plugin, qrc:/),
/// rendering with Qt Quick's software backend because the offscreen platform may have no OpenGL.
class QmlTestEngine
{
public:
    QmlTestEngine();

    QQmlEngine& engine() { return m_engine; }

    /// The module's Theme singleton of this engine.
    Theme* theme();

    /// Creates an object from QML text, or null; the object belongs to the caller.
    std::unique_ptr<QObject> create(const QByteArray& qml);

    /// Puts an item in an offscreen window of the given size, shown and ready to grab.
    std::unique_ptr<QQuickWindow> show(QObject* item, QSize size);

private:
    QQmlEngine m_engine;
};

} // namespace tessaro::testing
