#pragma once

#include <QObject>

#include <optional>

namespace tessaro {

/// What the desktop says about appearance and accessibility; unknown values stay empty.
struct DesktopSnapshot {
    /// The desktop's colour-scheme preference: true dark, false light, empty when it has none.
    std::optional<bool> prefersDark;
    /// Whether the desktop asks for reduced motion.
    std::optional<bool> reduceMotion;
    /// Whether the desktop asks for high contrast.
    std::optional<bool> highContrast;
    /// The desktop's text-scaling factor, 1 at the default size.
    double textScale = 1.0;

    friend bool operator==(const DesktopSnapshot&, const DesktopSnapshot&) = default;
};

/// The desktop's appearance preferences, read and watched by a medium (the settings portal, or a fixed value in tests).
class DesktopPreferences : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// The preferences as last read.
    virtual DesktopSnapshot snapshot() const = 0;

Q_SIGNALS:
    /// The desktop changed one of its preferences.
    void changed();
};

} // namespace tessaro
