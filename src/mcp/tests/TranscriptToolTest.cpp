#include "mcp/tests/MeetingDocumentFixture.h"

#include "mcp/MCPError.h"
#include "store/Meeting.h"

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kPlanningStart(QDate(2025, 6, 18), QTime(9, 0), Qt::UTC);

std::shared_ptr<Meeting> meetingWithSegments(std::vector<std::shared_ptr<TranscriptSegment>> segments)
{
    auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Planning"_s, kPlanningStart, kPlanningStart.addSecs(60),
                                             MeetingMode::inPerson, MeetingStatus::ready, std::nullopt, u"en"_s,
                                             std::nullopt, false);
    for (auto& segment : segments)
        meeting->segmentsStorage.append(std::move(segment));
    return meeting;
}

std::shared_ptr<TranscriptSegment> segment(const QString& text, double start, Speaker speaker)
{
    return std::make_shared<TranscriptSegment>(QUuid::createUuid(), text, start, start + 1, speaker, 0, false);
}

/// "[00:00] You: Hi" and "[00:04] Others: Hello": 37 characters, stored out of time order with a
/// blank segment between them.
std::shared_ptr<Meeting> twoLineMeeting()
{
    return meetingWithSegments({segment(u" Hello "_s, 4, Speaker::remote), segment(u"  "_s, 2, Speaker::me),
                                segment(u"Hi"_s, 0, Speaker::me)});
}

struct ToolPageCase {
    const char* name;
    JSONValue paging; ///< "offset" and "limit" of the call
    QString markdown; ///< after the title line
    qint64 offset;
    JSONValue nextOffset;
    QString text;
};

class TranscriptToolPaging : public MeetingDocumentFixture, public ::testing::WithParamInterface<ToolPageCase> {};

TEST_P(TranscriptToolPaging, AnswersThePageAndWhereTheNextStarts)
{
    // Given a meeting with a two-line transcript
    const auto meeting = twoLineMeeting();
    add(meeting);

    // When an assistant asks for the case's page
    const auto& row = GetParam();
    JSONValue::Object arguments = *row.paging.objectValue();
    arguments[u"id"_s] = upperID(meeting->id).toLower();
    const auto result = succeeded(library().transcript(arguments));

    // Then the text frames the page and the object says where the next one starts
    EXPECT_EQ(result.text.toStdString(), QString(u"# Transcript: Planning\n"_s + row.markdown).toStdString());
    EXPECT_EQ(*result.structured, JSONValue::object({{u"id"_s, upperID(meeting->id)},
                                                     {u"title"_s, u"Planning"_s},
                                                     {u"offset"_s, row.offset},
                                                     {u"totalCharacters"_s, 37},
                                                     {u"nextOffset"_s, row.nextOffset},
                                                     {u"text"_s, row.text}}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TranscriptToolPaging,
    ::testing::Values(
        ToolPageCase{"Defaults_TheWholeTranscript", JSONValue::object({}),
                 u"\n_Characters 0\u201337 of 37._\n[00:00] You: Hi\n[00:04] Others: Hello"_s, 0, nullptr,
                 u"[00:00] You: Hi\n[00:04] Others: Hello"_s},
        ToolPageCase{"FirstPage", JSONValue::object({{u"limit"_s, 25}}),
                 u"\n_Characters 0\u201316 of 37._\n[00:00] You: Hi\n\n"
                 u"_More transcript available: call get_transcript with offset 16._"_s,
                 0, 16, u"[00:00] You: Hi"_s},
        ToolPageCase{"NextPage", JSONValue::object({{u"offset"_s, 16}, {u"limit"_s, 25.0}}),
                 u"\n_Characters 16\u201337 of 37._\n[00:04] Others: Hello"_s, 16, nullptr, u"[00:04] Others: Hello"_s},
        ToolPageCase{"MiddleOfALine", JSONValue::object({{u"offset"_s, 16}, {u"limit"_s, 20}}),
                 u"\n_Characters 16\u201336 of 37._\n[00:04] Others: Hell\n\n"
                 u"_More transcript available: call get_transcript with offset 36._"_s,
                 16, 36, u"[00:04] Others: Hell"_s},
        ToolPageCase{"PastTheEnd", JSONValue::object({{u"offset"_s, 500}}), u"\n_Characters 37\u201337 of 37._\n"_s, 37,
                 nullptr, u""_s},
        ToolPageCase{"NegativeOffsetAndZeroLimit_Clamped", JSONValue::object({{u"offset"_s, -3}, {u"limit"_s, 0}}),
                 u"\n_Characters 0\u20131 of 37._\n[\n\n_More transcript available: call get_transcript with offset 1._"_s,
                 0, 1, u"["_s},
        ToolPageCase{"NullsAreDefaults", JSONValue::object({{u"offset"_s, nullptr}, {u"limit"_s, nullptr}}),
                 u"\n_Characters 0\u201337 of 37._\n[00:00] You: Hi\n[00:04] Others: Hello"_s, 0, nullptr,
                 u"[00:00] You: Hi\n[00:04] Others: Hello"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeetingDocumentFixture, Transcript_LimitAboveTheCap_ReadsOneHundredThousand)
{
    // Given a transcript of one line far longer than a page
    const QString words(150000, u'w');
    const auto meeting = meetingWithSegments({segment(words, 0, Speaker::me)});
    add(meeting);

    // When an assistant asks for more than the cap
    const auto result =
        succeeded(library().transcript(JSONValue::object({{u"id"_s, upperID(meeting->id)}, {u"limit"_s, 500000}})));

    // Then the page holds 100000 characters and points at the rest
    EXPECT_EQ(result.structured->member(u"totalCharacters"_s), JSONValue(150000 + 13));
    EXPECT_EQ(result.structured->member(u"nextOffset"_s), JSONValue(100000));
    EXPECT_EQ(result.structured->member(u"text"_s)->stringValue()->size(), 100000);
}

TEST_F(MeetingDocumentFixture, Transcript_WithoutSegments_SaysSo)
{
    // Given a meeting whose only segment is blank
    const auto meeting = meetingWithSegments({segment(u" \n"_s, 0, Speaker::me)});
    add(meeting);

    // When an assistant asks for its transcript
    const auto result = succeeded(library().transcript(JSONValue::object({{u"id"_s, upperID(meeting->id)}})));

    // Then it hears there is none
    EXPECT_EQ(result.text, u"# Transcript: Planning\n\nThis meeting has no transcript."_s);
    EXPECT_EQ(*result.structured, JSONValue::object({{u"id"_s, upperID(meeting->id)},
                                                     {u"title"_s, u"Planning"_s},
                                                     {u"offset"_s, 0},
                                                     {u"totalCharacters"_s, 0},
                                                     {u"nextOffset"_s, nullptr},
                                                     {u"text"_s, u""_s}}));
}

struct BadPagingCase {
    const char* name;
    JSONValue paging;
    QString message;
};

class TranscriptToolBadPaging : public MeetingDocumentFixture, public ::testing::WithParamInterface<BadPagingCase> {};

TEST_P(TranscriptToolBadPaging, FailsWithTheArgumentError)
{
    // Given a meeting with a transcript
    const auto meeting = twoLineMeeting();
    add(meeting);

    // When an assistant pages with the case's arguments
    JSONValue::Object arguments = *GetParam().paging.objectValue();
    arguments[u"id"_s] = upperID(meeting->id);
    const auto result = library().transcript(arguments);

    // Then the call fails with the argument's error
    ASSERT_FALSE(result.has_value());
    ASSERT_TRUE(std::holds_alternative<MCPError>(result.error()));
    EXPECT_EQ(std::get<MCPError>(result.error()), MCPError::invalidArgument(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TranscriptToolBadPaging,
    ::testing::Values(
        BadPagingCase{"OffsetText", JSONValue::object({{u"offset"_s, u"16"_s}}), u"offset must be an integer"_s},
        BadPagingCase{"OffsetFraction", JSONValue::object({{u"offset"_s, 1.5}}), u"offset must be an integer"_s},
        BadPagingCase{"LimitBoolean", JSONValue::object({{u"limit"_s, true}}), u"limit must be an integer"_s},
        BadPagingCase{"BothBad_OffsetFirst", JSONValue::object({{u"offset"_s, u"a"_s}, {u"limit"_s, u"b"_s}}),
                      u"offset must be an integer"_s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::testing
