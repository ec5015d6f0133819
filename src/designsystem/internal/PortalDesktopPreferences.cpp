#include "designsystem/internal/PortalDesktopPreferences.h"

#include "designsystem/internal/DesignSystemLogging.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

const QString kService = u"org.freedesktop.portal.Desktop"_s;
const QString kPath = u"/org/freedesktop/portal/desktop"_s;
const QString kInterface = u"org.freedesktop.portal.Settings"_s;
const QString kAppearance = u"org.freedesktop.appearance"_s;
const QString kGnomeInterface = u"org.gnome.desktop.interface"_s;
const QString kGnomeA11y = u"org.gnome.desktop.a11y.interface"_s;

// A short wait: the portal answers at once or is not there, and start-up must not hang on it.
constexpr int kReadTimeoutMs = 400;

// Values arrive wrapped once more in a variant, depending on the portal's version.
QVariant unwrap(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

std::optional<QVariant> find(const QMap<QString, QVariantMap>& namespaces, const QString& group, const QString& key)
{
    const auto g = namespaces.constFind(group);
    if (g == namespaces.cend())
        return std::nullopt;
    const auto v = g->constFind(key);
    if (v == g->cend())
        return std::nullopt;
    return unwrap(*v);
}

} // namespace

DesktopSnapshot snapshotFromPortalSettings(const QMap<QString, QVariantMap>& namespaces)
{
    DesktopSnapshot snapshot;
    if (const auto scheme = find(namespaces, kAppearance, u"color-scheme"_s)) {
        // 0 no preference, 1 prefer dark, 2 prefer light.
        const uint value = scheme->toUInt();
        if (value == 1 || value == 2)
            snapshot.prefersDark = value == 1;
    }
    if (const auto reduced = find(namespaces, kAppearance, u"reduced-motion"_s))
        snapshot.reduceMotion = reduced->toUInt() == 1;
    else if (const auto animations = find(namespaces, kGnomeInterface, u"enable-animations"_s))
        snapshot.reduceMotion = !animations->toBool();
    if (const auto contrast = find(namespaces, kAppearance, u"contrast"_s))
        snapshot.highContrast = contrast->toUInt() == 1;
    else if (const auto high = find(namespaces, kGnomeA11y, u"high-contrast"_s))
        snapshot.highContrast = high->toBool();
    if (const auto scale = find(namespaces, kGnomeInterface, u"text-scaling-factor"_s)) {
        const double factor = scale->toDouble();
        if (factor >= 0.5 && factor <= 3.0)
            snapshot.textScale = factor;
    }
    return snapshot;
}

PortalDesktopPreferences::PortalDesktopPreferences(QObject* parent)
    : DesktopPreferences(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcDesignSystem) << "Sin bus de sesión: se usan las preferencias de apariencia por defecto";
        return;
    }
    qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"ReadAll"_s);
    call << QStringList{kAppearance, kGnomeInterface, kGnomeA11y};
    const QDBusMessage reply = bus.call(call, QDBus::Block, kReadTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        const auto argument = reply.arguments().constFirst().value<QDBusArgument>();
        argument >> m_settings;
    } else {
        qCInfo(lcDesignSystem) << "El portal de ajustes no respondió:" << reply.errorMessage();
    }
    bus.connect(kService, kPath, kInterface, u"SettingChanged"_s, this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

DesktopSnapshot PortalDesktopPreferences::snapshot() const
{
    return snapshotFromPortalSettings(m_settings);
}

void PortalDesktopPreferences::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != kAppearance && group != kGnomeInterface && group != kGnomeA11y)
        return;
    const DesktopSnapshot before = snapshot();
    m_settings[group][key] = value.variant();
    if (snapshot() != before)
        Q_EMIT changed();
}

} // namespace tessaro
