#pragma once

#include <QString>

namespace tessaro {

/// One read-only row of the organisation settings: a setting the organisation fixes.
struct ManagedSettingRow {
    /// The managed key, also the row's identity ("VMOfflineMode", "VMApiBaseURL", …).
    QString id;
    /// The setting's name, in the user's language.
    QString title;
    /// The value in force, as shown.
    QString value;

    bool operator==(const ManagedSettingRow&) const = default;
};

} // namespace tessaro
