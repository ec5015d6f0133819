#include "platform/BackendAddress.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using tessaro::BackendAddress;

namespace {

BackendAddress server(const QString& url)
{
    return {.kind = BackendAddress::Kind::Http, .baseUrl = QUrl(url), .scenario = {}};
}

BackendAddress mock(const QString& scenario)
{
    return {.kind = BackendAddress::Kind::Mock, .baseUrl = {}, .scenario = scenario};
}

struct ParseCase {
    const char* name;
    QString text;
    std::optional<BackendAddress> expected;
};

class BackendAddressParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(BackendAddressParseTest, BackendAddress_Parse_GivesTheAddressOrNothing)
{
    // When the case's text is parsed
    const auto address = BackendAddress::parse(GetParam().text);

    // Then it gives the expected address, or nothing
    EXPECT_EQ(address, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BackendAddressParseTest,
    ::testing::Values(
        ParseCase{"MockWithoutHost", u"mock://"_s, mock(u"demo"_s)},
        ParseCase{"MockNamed", u" MOCK://sales/extra?x=1 "_s, mock(u"sales"_s)},
        ParseCase{"ServerPlain", u"https://teams.acme.example"_s, server(u"https://teams.acme.example"_s)},
        ParseCase{"ServerWithPortAndSlash", u"http://127.0.0.1:8080/"_s, server(u"http://127.0.0.1:8080"_s)},
        ParseCase{"ServerPathKeptSlashesDropped", u"  https://teams.acme.example/api/// \n"_s,
                  server(u"https://teams.acme.example/api"_s)},
        ParseCase{"OneVersionSegmentDropped", u"https://teams.acme.example/v1/v1/"_s,
                  server(u"https://teams.acme.example/v1"_s)},
        ParseCase{"OtherScheme", u"ftp://files.acme.example"_s, std::nullopt},
        ParseCase{"NoScheme", u"teams.acme.example"_s, std::nullopt},
        ParseCase{"NotAUrl", u"acme server"_s, std::nullopt},
        ParseCase{"Blank", u"   "_s, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
