#include "processing/view/QuickProcessingPanelWindow.h"

#include "processing/internal/ProcessingLogging.h"
#include "processing/view/ProcessingPanelController.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace tessaro {

const QString QuickProcessingPanelWindow::frameKey = u"ProcessingPanel"_s;

namespace {

// The panel keeps this distance from the top and right edges of the screen's free area.
constexpr int kScreenMargin = 16;

} // namespace

QuickProcessingPanelWindow::QuickProcessingPanelWindow(QQmlEngine& engine, ProcessingPanelController& controller,
                                                       QSettings& defaults)
    : m_defaults(defaults)
{
    QQmlComponent component(&engine, QUrl(u"qrc:/Tessaro/Processing/qml/ProcessingPanelWindow.qml"_s));
    QObject* made = component.createWithInitialProperties({{u"controller"_s, QVariant::fromValue(&controller)}});
    m_window.reset(qobject_cast<QQuickWindow*>(made));
    if (!m_window) {
        delete made;
        qCWarning(lcProcessing) << "No se pudo crear el panel de procesamiento:" << component.errorString();
        return;
    }
    // Closing the panel only hides it: the next run or "Show panel" brings it back.
    QObject::connect(m_window.get(), &QWindow::xChanged, m_window.get(), [this] { rememberPlace(); });
    QObject::connect(m_window.get(), &QWindow::yChanged, m_window.get(), [this] { rememberPlace(); });
}

QuickProcessingPanelWindow::~QuickProcessingPanelWindow() = default;

bool QuickProcessingPanelWindow::windowSystemPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(u"wayland"_s);
}

void QuickProcessingPanelWindow::orderFront()
{
    if (!m_window)
        return;
    if (!m_placed)
        place();
    // Kept above the others by its flags; never activated, as it does not accept the focus.
    m_window->show();
}

void QuickProcessingPanelWindow::orderOut()
{
    if (m_window)
        m_window->hide();
}

void QuickProcessingPanelWindow::close()
{
    if (m_window && m_window->isVisible())
        m_window->close();
}

bool QuickProcessingPanelWindow::isShown() const
{
    return m_window && m_window->isVisible();
}

void QuickProcessingPanelWindow::place()
{
    m_placed = true;
    if (!windowSystemPlacesWindows())
        return;
    const QVariant saved = m_defaults.value(frameKey);
    if (saved.canConvert<QPoint>() && !saved.isNull()) {
        m_window->setPosition(saved.toPoint());
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        m_window->setPosition(free.right() + 1 - m_window->width() - kScreenMargin, free.top() + kScreenMargin);
    }
}

void QuickProcessingPanelWindow::rememberPlace()
{
    // Only the user's moves count, once the panel has found its first place.
    if (!m_placed || !windowSystemPlacesWindows())
        return;
    m_defaults.setValue(frameKey, m_window->position());
}

} // namespace tessaro
