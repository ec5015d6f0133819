#include "designsystem/AppearanceSettings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

const QString kAppearanceKey = u"appearance"_s;
const QString kReduceMotionKey = u"reduceMotion"_s;
const QString kReduceTransparencyKey = u"reduceTransparency"_s;
const QString kHighContrastKey = u"highContrast"_s;

QString normalisedAppearance(const QString& stored)
{
    return stored == u"light"_s || stored == u"dark"_s ? stored : u"system"_s;
}

bool storedOr(const QSettings& settings, const QString& key, std::optional<bool> desktop)
{
    if (settings.contains(key))
        return settings.value(key).toBool();
    return desktop.value_or(false);
}

} // namespace

AppearanceSettings::AppearanceSettings(std::unique_ptr<DesktopPreferences> desktop, QObject* parent)
    : QObject(parent)
    , m_desktop(std::move(desktop))
{
    connect(m_desktop.get(), &DesktopPreferences::changed, this, &AppearanceSettings::reload);
    reload();
}

AppearanceSettings::~AppearanceSettings() = default;

QString AppearanceSettings::appearance() const { return m_appearance; }
bool AppearanceSettings::dark() const { return m_effective.dark; }
bool AppearanceSettings::highContrast() const { return m_effective.highContrast; }
bool AppearanceSettings::reduceMotion() const { return m_effective.reduceMotion; }
bool AppearanceSettings::reduceTransparency() const { return m_effective.reduceTransparency; }
double AppearanceSettings::textScale() const { return m_effective.textScale; }

void AppearanceSettings::setAppearance(const QString& appearance)
{
    store(kAppearanceKey, normalisedAppearance(appearance));
}

void AppearanceSettings::setReduceMotion(bool on)
{
    store(kReduceMotionKey, on);
}

void AppearanceSettings::setReduceTransparency(bool on)
{
    store(kReduceTransparencyKey, on);
}

void AppearanceSettings::setHighContrast(bool on)
{
    store(kHighContrastKey, on);
}

void AppearanceSettings::store(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(key, value);
    reload();
}

void AppearanceSettings::reload()
{
    const QSettings settings;
    const DesktopSnapshot desktop = m_desktop->snapshot();
    const QString appearance = normalisedAppearance(settings.value(kAppearanceKey).toString());
    Effective effective;
    effective.dark = appearance == u"system"_s ? desktop.prefersDark.value_or(false) : appearance == u"dark"_s;
    effective.highContrast = storedOr(settings, kHighContrastKey, desktop.highContrast);
    effective.reduceMotion = storedOr(settings, kReduceMotionKey, desktop.reduceMotion);
    // No desktop publishes a reduce-transparency preference: only the user's own choice turns it on.
    effective.reduceTransparency = storedOr(settings, kReduceTransparencyKey, std::nullopt);
    effective.textScale = desktop.textScale;

    if (appearance != m_appearance) {
        m_appearance = appearance;
        Q_EMIT appearanceChanged();
    }
    if (!(effective == m_effective)) {
        m_effective = effective;
        Q_EMIT effectiveChanged();
    }
}

} // namespace tessaro
