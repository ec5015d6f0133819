#pragma once

#include "designsystem/AppearanceSettings.h"

#include <QColor>
#include <QObject>
#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaro {

/// The design-system tokens as QML sees them, resolved for the current appearance:
/// `Theme.colors.textPrimary`, `Theme.motions.cardSpring`, `Theme.fonts.body`, `Theme.display.hero`.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The appearance choices and their effective values; QML changes them through its verbs.
    Q_PROPERTY(tessaro::AppearanceSettings* settings READ settings CONSTANT)
    /// Dark colour scheme in force.
    Q_PROPERTY(bool dark READ dark NOTIFY appearanceChanged)
    /// High contrast in force.
    Q_PROPERTY(bool highContrast READ highContrast NOTIFY appearanceChanged)
    /// Reduce motion in force: moving transitions become short fades, ambient motion stops.
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY appearanceChanged)
    /// Reduce transparency in force: glass is drawn opaque.
    Q_PROPERTY(bool reduceTransparency READ reduceTransparency NOTIFY appearanceChanged)
    /// Every colour token and shared colour by name, opaque, for the current appearance.
    Q_PROPERTY(QQmlPropertyMap* colors READ colors CONSTANT)
    /// The four speaker colours in speaker order.
    Q_PROPERTY(QList<QColor> speakerPalette READ speakerPalette NOTIFY appearanceChanged)
    /// Every motion by name (a motionValue), in its full or reduced form.
    Q_PROPERTY(QQmlPropertyMap* motions READ motions CONSTANT)
    /// The 19 shared fonts by name, scaled with the desktop's text size.
    Q_PROPERTY(QQmlPropertyMap* fonts READ fonts CONSTANT)
    /// The display fonts "hero", "title" and "headline", with their tracking.
    Q_PROPERTY(QQmlPropertyMap* display READ display CONSTANT)
    /// The desktop's text-scaling factor, for sizes that grow with text (icons of state panels, the record button).
    Q_PROPERTY(double textScale READ textScale NOTIFY appearanceChanged)
    /// The fixed-pitch face of keyboard shortcuts.
    Q_PROPERTY(QString monospaceFamily READ monospaceFamily CONSTANT)
    /// The aurora's three discs in drawing order: {token, centerX, centerY, diameter, driftX, driftY, driftScale}.
    Q_PROPERTY(QVariantList auroraBlobs READ auroraBlobs CONSTANT)
    /// Prefix of the design system's own images ("image://tessarodesign/").
    Q_PROPERTY(QString imageBase READ imageBase CONSTANT)

public:
    /// A theme over settings that outlive it (the application's, or a test's).
    explicit Theme(AppearanceSettings* settings, QObject* parent = nullptr);

    /// Made by the QML engine on first use: registers the image provider and reads the user's and the desktop's preferences.
    static Theme* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    AppearanceSettings* settings() const { return m_settings; }
    bool dark() const { return m_settings->dark(); }
    bool highContrast() const { return m_settings->highContrast(); }
    bool reduceMotion() const { return m_settings->reduceMotion(); }
    bool reduceTransparency() const { return m_settings->reduceTransparency(); }
    QQmlPropertyMap* colors() const { return m_colors; }
    QList<QColor> speakerPalette() const;
    QQmlPropertyMap* motions() const { return m_motions; }
    QQmlPropertyMap* fonts() const { return m_fonts; }
    QQmlPropertyMap* display() const { return m_display; }
    double textScale() const { return m_settings->textScale(); }
    QString imageBase() const;
    QString monospaceFamily() const;
    QVariantList auroraBlobs() const;

    /// Transparent margin around an aurora disc bitmap for a blur radius (pure).
    Q_INVOKABLE int auroraInset(double blurRadius) const;

    /// What an elevation level ("flat", "card", "glass", "sheet") draws in a colour scheme, colours resolved
    /// for the current appearance: {fill, followsShape, border, glass, shadowColor, shadowOpacity, shadowRadius,
    /// shadowOffsetY}; absent colours are transparent. Pure: bindings pass Theme.dark and re-evaluate with it.
    Q_INVOKABLE QVariantMap elevationLook(const QString& level, bool dark) const;

    /// Geometry of a shadow nine-patch for a corner radius and blur radius:
    /// {margin, border, shapeSide}; pure, so bindings that pass their inputs stay correct.
    Q_INVOKABLE QVariantMap shadowGeometry(double cornerRadius, double radius) const;

Q_SIGNALS:
    void appearanceChanged();

private:
    void refresh();

    AppearanceSettings* m_settings;
    QQmlPropertyMap* m_colors;
    QQmlPropertyMap* m_motions;
    QQmlPropertyMap* m_fonts;
    QQmlPropertyMap* m_display;
};

} // namespace tessaro
