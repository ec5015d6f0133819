#pragma once

#include <QStringList>

namespace tessaro {

/// What decides whether the meeting store may be mirrored to the user's cloud database.
struct CloudSyncInputs {
    bool disableICloudSync = false; ///< managed "VMDisableICloudSync"
    bool offlineMode = false;       ///< managed "VMOfflineMode"
    QStringList launchArguments;
    QStringList containerIdentifiers; ///< entitled cloud containers of the running program
    QStringList services;             ///< entitled cloud services of the running program
};

/// The container the store and the voice profiles would be mirrored to.
inline constexpr const char* cloudContainerIdentifier = "iCloud.com.orvanta.tessaro";

/// True only when the organisation allows it, the program runs outside UI tests and it is
/// entitled to the container with the "CloudKit" service.
bool isCloudSyncAvailable(const CloudSyncInputs& inputs);

/// The same decision for the running program. Linux programs carry no cloud entitlements, so
/// cloud mirroring is never available here and everything behaves as with sync turned off.
bool isCloudSyncAvailable(bool disableICloudSync, bool offlineMode, const QStringList& launchArguments);

} // namespace tessaro
