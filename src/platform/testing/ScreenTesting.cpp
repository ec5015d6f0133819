#include "platform/testing/ScreenTesting.h"

#include "designsystem/view/ControlsStyle.h"
#include "designsystem/view/Theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

void prepareScreenTests()
{
    static const bool chosen = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(chosen);
    pinControlsStyle();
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

Theme* designTheme(QQmlEngine& engine)
{
    // The theme is the design system's singleton, made on the module's first import in this engine.
    QQmlComponent importer(&engine);
    importer.setData("import QtQml\nimport Tessaro.DesignSystem\nQtObject {}\n", QUrl());
    std::unique_ptr<QObject>(importer.create());
    auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Tessaro.DesignSystem", 1, 0, "Theme"));
    EXPECT_TRUE(theme) << "the design system's theme is not available";
    return theme;
}

void setAppearance(QQmlEngine& engine, const QString& appearance)
{
    if (Theme* theme = designTheme(engine))
        theme->settings()->setAppearance(appearance);
}

void setReduceMotion(QQmlEngine& engine, bool on)
{
    if (Theme* theme = designTheme(engine))
        theme->settings()->setReduceMotion(on);
}

ShownScreen showInAppWindow(QQmlEngine& engine, const QString& appearance, const QByteArray& qml, const QUrl& url,
                            QVariantMap properties, QSize size)
{
    setAppearance(engine, appearance);
    ShownScreen shown = showScreen(engine, qml, url, std::move(properties), size);
    if (!shown.root)
        return shown;
    QQmlComponent backdrop(&engine);
    backdrop.setData("import QtQuick\nimport Tessaro.DesignSystem\nWindowAurora { anchors.fill: parent }\n",
                     QUrl(u"qrc:/Tessaro/testing/AppWindowBackdrop.qml"_s));
    auto* aurora = qobject_cast<QQuickItem*>(backdrop.createWithInitialProperties(
        {{u"parent"_s, QVariant::fromValue(shown.window->contentItem())}}));
    EXPECT_TRUE(aurora) << backdrop.errorString().toStdString();
    if (aurora) {
        // Owned by the window's content item, and drawn below the screen.
        aurora->setParent(shown.window->contentItem());
        aurora->stackBefore(shown.root.get());
    }
    return shown;
}

QImage grabWhenStill(QQuickWindow& window, const QQuickItem* watched, int timeoutMs)
{
    // Still means unchanged over several animation frames, not merely between two of them.
    constexpr qint64 stillForMs = 200;
    const auto area = [&](const QImage& image) {
        if (!watched || image.isNull())
            return image;
        const QRectF bounds = watched->mapRectToScene(QRectF(0, 0, watched->width(), watched->height()));
        const qreal ratio = image.devicePixelRatio();
        return image.copy(QRectF(bounds.topLeft() * ratio, bounds.size() * ratio).toAlignedRect());
    };
    QImage grabbed = window.grabWindow();
    QImage previous = area(grabbed);
    QElapsedTimer unchanged;
    unchanged.start();
    const bool settled = QTest::qWaitFor(
        [&] {
            grabbed = window.grabWindow();
            QImage next = area(grabbed);
            if (next.isNull() || next != previous) {
                previous = std::move(next);
                unchanged.restart();
            }
            return unchanged.elapsed() >= stillForMs;
        },
        timeoutMs);
    EXPECT_TRUE(settled) << "the window still moves after " << timeoutMs << " ms";
    return settled ? grabbed : QImage();
}

void keepScreenshot(const QImage& image, const QString& fileName, int minimumColours)
{
    ASSERT_FALSE(image.isNull()) << fileName.toStdString();
    EXPECT_GT(distinctColours(image), minimumColours) << fileName.toStdString() << " dibuja muy poco";
    const QString file = QDir(screenshotFolder()).filePath(fileName);
    EXPECT_TRUE(image.save(file)) << file.toStdString();
}

QQuickItem* overlayItem(QQuickWindow& window)
{
    for (QQuickItem* child : window.contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay"))
            return child;
    }
    return nullptr;
}

bool openPopup(QObject* popup, QQuickWindow& window)
{
    if (!popup)
        return false;
    // Qt's own dialogs look for their window when they are created, which a screen placed in its
    // window afterwards (showScreen) does not have yet.
    if (popup->metaObject()->indexOfProperty("parentWindow") >= 0 && !popup->property("parentWindow").value<QWindow*>())
        popup->setProperty("parentWindow", QVariant::fromValue<QWindow*>(&window));
    return QMetaObject::invokeMethod(popup, "open") && waitUntilShown(popup);
}

bool waitUntilShown(QObject* popup)
{
    if (!popup)
        return false;
    // Popups say "opened" once their entrance has ended; Qt's dialogs only "visible".
    const char* shown = popup->metaObject()->indexOfProperty("opened") >= 0 ? "opened" : "visible";
    if (!QTest::qWaitFor([&] { return popup->property(shown).toBool(); }, 3000))
        return false;
    QTest::qWait(250); // the entrance of what a dialog shows inside
    return true;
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

namespace {

double relativeLuminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

bool showsText(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// Where the item can be seen: its own rectangle cut by every clipping ancestor (a list's hidden rows).
QRect shownArea(const QQuickItem* item)
{
    QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip())
            area &= ancestor->mapRectToScene(QRectF(0, 0, ancestor->width(), ancestor->height()));
    }
    return area.toAlignedRect();
}

double effectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

TextContrast measure(const QImage& image, QQuickItem* item, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    TextContrast contrast{item->property("text").toString(), area, QColor(background), QColor(background), 1};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrastRatio(QColor(it.key()), contrast.background);
        if (ratio > contrast.ratio) {
            contrast.ratio = ratio;
            contrast.ink = QColor(it.key());
        }
    }
    return contrast;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QList<TextContrast> textContrasts(const QImage& image, QQuickItem* root)
{
    QList<TextContrast> contrasts;
    QList<QQuickItem*> items = visibleItems(root);
    items.prepend(root);
    for (QQuickItem* item : items) {
        if (!showsText(item) || !item->isVisible() || !item->isEnabled() || effectiveOpacity(item) < 0.01
            || item->property("text").toString().trimmed().isEmpty())
            continue;
        const QRect area = shownArea(item).intersected(image.rect());
        // A row scrolled out of a list, or no more than a sliver of it, shows no text to read.
        if (area.width() < 4 || area.height() < 8)
            continue;
        contrasts << measure(image, item, area);
    }
    return contrasts;
}

QString lowContrastReport(const QList<TextContrast>& contrasts, double minimum)
{
    QStringList lines;
    for (const TextContrast& contrast : contrasts) {
        if (contrast.ratio < minimum) {
            lines << u"«%1»: %2 (%3 sobre %4)"_s.arg(contrast.text.left(60))
                         .arg(contrast.ratio, 0, 'f', 2)
                         .arg(contrast.ink.name(), contrast.background.name());
        }
    }
    return lines.join(u'\n');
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
