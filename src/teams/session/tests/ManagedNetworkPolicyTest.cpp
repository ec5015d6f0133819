#include "teams/session/ManagedNetworkPolicy.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tessaro::ManagedConfiguration;
using tessaro::teams::ManagedNetworkPolicy;
using tessaro::teams::TeamsBackendTarget;

namespace {

const TeamsBackendTarget onlineTarget = TeamsBackendTarget::http(QUrl(u"https://api.velmora.app"_s));

ManagedConfiguration configuration(bool offline, std::optional<QString> apiBaseURL)
{
    ManagedConfiguration result;
    result.offlineMode = offline;
    result.apiBaseURL = std::move(apiBaseURL);
    return result;
}

ManagedNetworkPolicy placeholder()
{
    return {.target = TeamsBackendTarget::http(ManagedNetworkPolicy::offlinePlaceholderUrl()),
            .offlineMode = true,
            .hasServer = false,
            .allowedHost = std::nullopt};
}

struct PolicyCase {
    const char* name;
    ManagedConfiguration configuration;
    ManagedNetworkPolicy expected;
};

class ManagedNetworkPolicyTest : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(ManagedNetworkPolicyTest, ManagedNetworkPolicy_Derive_FromConfiguration)
{
    // When the policy is derived from the case's configuration
    const ManagedNetworkPolicy policy = ManagedNetworkPolicy::derive(GetParam().configuration, onlineTarget);

    // Then it is the expected one
    EXPECT_EQ(policy.target, GetParam().expected.target);
    EXPECT_EQ(policy.offlineMode, GetParam().expected.offlineMode);
    EXPECT_EQ(policy.hasServer, GetParam().expected.hasServer);
    EXPECT_EQ(policy.allowedHost, GetParam().expected.allowedHost);
    EXPECT_EQ(policy, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, ManagedNetworkPolicyTest,
    ::testing::Values(
        PolicyCase{"OnlineUsesTheOnlineTarget", configuration(false, u"https://teams.acme.example"_s),
                   {.target = onlineTarget, .offlineMode = false, .hasServer = true, .allowedHost = std::nullopt}},
        PolicyCase{"OfflineMixedCaseHostIsLowered", configuration(true, u"https://Teams.ACME.example/v1/"_s),
                   {.target = TeamsBackendTarget::http(QUrl(u"https://Teams.ACME.example"_s)),
                    .offlineMode = true,
                    .hasServer = true,
                    .allowedHost = u"teams.acme.example"_s}},
        PolicyCase{"OfflineLoopbackWithPort", configuration(true, u"http://127.0.0.1:8080"_s),
                   {.target = TeamsBackendTarget::http(QUrl(u"http://127.0.0.1:8080"_s)),
                    .offlineMode = true,
                    .hasServer = true,
                    .allowedHost = u"127.0.0.1"_s}},
        PolicyCase{"OfflineLookalikeOfProductDomainIsAllowed", configuration(true, u"https://notvelmora.app"_s),
                   {.target = TeamsBackendTarget::http(QUrl(u"https://notvelmora.app"_s)),
                    .offlineMode = true,
                    .hasServer = true,
                    .allowedHost = u"notvelmora.app"_s}},
        PolicyCase{"OfflineProductDomain", configuration(true, u"https://velmora.app"_s), placeholder()},
        PolicyCase{"OfflineProductSubdomainInCapitals", configuration(true, u"https://API.Velmora.App/v1"_s),
                   placeholder()},
        PolicyCase{"OfflineMockBackend", configuration(true, u"mock://demo"_s), placeholder()},
        PolicyCase{"OfflineWithoutServer", configuration(true, std::nullopt), placeholder()},
        PolicyCase{"OfflineServerThatIsNotAUrl", configuration(true, u"acme server"_s), placeholder()},
        PolicyCase{"OfflineOtherScheme", configuration(true, u"ftp://files.acme.example"_s), placeholder()},
        PolicyCase{"OfflineUrlWithoutHost", configuration(true, u"https://"_s), placeholder()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManagedNetworkPolicyPlaceholder, ManagedNetworkPolicy_Placeholder_IsHttpsOnAReservedHost)
{
    const QUrl url = ManagedNetworkPolicy::offlinePlaceholderUrl();

    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), u"https"_s);
    EXPECT_TRUE(url.host().endsWith(u".invalid"_s));
}

} // namespace
