#include "store/CloudSync.h"

namespace tessaro {

using namespace Qt::StringLiterals;

bool isCloudSyncAvailable(const CloudSyncInputs& inputs)
{
    if (inputs.disableICloudSync || inputs.offlineMode)
        return false;
    if (inputs.launchArguments.contains(u"-uitest"_s))
        return false;
    return inputs.containerIdentifiers.contains(QLatin1String(cloudContainerIdentifier))
        && inputs.services.contains(u"CloudKit"_s);
}

bool isCloudSyncAvailable(bool disableICloudSync, bool offlineMode, const QStringList& launchArguments)
{
    // No entitlements can be read from a Linux executable: both lists stay empty.
    return isCloudSyncAvailable(CloudSyncInputs{disableICloudSync, offlineMode, launchArguments, {}, {}});
}

} // namespace tessaro
