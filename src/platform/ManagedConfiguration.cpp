#include "platform/ManagedConfiguration.h"

#include "platform/internal/ManagedFile.h"
#include "platform/internal/ManagedValueReaders.h"
#include "platform/internal/PlatformLogging.h"

#include <QVariantMap>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

const QString machineFileName = u"com.orvanta.tessaro.plist"_s;
const QString forcedDefaultsFileName = u"com.orvanta.tessaro.forced.plist"_s;
const QString managedSuiteFileName = u"com.orvanta.tessaro.managed.plist"_s;

// The account database, not $USER: a user must not pick another user's rules by changing a variable.
QString currentLoginName()
{
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* result = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr)
        return {};
    return QString::fromLocal8Bit(result->pw_name);
}

QVariantMap mergedValues(const QStringList& files, uid_t expectedOwner)
{
    QVariantMap merged;
    for (const QString& path : files) {
        const auto values = readManagedFile(path, expectedOwner);
        if (!values) {
            if (values.error().kind == ManagedFileProblem::Kind::Missing)
                qCDebug(lcPlatform) << "Configuración gestionada: no existe" << path;
            else
                qCWarning(lcPlatform) << "Configuración gestionada: se ignora" << path << "-" << values.error().detail;
            continue;
        }
        for (const QString& key : ManagedConfiguration::knownKeys()) {
            const auto found = values->constFind(key);
            if (found != values->constEnd())
                merged.insert(key, *found);
        }
    }
    return merged;
}

bool readFlag(const QVariantMap& merged, const QString& key)
{
    return readManagedBoolean(merged.value(key)).value_or(false);
}

std::optional<QString> readFirstText(const QVariantMap& merged, const QString& key, const QString& fallbackKey)
{
    if (auto text = readManagedText(merged.value(key)))
        return text;
    return readManagedText(merged.value(fallbackKey));
}

std::optional<QString> normalisedDomain(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString domain = text->trimmed().toLower();
    while (domain.startsWith(u'@'))
        domain.remove(0, 1);
    if (domain.isEmpty())
        return std::nullopt;
    return domain;
}

} // namespace

const QStringList& ManagedConfiguration::knownKeys()
{
    static const QStringList keys{
        u"VMRequireAppLock"_s, u"VMAppLockTimeoutMinutes"_s, u"VMApiBaseURL"_s, u"VMAPIBaseURL"_s,
        u"VMSSODomain"_s, u"VMWorkspaceDomain"_s, u"VMOfflineMode"_s, u"VMForceRedaction"_s,
        u"VMForceConsent"_s, u"VMDisableICloudSync"_s, u"VMDisableAudioBackup"_s, u"VMDisableUpdates"_s,
    };
    return keys;
}

QString ManagedConfiguration::managedPreferencesDirectory()
{
    return u"/etc/orvanta"_s;
}

QStringList ManagedConfiguration::managedPreferenceFiles(const QString& directory, const QString& userName)
{
    QStringList files{directory + u'/' + machineFileName};
    if (!userName.isEmpty())
        files.append(directory + u'/' + userName + u'/' + machineFileName);
    files.append(directory + u'/' + forcedDefaultsFileName);
    files.append(directory + u'/' + managedSuiteFileName);
    return files;
}

ManagedConfiguration ManagedConfiguration::load(const QStringList& files, uid_t expectedOwner)
{
    const QVariantMap merged = mergedValues(files, expectedOwner);

    ManagedConfiguration configuration;
    configuration.requireAppLock = readFlag(merged, u"VMRequireAppLock"_s);
    if (const auto minutes = readManagedInteger(merged.value(u"VMAppLockTimeoutMinutes"_s)))
        configuration.appLockTimeoutMinutes = std::max<qint64>(*minutes, 0);
    configuration.apiBaseURL = readFirstText(merged, u"VMApiBaseURL"_s, u"VMAPIBaseURL"_s);
    // Only the first readable domain key is normalised: a useless workspace domain does not
    // fall back to the older key.
    configuration.ssoDomain = normalisedDomain(readFirstText(merged, u"VMWorkspaceDomain"_s, u"VMSSODomain"_s));
    configuration.offlineMode = readFlag(merged, u"VMOfflineMode"_s);
    configuration.forceRedaction = readFlag(merged, u"VMForceRedaction"_s);
    configuration.forceConsent = readFlag(merged, u"VMForceConsent"_s);
    configuration.disableICloudSync = readFlag(merged, u"VMDisableICloudSync"_s);
    configuration.disableAudioBackup = readFlag(merged, u"VMDisableAudioBackup"_s);
    configuration.disableUpdates = readFlag(merged, u"VMDisableUpdates"_s);
    for (auto it = merged.constBegin(); it != merged.constEnd(); ++it) {
        if (countsAsManagedValue(it.value()))
            configuration.managedKeys.insert(it.key());
    }
    return configuration;
}

ManagedConfiguration ManagedConfiguration::loadStandard(const QString& directory)
{
    return load(managedPreferenceFiles(directory, currentLoginName()));
}

bool ManagedConfiguration::isManaged(const QString& key) const
{
    if (key == u"VMApiBaseURL"_s || key == u"VMAPIBaseURL"_s)
        return managedKeys.contains(u"VMApiBaseURL"_s) || managedKeys.contains(u"VMAPIBaseURL"_s);
    if (key == u"VMWorkspaceDomain"_s || key == u"VMSSODomain"_s)
        return managedKeys.contains(u"VMWorkspaceDomain"_s) || managedKeys.contains(u"VMSSODomain"_s);
    return managedKeys.contains(key);
}

} // namespace tessaro
