#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace tessaro::testing {

/// Collects every warning logged while it lives (debug and info messages aside, and the
/// categories it is told to ignore). One recorder at a time.
class WarningRecorder {
public:
    explicit WarningRecorder(QStringList ignoredCategories = {});
    ~WarningRecorder();
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    /// "category: message" of each warning so far.
    const QStringList& warnings() const { return m_warnings; }
    void clear() { m_warnings.clear(); }

private:
    QStringList m_ignored;
    QStringList m_warnings;
};

/// Chooses Qt Quick's software renderer, once per process (the scene graph refuses a second
/// choice): the offscreen platform may have no OpenGL.
void useSoftwareRendering();

/// A screen made from QML text, shown in its own window.
struct ShownScreen {
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root; ///< destroyed before its window
};

/// Creates `qml` with its required `properties` at `size`, places it in a window of that size and
/// waits until the window is exposed. A screen that does not load fails the test and gives no root.
ShownScreen showScreen(QQmlEngine& engine, const QByteArray& qml, const QUrl& url, QVariantMap properties,
                       QSize size);

/// Where screenshots go: "screenshots" beside the test executable, created on first use.
QString screenshotFolder();

/// The visible items below `root`, walking the visual tree (loaded screens are not QObject children).
QList<QQuickItem*> visibleItems(QQuickItem* root);

/// The first visible item with this name, or null.
QQuickItem* visibleItem(QQuickItem* root, const QString& objectName);

/// The names of the visible items whose name begins with `prefix`.
QStringList visibleNames(QQuickItem* root, const QString& prefix);

/// The items of the visual tree with this name, visible or not, root first.
QList<QQuickItem*> namedItems(QQuickItem* root, const QString& objectName);

/// How many colours a picture shows (sampled every 4 pixels): a blank screen shows one.
int distinctColours(const QImage& image);

} // namespace tessaro::testing
