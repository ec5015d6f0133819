#include "ai/CloudAIConfiguration.h"

#include "ai/PrivateCloudComputePreference.h"

#include <QHostAddress>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

bool isThisMachine(const QUrl& url)
{
    if (url.host() == u"localhost"_s)
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

} // namespace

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
    const QString scheme = baseURL.scheme().toLower();
    if (scheme != u"https"_s && !(scheme == u"http"_s && isThisMachine(baseURL)))
        return u"The Cloud AI server must be reached over HTTPS."_s;
    return {};
}

} // namespace tessaro
