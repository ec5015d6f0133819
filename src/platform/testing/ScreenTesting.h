#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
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

namespace tessaro {
class Theme;
}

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

/// Prepares the process for screens, once, before any engine loads QML: Qt Quick's software renderer
/// (the offscreen platform may have no OpenGL; the scene graph refuses a second choice) and the
/// application's pinned Qt Quick Controls style, so that tests draw controls as the application does.
void prepareScreenTests();

/// A screen made from QML text, shown in its own window.
struct ShownScreen {
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root; ///< destroyed before its window
};

/// Creates `qml` with its required `properties` at `size`, places it in a window of that size and
/// waits until the window is exposed. A screen that does not load fails the test and gives no root.
ShownScreen showScreen(QQmlEngine& engine, const QByteArray& qml, const QUrl& url, QVariantMap properties,
                       QSize size);

/// The design system's theme of `engine`, made on the module's first import as the views make it;
/// null (and a failed test) when the design system is not there.
Theme* designTheme(QQmlEngine& engine);

/// Puts the design system's theme of `engine` in an appearance: "light", "dark" or "system".
void setAppearance(QQmlEngine& engine, const QString& appearance);

/// Turns reduced motion of the design system's theme of `engine` on or off: transitions take their
/// reduced form and the window's aurora stands still, so a screenshot shows where motion ends.
void setReduceMotion(QQmlEngine& engine, bool on);

/// Shows a screen as the application's window draws it: the theme of `engine` in `appearance`, the
/// window's aurora behind, and the screen made from `qml` (as `showScreen` does) filling the window.
ShownScreen showInAppWindow(QQmlEngine& engine, const QString& appearance, const QByteArray& qml, const QUrl& url,
                            QVariantMap properties, QSize size);

/// Grabs the window once the area of `watched` (the whole window without one) stands still over
/// several frames, so the transitions there have ended; spinners elsewhere may keep turning.
/// A null image (and a failed test) when it still moves after `timeoutMs`.
QImage grabWhenStill(QQuickWindow& window, const QQuickItem* watched = nullptr, int timeoutMs = 5000);

/// Saves a screenshot as `fileName` in the screenshot folder, after checking it is a whole drawing
/// (more than `minimumColours` colours) rather than a blank or half-drawn window.
void keepScreenshot(const QImage& image, const QString& fileName, int minimumColours = 100);

/// The window's overlay item, where popups, menus and Qt's own dialogs are shown.
QQuickItem* overlayItem(QQuickWindow& window);

/// Opens a popup, menu or dialog (by its `open()`) over `window` and waits until it is shown and its
/// entrance has ended. False when it did not open.
bool openPopup(QObject* popup, QQuickWindow& window);

/// Waits until a popup, menu or dialog opened some other way is shown and its entrance has ended.
bool waitUntilShown(QObject* popup);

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

/// The contrast ratio of two opaque colours as WCAG 2 defines it: 1 for the same colour, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

/// How one piece of text reads in a picture of its window.
struct TextContrast {
    QString text;      ///< what the item shows
    QRect area;        ///< where it is drawn, in the picture
    QColor background; ///< the colour most of its area shows
    QColor ink;        ///< the drawn pixel that stands out most from that background
    double ratio = 1;  ///< contrast of the ink against the background
};

/// Measures, in `image` (a grab of root's window), every visible, enabled, non-empty text item below
/// `root` (Text, TextInput, TextEdit, placeholders included): the colours come from the drawn pixels,
/// so a text readable in its own colour but drawn on a surface of nearly the same colour fails.
QList<TextContrast> textContrasts(const QImage& image, QQuickItem* root);

/// The measured texts under `minimum`, one per line as "«text»: ratio (ink on background)"; empty when all read.
QString lowContrastReport(const QList<TextContrast>& contrasts, double minimum = 4.5);

} // namespace tessaro::testing
