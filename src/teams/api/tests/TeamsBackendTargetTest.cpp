#include "teams/api/TeamsBackendTarget.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using tessaro::teams::TeamsBackendTarget;

namespace {

struct ParseCase {
    const char* name;
    QString text;
    std::optional<TeamsBackendTarget> expected;
};

class TeamsBackendTargetParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TeamsBackendTargetParseTest, TeamsBackendTarget_FromUrlString_Parses)
{
    // When the case's text is parsed
    const auto target = TeamsBackendTarget::fromUrlString(GetParam().text);

    // Then it gives the expected target, or nothing
    EXPECT_EQ(target, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TeamsBackendTargetParseTest,
    ::testing::Values(
        ParseCase{"MockWithoutHost", u"mock://"_s, TeamsBackendTarget::mock(u"demo"_s)},
        ParseCase{"MockUpperCaseScheme", u"MOCK://sales"_s, TeamsBackendTarget::mock(u"sales"_s)},
        ParseCase{"MockIgnoresPath", u"mock://sales/extra?x=1"_s, TeamsBackendTarget::mock(u"sales"_s)},
        ParseCase{"HttpsPlain", u"https://teams.acme.example"_s,
                  TeamsBackendTarget::http(QUrl(u"https://teams.acme.example"_s))},
        ParseCase{"HttpWithPort", u"http://127.0.0.1:8080/"_s,
                  TeamsBackendTarget::http(QUrl(u"http://127.0.0.1:8080"_s))},
        ParseCase{"TrailingSlashesAndSpaces", u"  https://teams.acme.example/api/// \n"_s,
                  TeamsBackendTarget::http(QUrl(u"https://teams.acme.example/api"_s))},
        ParseCase{"VersionSegmentRemoved", u" https://teams.acme.example/v1/ "_s,
                  TeamsBackendTarget::http(QUrl(u"https://teams.acme.example"_s))},
        ParseCase{"ApiVersionKeepsApi", u"https://teams.acme.example/api/v1"_s,
                  TeamsBackendTarget::http(QUrl(u"https://teams.acme.example/api"_s))},
        ParseCase{"DoubleVersionKeepsOne", u"https://teams.acme.example/v1/v1"_s,
                  TeamsBackendTarget::http(QUrl(u"https://teams.acme.example/v1"_s))},
        ParseCase{"UpperCaseVersionKept", u"https://teams.acme.example/V1"_s,
                  TeamsBackendTarget::http(QUrl(u"https://teams.acme.example/V1"_s))},
        ParseCase{"UpperCaseHttpScheme", u"HTTPS://teams.acme.example"_s,
                  TeamsBackendTarget::http(QUrl(u"HTTPS://teams.acme.example"_s))},
        ParseCase{"OtherScheme", u"ftp://files.acme.example"_s, std::nullopt},
        ParseCase{"NoScheme", u"teams.acme.example"_s, std::nullopt},
        ParseCase{"NotAUrl", u"acme server"_s, std::nullopt},
        ParseCase{"Empty", u"   "_s, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TeamsBackendTarget, TeamsBackendTarget_Kinds_CarryTheirPayload)
{
    const auto server = TeamsBackendTarget::http(QUrl(u"https://teams.acme.example"_s));
    const auto backend = TeamsBackendTarget::mock(u"sales"_s);

    EXPECT_TRUE(server.isHttp());
    EXPECT_EQ(server.baseUrl().host(), u"teams.acme.example"_s);
    EXPECT_TRUE(backend.isMock());
    EXPECT_EQ(backend.scenario(), u"sales"_s);
    EXPECT_NE(server, backend);
    EXPECT_NE(backend, TeamsBackendTarget::mock(u"demo"_s));
}

} // namespace
