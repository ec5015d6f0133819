#include "mcp/MCPArguments.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

JSONValue withMember(const QString& key, JSONValue value)
{
    return JSONValue::object({{key, std::move(value)}});
}

TEST(MCPArguments_OptionalText, TrimsAndTreatsBlankAndNullAsAbsent)
{
    struct Case {
        const char* name;
        JSONValue arguments;
        std::optional<QString> expected;
        QString failure;
    };
    const Case cases[] = {
        {"missing", JSONValue::Object{}, std::nullopt, {}},
        {"null", withMember(u"query"_s, JSONValue()), std::nullopt, {}},
        {"blank", withMember(u"query"_s, u" \t\n "_s), std::nullopt, {}},
        {"trimmed", withMember(u"query"_s, u"  budget review\n"_s), u"budget review"_s, {}},
        {"number", withMember(u"query"_s, 5), std::nullopt, u"query must be a string"_s},
        {"Boolean", withMember(u"query"_s, true), std::nullopt, u"query must be a string"_s},
        {"array", withMember(u"query"_s, JSONValue::array({u"a"_s})), std::nullopt, u"query must be a string"_s},
    };
    for (const Case& c : cases) {
        const auto text = MCPArguments::optionalText(u"query"_s, c.arguments);

        if (c.failure.isEmpty()) {
            ASSERT_TRUE(text.has_value()) << c.name;
            EXPECT_EQ(*text, c.expected) << c.name;
        } else {
            ASSERT_FALSE(text.has_value()) << c.name;
            EXPECT_EQ(text.error(), (MCPError{-32602, c.failure})) << c.name;
        }
    }
}

TEST(MCPArguments_MeetingID, AcceptsAUuidInEitherCase)
{
    const QUuid id = QUuid::fromString(u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_s);
    struct Case {
        const char* name;
        JSONValue arguments;
        QString failure;
    };
    const Case cases[] = {
        {"upper case", withMember(u"id"_s, u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_s), {}},
        {"lower case", withMember(u"id"_s, u"6f9619ff-8b86-d011-b42d-00c04fc964ff"_s), {}},
        {"surrounding blanks", withMember(u"id"_s, u" 6f9619ff-8b86-d011-b42d-00c04fc964ff "_s), {}},
        {"missing", JSONValue::Object{}, u"Missing required argument: id"_s},
        {"spaces only", withMember(u"id"_s, u"   "_s), u"Missing required argument: id"_s},
        {"a number", withMember(u"id"_s, 12), u"id must be a string"_s},
        {"braces", withMember(u"id"_s, u"{6f9619ff-8b86-d011-b42d-00c04fc964ff}"_s), u"id must be a meeting UUID"_s},
        {"no dashes", withMember(u"id"_s, u"6f9619ff8b86d011b42d00c04fc964ff"_s), u"id must be a meeting UUID"_s},
        {"not hexadecimal", withMember(u"id"_s, u"6g9619ff-8b86-d011-b42d-00c04fc964ff"_s), u"id must be a meeting UUID"_s},
        {"a title", withMember(u"id"_s, u"Weekly sync"_s), u"id must be a meeting UUID"_s},
    };
    for (const Case& c : cases) {
        const auto read = MCPArguments::meetingID(c.arguments);

        if (c.failure.isEmpty()) {
            ASSERT_TRUE(read.has_value()) << c.name << ": " << read.error().message.toStdString();
            EXPECT_EQ(*read, id) << c.name;
        } else {
            ASSERT_FALSE(read.has_value()) << c.name;
            EXPECT_EQ(read.error(), (MCPError{-32602, c.failure})) << c.name;
        }
    }
}

TEST(MCPArguments_Integer, ReadsWholeNumbersClampsAndDefaults)
{
    struct Case {
        const char* name;
        JSONValue arguments;
        std::int64_t expected;
        bool fails;
    };
    // The list_meetings "limit": default 20, from 1 to 100.
    const Case cases[] = {
        {"empty arguments", JSONValue::Object{}, 20, false},
        {"null", withMember(u"limit"_s, JSONValue()), 20, false},
        {"in range", withMember(u"limit"_s, 5), 5, false},
        {"whole double", withMember(u"limit"_s, 5.0), 5, false},
        {"above the maximum", withMember(u"limit"_s, 500), 100, false},
        {"zero", withMember(u"limit"_s, 0), 1, false},
        {"negative", withMember(u"limit"_s, -3), 1, false},
        {"huge double", withMember(u"limit"_s, 1e18), 100, false},
        {"fraction", withMember(u"limit"_s, 5.5), 0, true},
        {"string", withMember(u"limit"_s, u"5"_s), 0, true},
        {"Boolean", withMember(u"limit"_s, true), 0, true},
        {"beyond 64 bits", withMember(u"limit"_s, 1e19), 0, true},
    };
    for (const Case& c : cases) {
        const auto read = MCPArguments::integer(u"limit"_s, 20, 1, 100, c.arguments);

        if (!c.fails) {
            ASSERT_TRUE(read.has_value()) << c.name;
            EXPECT_EQ(*read, c.expected) << c.name;
        } else {
            ASSERT_FALSE(read.has_value()) << c.name;
            EXPECT_EQ(read.error(), (MCPError{-32602, u"limit must be an integer"_s})) << c.name;
        }
    }
}

TEST(MCPArguments_Integer, TranscriptOffsetReachesTheLargestInteger)
{
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();

    EXPECT_EQ(MCPArguments::integer(u"offset"_s, 0, 0, largest, withMember(u"offset"_s, largest)), largest);
    EXPECT_EQ(MCPArguments::integer(u"offset"_s, 0, 0, largest, withMember(u"offset"_s, -1)), 0);
}

} // namespace
} // namespace tessaro
