#pragma once

#include "designsystem/ColorToken.h"
#include "designsystem/DesktopPreferences.h"

#include <QObject>
#include <QString>

#include <memory>

namespace tessaro {

/// The user's appearance choices (QSettings keys "appearance", "reduceMotion", "reduceTransparency",
/// "highContrast") combined with the desktop's preferences into the effective appearance every view draws with.
/// The accessibility switches follow the desktop until the user sets them here.
class AppearanceSettings : public QObject
{
    Q_OBJECT
    /// The stored choice: "light", "dark" or "system" (also for any unknown stored text).
    Q_PROPERTY(QString appearance READ appearance NOTIFY appearanceChanged)
    /// Effective colour scheme: the choice, or the desktop's preference for "system" (light when unknown).
    Q_PROPERTY(bool dark READ dark NOTIFY effectiveChanged)
    /// Effective high contrast.
    Q_PROPERTY(bool highContrast READ highContrast NOTIFY effectiveChanged)
    /// Effective reduce motion: moving transitions become short fades, ambient motion stops.
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY effectiveChanged)
    /// Effective reduce transparency: glass becomes opaque.
    Q_PROPERTY(bool reduceTransparency READ reduceTransparency NOTIFY effectiveChanged)
    /// The desktop's text-scaling factor, 1 at the default size.
    Q_PROPERTY(double textScale READ textScale NOTIFY effectiveChanged)

public:
    explicit AppearanceSettings(std::unique_ptr<DesktopPreferences> desktop, QObject* parent = nullptr);
    ~AppearanceSettings() override;

    QString appearance() const;
    bool dark() const;
    bool highContrast() const;
    bool reduceMotion() const;
    bool reduceTransparency() const;
    double textScale() const;

    /// The appearance form colours resolve to.
    AppearanceVariant variant() const { return appearanceVariant(dark(), highContrast()); }

    /// Stores the appearance choice; an unknown text is stored as "system".
    Q_INVOKABLE void setAppearance(const QString& appearance);
    /// Stores the user's reduce-motion choice, which then overrides the desktop's.
    Q_INVOKABLE void setReduceMotion(bool on);
    /// Stores the user's reduce-transparency choice.
    Q_INVOKABLE void setReduceTransparency(bool on);
    /// Stores the user's high-contrast choice, which then overrides the desktop's.
    Q_INVOKABLE void setHighContrast(bool on);

Q_SIGNALS:
    void appearanceChanged();
    void effectiveChanged();

private:
    struct Effective {
        bool dark = false;
        bool highContrast = false;
        bool reduceMotion = false;
        bool reduceTransparency = false;
        double textScale = 1.0;
        friend bool operator==(const Effective&, const Effective&) = default;
    };

    void reload();
    void store(const QString& key, const QVariant& value);

    std::unique_ptr<DesktopPreferences> m_desktop;
    QString m_appearance;
    Effective m_effective;
};

} // namespace tessaro
