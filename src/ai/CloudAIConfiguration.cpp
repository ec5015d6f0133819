#include "ai/CloudAIConfiguration.h"

#include "ai/PrivateCloudComputePreference.h"
#include "platform/SecureAddress.h"

namespace tessaro {

using namespace Qt::StringLiterals;

CloudAIConfiguration CloudAIConfiguration::fromSettings(const QSettings& settings)
{
    CloudAIConfiguration configuration;
    configuration.baseURL = QUrl(settings.value(u"cloudAI.baseURL"_s).toString().trimmed());
    configuration.model = settings.value(u"cloudAI.model"_s).toString().trimmed();
    // Read as the permission reads it: only a stored "on" turns the remote model on.
    configuration.enabled = PrivateCloudComputePreference::storedChoice(
                                settings.value(QString::fromLatin1(PrivateCloudComputePreference::settingKey)))
                                .value_or(false);
    return configuration;
}

QString CloudAIConfiguration::unavailableReason() const
{
    if (!enabled)
        return u"Cloud AI is turned off."_s;
    if (baseURL.isEmpty())
        return u"Cloud AI has no server address."_s;
    if (!baseURL.isValid() || baseURL.host().isEmpty())
        return u"The Cloud AI server address is not a valid URL."_s;
    if (!isSecureAddress(baseURL))
        return u"The Cloud AI server must be reached over HTTPS."_s;
    return {};
}

} // namespace tessaro
