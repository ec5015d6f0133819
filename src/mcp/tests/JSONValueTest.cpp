#include "mcp/JSONValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Kind = JSONValue::Kind;

std::string describe(const JSONValue& value)
{
    const auto text = value.encoded();
    return text ? text->toStdString() : "<not encodable>";
}

TEST(JSONValue_Decoding, ReadsEachKindAsTheReaderRulesSay)
{
    struct Case {
        const char* name;
        QByteArray text;
        JSONValue expected;
    };
    const Case cases[] = {
        {"true is a Boolean, not a number", "true", true},
        {"false", "false", false},
        {"null", "null", JSONValue()},
        {"an integral number is an integer", "1", 1},
        {"a negative integer", "-42", -42},
        {"the largest 64-bit integer", "9223372036854775807", 9223372036854775807LL},
        {"the smallest 64-bit integer", "-9223372036854775808", std::numeric_limits<long long>::min()},
        {"beyond 64 bits is a double", "9223372036854775808", 9223372036854775808.0},
        {"a fraction is a double", "1.5", 1.5},
        {"an exponent is a double", "2e1", 20.0},
        {"negative zero as a double", "-0.0", -0.0},
        {"a string of digits stays a string", "\"1\"", u"1"_s},
        {"escapes", R"("a\"b\\c\/d\n\t\r\b\f")", u"a\"b\\c/d\n\t\r\b\f"_s},
        {"a unicode escape", R"("\u00e9")", u"é"_s},
        {"a surrogate pair escape", R"("\ud83d\ude00")", u"😀"_s},
        {"UTF-8 text", "\"año 😀\"", u"año 😀"_s},
        {"surrounding whitespace", " \t\r\n 7 \n", 7},
        {"a mixed array", R"([1,"a",null,{"b":false}])",
         JSONValue::array({1, u"a"_s, JSONValue(), JSONValue::object({{u"b"_s, false}})})},
        {"empty array and object", R"([[],{}])", JSONValue::array({JSONValue::Array{}, JSONValue::Object{}})},
        {"a repeated key keeps its last value", R"({"a":1,"a":2})", JSONValue::object({{u"a"_s, 2}})},
    };
    for (const Case& c : cases) {
        const auto value = JSONValue::decode(c.text);

        ASSERT_TRUE(value.has_value()) << c.name << ": " << value.error().description.toStdString();
        EXPECT_EQ(*value, c.expected) << c.name << ": read " << describe(*value);
    }
}

TEST(JSONValue_Decoding, RefusesWhatIsNotExactlyOneJSONValue)
{
    struct Case {
        const char* name;
        QByteArray text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"plain words", "hello there"},
        {"two values", "1 2"},
        {"trailing comma in an array", "[1,]"},
        {"trailing comma in an object", R"({"a":1,})"},
        {"unquoted key", "{a:1}"},
        {"single quotes", "'a'"},
        {"unterminated string", "\"abc"},
        {"raw control character in a string", "\"a\tb\""},
        {"unknown escape", R"("\x")"},
        {"short unicode escape", R"("\u12")"},
        {"lone high surrogate", R"("\ud83d")"},
        {"lone low surrogate", R"("\ude00")"},
        {"leading zero", "01"},
        {"bare minus", "-"},
        {"fraction without digits", "1."},
        {"exponent without digits", "1e"},
        {"plus sign", "+1"},
        {"NaN", "NaN"},
        {"infinity", "Infinity"},
        {"a number too large for a double", "1e999"},
        {"invalid UTF-8", "\"\xff\xfe\""},
        {"a truncated literal", "tru"},
        {"unterminated array", "[1"},
        {"unterminated object", R"({"a":1)"},
        {"nesting too deep", QByteArray(1000, '[') + QByteArray(1000, ']')},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(JSONValue::decode(c.text).has_value()) << c.name;
}

TEST(JSONValue_Encoding, WritesCompactJSONWithSortedKeysAndUnescapedSlashes)
{
    struct Case {
        const char* name;
        JSONValue value;
        QByteArray expected;
    };
    const Case cases[] = {
        {"keys in order", JSONValue::object({{u"jsonrpc"_s, u"2.0"_s}, {u"id"_s, 7}, {u"result"_s, JSONValue::Object{}}}),
         R"({"id":7,"jsonrpc":"2.0","result":{}})"},
        {"slash unescaped", u"a/b"_s, R"("a/b")"},
        {"quotes and backslashes", u"\"\\"_s, R"("\"\\")"},
        {"line breaks escaped", u"one\ntwo\r\tthree"_s, R"("one\ntwo\r\tthree")"},
        {"other control characters", QString(QString(QChar(0x01)) + QChar(0x1f) + QChar(0x08) + QChar(0x0c)),
         R"("\u0001\u001f\b\f")"},
        {"text other than ASCII as UTF-8", u"año 😀"_s, "\"año 😀\""},
        {"integers", JSONValue::array({0, -1, std::numeric_limits<long long>::max()}), "[0,-1,9223372036854775807]"},
        {"a double keeps a fraction", 3.0, "3.0"},
        {"a double with a fraction", 1.5, "1.5"},
        {"a large double", 1e19, "1e+19"},
        {"a small double", 1e-7, "1e-07"},
        {"null and Booleans", JSONValue::array({JSONValue(), true, false}), "[null,true,false]"},
        {"nested", JSONValue::object({{u"b"_s, JSONValue::array({JSONValue::object({{u"d"_s, 1}, {u"c"_s, 2}})})}}),
         R"({"b":[{"c":2,"d":1}]})"},
    };
    for (const Case& c : cases) {
        const auto text = c.value.encoded();

        ASSERT_TRUE(text.has_value()) << c.name;
        EXPECT_EQ(*text, c.expected) << c.name;
        const auto back = JSONValue::decode(*text);
        ASSERT_TRUE(back.has_value()) << c.name;
        EXPECT_EQ(*back, c.value) << c.name << ": does not read back the same";
    }
}

TEST(JSONValue_Encoding, RefusesNonFiniteNumbersAndBrokenText)
{
    struct Case {
        const char* name;
        JSONValue value;
    };
    const Case cases[] = {
        {"infinity", std::numeric_limits<double>::infinity()},
        {"negative infinity deep inside",
         JSONValue::object({{u"a"_s, JSONValue::array({1, -std::numeric_limits<double>::infinity()})}})},
        {"NaN", std::nan("")},
        {"a lone surrogate", QString(QChar(0xd83d))},
        {"a lone surrogate in a key", JSONValue::object({{QString(QChar(0xde00)), 1}})},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.value.encoded().has_value()) << c.name;
}

// A narrow string literal must not quietly turn into `true`.
static_assert(!std::is_constructible_v<JSONValue, const char*>);
static_assert(std::is_constructible_v<JSONValue, const char16_t*>);

TEST(JSONValue_Equality, SameKindAndEqualPayloadOnly)
{
    EXPECT_NE(JSONValue(1), JSONValue(1.0));
    EXPECT_NE(JSONValue(false), JSONValue());
    EXPECT_NE(JSONValue(u"1"_s), JSONValue(1));
    EXPECT_EQ(JSONValue(0.0), JSONValue(-0.0));
    EXPECT_NE(JSONValue(std::nan("")), JSONValue(std::nan("")));
    EXPECT_EQ(JSONValue(), JSONValue(nullptr));
    EXPECT_EQ(JSONValue::array({1, 2}), JSONValue::array({1, 2}));
    EXPECT_NE(JSONValue::array({1, 2}), JSONValue::array({2, 1}));
    EXPECT_EQ(JSONValue::object({{u"a"_s, 1}, {u"b"_s, 2}}), JSONValue::object({{u"b"_s, 2}, {u"a"_s, 1}}));
    EXPECT_NE(JSONValue::object({{u"a"_s, 1}}), JSONValue::object({{u"a"_s, 1}, {u"b"_s, 2}}));
    EXPECT_EQ(JSONValue::object({{u"a"_s, 1}, {u"a"_s, 2}}), JSONValue::object({{u"a"_s, 2}}));
}

TEST(JSONValue_Member, PresentOnlyForAKeyOfAnObject)
{
    const JSONValue request = JSONValue::object({{u"id"_s, JSONValue()}, {u"method"_s, u"ping"_s}});

    ASSERT_TRUE(request.member(u"id"_s).has_value());
    EXPECT_TRUE(request.member(u"id"_s)->isNull());
    EXPECT_EQ(request.member(u"method"_s), JSONValue(u"ping"_s));
    EXPECT_FALSE(request.member(u"params"_s).has_value());
    EXPECT_FALSE(JSONValue(JSONValue::Object{}).member(u"id"_s).has_value());
    EXPECT_FALSE(JSONValue(JSONValue::Array{}).member(u"id"_s).has_value());
    EXPECT_FALSE(JSONValue(u"id"_s).member(u"id"_s).has_value());
}

TEST(JSONValue_IntegerValue, IntegersAndWholeDoublesBelowTwoToTheSixtyThird)
{
    struct Case {
        const char* name;
        JSONValue value;
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"integer", 3, 3},
        {"whole double", 3.0, 3},
        {"negative whole double", -7.0, -7},
        {"fraction", 3.5, std::nullopt},
        {"beyond 2^63", 1e19, std::nullopt},
        {"2^63", 9223372036854775808.0, std::nullopt},
        {"-2^63", -9223372036854775808.0, std::nullopt},
        {"largest double below 2^63", 9223372036854774784.0, 9223372036854774784LL},
        {"infinity", std::numeric_limits<double>::infinity(), std::nullopt},
        {"NaN", std::nan(""), std::nullopt},
        {"string of digits", u"3"_s, std::nullopt},
        {"Boolean", true, std::nullopt},
        {"null", JSONValue(), std::nullopt},
        {"array", JSONValue::array({3}), std::nullopt},
        {"object", JSONValue::Object{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.integerValue(), c.expected) << c.name;
}

} // namespace
} // namespace tessaro
