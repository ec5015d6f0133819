#pragma once

#include <QString>

#include <optional>

namespace tessaro {

/// The running program's version as the user and the error reports see it.
struct AppVersion {
    /// The release number, such as "0.1.0"; none when the build did not record it.
    std::optional<QString> shortVersion;
    /// The build number, such as "412"; none when the build did not record it.
    std::optional<QString> build;

    /// "<version> (<build>)", with "?" for each missing part, as error reports and diagnostics show it.
    QString text() const;
    /// "<version> (<build>)", with "—" for each missing part, as the About pane shows it.
    QString displayText() const;

    /// The version this program was built with.
    static AppVersion current();
};

/// The running program's version text: "<version> (<build>)".
QString currentAppVersion();

} // namespace tessaro
