#include "designsystem/view/Theme.h"

#include "designsystem/Aurora.h"
#include "designsystem/Elevation.h"
#include "designsystem/FontFamilies.h"
#include "designsystem/Motion.h"
#include "designsystem/Palette.h"
#include "designsystem/ShadowRenderer.h"
#include "designsystem/Typography.h"
#include "designsystem/internal/PortalDesktopPreferences.h"
#include "designsystem/view/DesignImageProvider.h"
#include "designsystem/view/MotionValue.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace tessaro {

Theme::Theme(AppearanceSettings* settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_colors(new QQmlPropertyMap(this))
    , m_motions(new QQmlPropertyMap(this))
    , m_fonts(new QQmlPropertyMap(this))
    , m_display(new QQmlPropertyMap(this))
{
    connect(m_settings, &AppearanceSettings::effectiveChanged, this, &Theme::refresh);
    refresh();
}

Theme* Theme::create(QQmlEngine* qmlEngine, QJSEngine*)
{
    const QString provider = QString::fromLatin1(DesignImageProvider::kName);
    if (!qmlEngine->imageProvider(provider))
        qmlEngine->addImageProvider(provider, new DesignImageProvider);
    auto* settings = new AppearanceSettings(std::make_unique<PortalDesktopPreferences>());
    auto* theme = new Theme(settings);
    settings->setParent(theme);
    return theme;
}

QList<QColor> Theme::speakerPalette() const
{
    QList<QColor> colours;
    for (ColorToken token : Palette::speakerPalette)
        colours.append(hexSet(token).color(m_settings->variant()));
    return colours;
}

QString Theme::imageBase() const
{
    return u"image://"_s + QString::fromLatin1(DesignImageProvider::kName) + u'/';
}

QString Theme::monospaceFamily() const
{
    return monospaceFontFamily();
}

QVariantList Theme::auroraBlobs() const
{
    QVariantList blobs;
    for (const AuroraBlob& blob : tessaro::auroraBlobs()) {
        blobs.append(QVariantMap{
            {u"token"_s, QString(colorTokenName(blob.token))},
            {u"centerX"_s, blob.center.x()},
            {u"centerY"_s, blob.center.y()},
            {u"diameter"_s, blob.diameter},
            {u"driftX"_s, blob.drift.x()},
            {u"driftY"_s, blob.drift.y()},
            {u"driftScale"_s, blob.driftScale},
        });
    }
    return blobs;
}

int Theme::auroraInset(double blurRadius) const
{
    return tessaro::auroraInset(blurRadius);
}

QVariantMap Theme::elevationLook(const QString& level, bool dark) const
{
    const auto parsed = elevationFromName(level);
    const ElevationLook look = tessaro::elevationLook(parsed.value_or(Elevation::sheet), dark);
    const AppearanceVariant variant = m_settings->variant();
    const auto colour = [variant](std::optional<ColorToken> token) {
        return token ? hexSet(*token).color(variant) : QColor(Qt::transparent);
    };
    return {
        {u"fill"_s, colour(look.fill)},
        {u"followsShape"_s, look.followsShape},
        {u"border"_s, colour(look.border)},
        {u"glass"_s, look.glass},
        {u"shadowColor"_s, colour(ColorToken::brandMidnight)},
        {u"shadowOpacity"_s, look.shadowOpacity},
        {u"shadowRadius"_s, look.shadowRadius},
        {u"shadowOffsetY"_s, look.shadowOffsetY},
    };
}

QVariantMap Theme::shadowGeometry(double cornerRadius, double radius) const
{
    return {
        {u"margin"_s, ShadowRenderer::margin(radius)},
        {u"border"_s, ShadowRenderer::ninePatchBorder(cornerRadius, radius)},
        {u"shapeSide"_s, ShadowRenderer::ninePatchShapeSize(cornerRadius, radius).width()},
    };
}

void Theme::refresh()
{
    const AppearanceVariant variant = m_settings->variant();
    for (ColorToken token : allColorTokens())
        m_colors->insert(QString(colorTokenName(token)), hexSet(token).color(variant));
    for (const PaletteEntry& entry : Palette::entries())
        m_colors->insert(QString(entry.name), entry.colors.color(variant));

    const MotionPolicy policy{m_settings->reduceMotion()};
    for (Motion motion : allMotions()) {
        const MotionAnimation animation = policy.animation(motion);
        m_motions->insert(QString(motionName(motion)),
                          QVariant::fromValue(MotionValue(animation.animates, animation.durationMs, animation.easing,
                                                         animation.repeatsForever)));
    }

    const double scale = m_settings->textScale();
    for (FontRole role : allFontRoles())
        m_fonts->insert(QString(fontRoleName(role)), font(role, scale));
    for (DisplayStyle style : kAllDisplayStyles)
        m_display->insert(QString(displayStyleName(style)), displayFont(style, scale));

    Q_EMIT appearanceChanged();
}

} // namespace tessaro
