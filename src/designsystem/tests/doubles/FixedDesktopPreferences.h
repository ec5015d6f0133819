#pragma once

#include "designsystem/DesktopPreferences.h"

namespace tessaro::testing {

/// A desktop snapshot from its four values, unknown ones left empty.
inline DesktopSnapshot desktop(std::optional<bool> prefersDark, std::optional<bool> reduceMotion = std::nullopt,
                               std::optional<bool> highContrast = std::nullopt, double textScale = 1.0)
{
    DesktopSnapshot snapshot;
    snapshot.prefersDark = prefersDark;
    snapshot.reduceMotion = reduceMotion;
    snapshot.highContrast = highContrast;
    snapshot.textScale = textScale;
    return snapshot;
}

/// Desktop preferences that say what the test sets.
class FixedDesktopPreferences : public DesktopPreferences
{
public:
    explicit FixedDesktopPreferences(DesktopSnapshot snapshot = {})
        : m_snapshot(snapshot)
    {
    }

    DesktopSnapshot snapshot() const override { return m_snapshot; }

    /// Changes the preferences and tells the listeners, as the desktop would.
    void set(DesktopSnapshot snapshot)
    {
        m_snapshot = snapshot;
        Q_EMIT changed();
    }

private:
    DesktopSnapshot m_snapshot;
};

} // namespace tessaro::testing
