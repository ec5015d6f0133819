#include "processing/view/ProcessingTrayIcon.h"

#include "processing/internal/ProcessingLogging.h"
#include "processing/view/ProcessingMenuBarLabel.h"
#include "processing/view/ProcessingPanelController.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSystemTrayIcon>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

// The sizes tray hosts ask for; each is drawn on its own so the ring stays sharp.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48};

QIcon ringIcon(double fraction)
{
    // Drawn in the desktop's text colour, which reads on the panel the tray sits in.
    const QColor ink = QGuiApplication::palette().color(QPalette::WindowText);
    QIcon icon;
    for (int size : kIconSizes)
        icon.addPixmap(QPixmap::fromImage(ProcessingMenuBarLabel::image(fraction, size, ink)));
    return icon;
}

} // namespace

ProcessingTrayIcon::ProcessingTrayIcon(QQmlEngine& engine, ProcessingPanelController& controller, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_controller(controller)
    , m_icon(std::make_unique<QSystemTrayIcon>())
{
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            togglePopup();
    });
    connect(&m_controller, &ProcessingPanelController::sessionChanged, this, &ProcessingTrayIcon::refresh);
    m_controller.setTrayIconShowsMeetings(true);
    refresh();
}

ProcessingTrayIcon::~ProcessingTrayIcon()
{
    m_controller.setTrayIconShowsMeetings(false);
}

bool ProcessingTrayIcon::available()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && QSystemTrayIcon::isSystemTrayAvailable();
}

void ProcessingTrayIcon::togglePopup()
{
    if (m_popup && m_popup->isVisible()) {
        m_popup->hide();
        return;
    }
    if (!m_popup) {
        QQmlComponent component(&m_engine, QUrl(u"qrc:/Tessaro/Processing/qml/ProcessingTrayPopup.qml"_s));
        QObject* made =
            component.createWithInitialProperties({{u"controller"_s, QVariant::fromValue(&m_controller)}});
        m_popup.reset(qobject_cast<QQuickWindow*>(made));
        if (!m_popup) {
            delete made;
            qCWarning(lcProcessing) << "No se pudo crear la ventana del icono de bandeja:"
                                         << component.errorString();
            return;
        }
    }
    placePopup();
    m_popup->show();
    m_popup->requestActivate();
}

void ProcessingTrayIcon::refresh()
{
    const bool tracking = m_controller.hasMeetings();
    if (tracking) {
        const double fraction = m_controller.overallFraction();
        m_icon->setIcon(ringIcon(fraction));
        m_icon->setToolTip(ProcessingMenuBarLabel::accessibleText(fraction));
    } else if (m_popup) {
        m_popup->hide();
    }
    m_icon->setVisible(tracking);
}

void ProcessingTrayIcon::placePopup()
{
    // Beside the icon when the tray host says where it is, else where the click happened.
    const QRect iconArea = m_icon->geometry();
    const QPoint anchor = iconArea.isValid() ? iconArea.center() : QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(anchor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QSize size = m_popup->size();
    const int x = std::clamp(anchor.x() - size.width() / 2, free.left(), free.right() + 1 - size.width());
    const int below = iconArea.isValid() ? iconArea.bottom() + 4 : anchor.y() + 4;
    const int y = below + size.height() <= free.bottom() + 1 ? std::max(below, free.top())
                                                              : std::max(free.top(), anchor.y() - 4 - size.height());
    m_popup->setPosition(x, y);
}

} // namespace tessaro
