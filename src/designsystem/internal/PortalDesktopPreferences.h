#pragma once

#include "designsystem/DesktopPreferences.h"

#include <QMap>
#include <QVariantMap>

class QDBusVariant;

namespace tessaro {

/// Folds the settings portal's namespaces (org.freedesktop.appearance, org.gnome.desktop.interface,
/// org.gnome.desktop.a11y.interface) into a snapshot; the freedesktop keys win over GNOME's own.
DesktopSnapshot snapshotFromPortalSettings(const QMap<QString, QVariantMap>& namespaces);

/// Reads the desktop's preferences from xdg-desktop-portal's Settings interface on the session bus
/// and follows its SettingChanged signal; without a portal every preference stays unknown.
class PortalDesktopPreferences : public DesktopPreferences
{
    Q_OBJECT
public:
    explicit PortalDesktopPreferences(QObject* parent = nullptr);

    DesktopSnapshot snapshot() const override;

private Q_SLOTS:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    QMap<QString, QVariantMap> m_settings;
};

} // namespace tessaro
