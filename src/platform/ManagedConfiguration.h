#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <optional>

namespace tessaro {

/// The settings an organisation fixes for Tessaro through root-owned property lists under
/// /etc/orvanta. A plain value: load a fresh one whenever a managed setting matters, so that a
/// change made by the administrator is seen by the next load.
struct ManagedConfiguration {
    bool requireAppLock = false;
    std::optional<qint64> appLockTimeoutMinutes;
    std::optional<QString> apiBaseURL;
    /// Lower-case e-mail domain without leading at-signs.
    std::optional<QString> ssoDomain;
    bool offlineMode = false;
    bool forceRedaction = false;
    bool forceConsent = false;
    bool disableICloudSync = false;
    bool disableAudioBackup = false;
    bool disableUpdates = false;
    /// Every known key whose value counts as set, including keys whose value could not be read.
    QSet<QString> managedKeys;

    bool operator==(const ManagedConfiguration&) const = default;

    /// The keys read from the managed files; any other key is ignored.
    static const QStringList& knownKeys();

    /// The folder that holds the managed files on a real installation: "/etc/orvanta".
    static QString managedPreferencesDirectory();

    /// The managed files under `directory`, from the weakest to the strongest: the machine file,
    /// the user's file (only when `userName` is not empty), the forced defaults, the managed suite.
    static QStringList managedPreferenceFiles(const QString& directory, const QString& userName);

    /// Merges `files` in order (a later file wins key by key) and reads the fields. A file that
    /// is missing, malformed, not a dictionary, not owned by `expectedOwner` or writable by group
    /// or others contributes nothing. Never fails.
    static ManagedConfiguration load(const QStringList& files, uid_t expectedOwner = 0);

    /// The load every caller uses: the files of managedPreferenceFiles() for the login name of
    /// the process's real user, trusted only when owned by root.
    static ManagedConfiguration loadStandard(const QString& directory = managedPreferencesDirectory());

    /// Whether the organisation set the setting `key` names; "VMApiBaseURL"/"VMAPIBaseURL" and
    /// "VMWorkspaceDomain"/"VMSSODomain" are one setting each.
    bool isManaged(const QString& key) const;
};

} // namespace tessaro
