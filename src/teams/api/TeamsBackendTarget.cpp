#include "teams/api/TeamsBackendTarget.h"

#include "platform/BackendAddress.h"

#include <utility>

namespace tessaro::teams {

TeamsBackendTarget::TeamsBackendTarget(Kind kind, QUrl baseUrl, QString scenario)
    : m_kind(kind)
    , m_baseUrl(std::move(baseUrl))
    , m_scenario(std::move(scenario))
{
}

TeamsBackendTarget TeamsBackendTarget::http(const QUrl& baseUrl)
{
    return TeamsBackendTarget(Kind::Http, baseUrl, QString());
}

TeamsBackendTarget TeamsBackendTarget::mock(const QString& scenario)
{
    return TeamsBackendTarget(Kind::Mock, QUrl(), scenario);
}

std::optional<TeamsBackendTarget> TeamsBackendTarget::fromUrlString(const QString& text)
{
    const auto address = BackendAddress::parse(text);
    if (!address)
        return std::nullopt;
    return address->kind == BackendAddress::Kind::Mock ? mock(address->scenario) : http(address->baseUrl);
}

} // namespace tessaro::teams
