#include "ai/GeneratedContent.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

struct StrictCase {
    const char* name;
    QByteArray json;
    bool valid;
};

class GeneratedContentStrictTest : public ::testing::TestWithParam<StrictCase> {};

TEST_P(GeneratedContentStrictTest, GeneratedContent_FromJsonText_IsStrict)
{
    // Given / When
    const auto content = GeneratedContent::fromJsonText(GetParam().json);

    // Then
    EXPECT_EQ(content.has_value(), GetParam().valid) << (content ? "" : qPrintable(content.error()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GeneratedContentStrictTest,
    ::testing::Values(StrictCase{"object", R"({"a":[1,"x",true,null,{"b":-2.5e3}]})", true},
                      StrictCase{"whiteSpaceAround", " \n{\"a\" : 1}\t", true},
                      StrictCase{"trailingComma", R"({"a":1,})", false},
                      StrictCase{"trailingText", R"({"a":1} x)", false},
                      StrictCase{"twoValues", R"({"a":1}{"a":1})", false},
                      StrictCase{"unquotedName", R"({a:1})", false},
                      StrictCase{"singleQuotes", R"({'a':1})", false},
                      StrictCase{"duplicateMember", R"({"a":1,"a":2})", false},
                      StrictCase{"leadingZero", R"({"a":01})", false},
                      StrictCase{"rawNewlineInString", "{\"a\":\"x\ny\"}", false},
                      StrictCase{"unknownEscape", R"({"a":"\x"})", false},
                      StrictCase{"loneSurrogateEscape", R"({"a":"\ud800"})", false},
                      StrictCase{"surrogatePair", R"({"a":"\ud83d\ude00"})", true},
                      StrictCase{"invalidUtf8", QByteArray("{\"a\":\"\xC3\x28\"}"), false},
                      StrictCase{"truncatedUtf8", QByteArray("{\"a\":\"\xE6\x97\"}"), false},
                      StrictCase{"unclosedString", R"({"a":"x)", false},
                      StrictCase{"empty", "", false},
                      StrictCase{"nestedTooDeep", QByteArray(200, '[') + QByteArray(200, ']'), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratedContentTest, GeneratedContent_JsonText_KeepsMemberOrderAndCharacters)
{
    // Given
    const auto content = GeneratedContent::object({
        {u"zeta"_s, GeneratedContent::text(u"día \"1\"\n日本 😀"_s)},
        {u"alpha"_s, GeneratedContent::array({GeneratedContent::integer(3), GeneratedContent::number(12.5)})},
    });

    // When
    const QByteArray json = content.jsonText();

    // Then
    EXPECT_EQ(json, QByteArray(R"({"zeta":"día \"1\"\n日本 😀","alpha":[3,12.5]})"));
    const auto reread = GeneratedContent::fromJsonText(json);
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(*reread, content);
}

TEST(GeneratedContentTest, GeneratedContent_Numbers_IntegersStayIntegers)
{
    const auto content = GeneratedContent::fromJsonText(R"([7,-0,7.0,1e2,9223372036854775807,9223372036854775808])");
    ASSERT_TRUE(content.has_value());
    const auto& elements = *content->elements();
    EXPECT_EQ(elements[0].kind(), GeneratedContent::Kind::integer);
    EXPECT_EQ(elements[1].kind(), GeneratedContent::Kind::integer);
    EXPECT_EQ(elements[2].kind(), GeneratedContent::Kind::number);
    EXPECT_EQ(elements[3].kind(), GeneratedContent::Kind::number);
    EXPECT_EQ(*elements[4].integerValue(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(elements[5].kind(), GeneratedContent::Kind::number);
}

} // namespace
