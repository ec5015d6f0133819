#include "mcp/tests/support/MCPChildProcess.h"

#include "store/FileStore.h"
#include "store/Meeting.h"
#include "store/ModelContainerStore.h"
#include "store/StoredValue.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::MCPChildProcess;

/// The "result" of a tool call's answer; JSON null when the answer is an error or missing.
JSONValue resultOf(const std::optional<JSONValue>& answer)
{
    return answer ? answer->member(u"result"_s).value_or(JSONValue()) : JSONValue();
}

JSONValue structuredMember(const std::optional<JSONValue>& answer, const QString& key)
{
    const auto structured = resultOf(answer).member(u"structuredContent"_s);
    return structured ? structured->member(key).value_or(JSONValue()) : JSONValue();
}

QString textOf(const std::optional<JSONValue>& answer)
{
    const auto content = resultOf(answer).member(u"content"_s);
    if (!content || !content->arrayValue() || content->arrayValue()->empty())
        return {};
    const auto text = content->arrayValue()->front().member(u"text"_s);
    return text && text->stringValue() ? *text->stringValue() : QString();
}

/// "tessaro --mcp" over a library of one meeting with minutes in Spanish and a two-line transcript.
class MeetingDocumentProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto files = FileStore::create(child.appDataFolder());
        ASSERT_TRUE(files.has_value());
        auto store = ModelContainerStore::open(*files, {.inMemory = false, .readOnly = false,
                                                        .databasePath = child.databasePath()});
        ASSERT_TRUE(store.has_value());
        const QDateTime start(QDate(2025, 6, 18), QTime(9, 0), Qt::UTC);
        m_meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Planning"_s, start, start.addSecs(1800),
                                              MeetingMode::videoCall, MeetingStatus::ready, std::nullopt, u"en"_s,
                                              std::nullopt, false);
        m_meeting->minutesLanguage = u"es"_s;
        m_meeting->summary.set(
            std::make_shared<Summary>(QUuid::createUuid(), u"We agreed."_s, QStringList{u"Budget"_s}, false));
        m_meeting->segmentsStorage.append(
            std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Hi"_s, 0, 1, Speaker::me, 0, false));
        m_meeting->segmentsStorage.append(
            std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Hello"_s, 4, 5, Speaker::remote, 0, false));
        (*store)->context().insert(m_meeting);
        ASSERT_TRUE((*store)->save().has_value());
        store->reset();

        child.setAccessEnabled(true);
        ASSERT_TRUE(child.start());
    }

    QString meetingID() const { return uuidText(m_meeting->id); }

    MCPChildProcess child;
    std::shared_ptr<Meeting> m_meeting;
};

TEST_F(MeetingDocumentProcess, GetMeeting_AnswersTheMinutesAndRefusesUnknownOrMalformedIds)
{
    // When an assistant asks for the meeting
    const auto found = child.callTool(1, u"get_meeting"_s, JSONValue::object({{u"id"_s, meetingID().toLower()}}));

    // Then it gets the Spanish minutes and the same data for programs
    EXPECT_EQ(resultOf(found).member(u"isError"_s), JSONValue(false));
    EXPECT_TRUE(textOf(found).startsWith(u"# Planning\n- id: `%1`\n- Fecha: "_s.arg(meetingID())))
        << textOf(found).toStdString();
    EXPECT_TRUE(textOf(found).contains(u"\n\n## Resumen\nWe agreed.\n\n## Puntos clave\n- Budget"_s));
    EXPECT_EQ(structuredMember(found, u"id"_s), JSONValue(meetingID()));
    EXPECT_EQ(structuredMember(found, u"summary"_s),
              JSONValue::object({{u"tldr"_s, u"We agreed."_s}, {u"keyPoints"_s, JSONValue::array({u"Budget"_s})}}));

    // When it names a meeting that does not exist, the tool says so as an error result
    const auto unknown =
        child.callTool(2, u"get_meeting"_s, JSONValue::object({{u"id"_s, u"5C0FFEE0-0000-4000-8000-00000000ABCD"_s}}));
    EXPECT_EQ(resultOf(unknown).member(u"isError"_s), JSONValue(true));
    EXPECT_EQ(textOf(unknown), u"No meeting has the id 5C0FFEE0-0000-4000-8000-00000000ABCD."_s);

    // When the id is no UUID, the call fails with the argument error
    const auto malformed = child.callTool(3, u"get_meeting"_s, JSONValue::object({{u"id"_s, u"abc"_s}}));
    ASSERT_TRUE(malformed.has_value());
    EXPECT_EQ(malformed->member(u"error"_s),
              JSONValue::object({{u"code"_s, -32602}, {u"message"_s, u"id must be a meeting UUID"_s}}));
}

TEST_F(MeetingDocumentProcess, GetTranscript_PagesThroughTheTranscript)
{
    // When an assistant reads the transcript 25 characters at a time
    const auto first = child.callTool(
        1, u"get_transcript"_s, JSONValue::object({{u"id"_s, meetingID()}, {u"limit"_s, 25}}));
    const auto second = child.callTool(
        2, u"get_transcript"_s, JSONValue::object({{u"id"_s, meetingID()}, {u"offset"_s, 16}, {u"limit"_s, 25}}));

    // Then the first page ends after the first line and says where to go on
    EXPECT_EQ(textOf(first), u"# Transcript: Planning\n\n_Characters 0\u201316 of 37._\n[00:00] You: Hi\n\n"
                             u"_More transcript available: call get_transcript with offset 16._"_s);
    EXPECT_EQ(structuredMember(first, u"nextOffset"_s), JSONValue(16));
    // And the second one is the last
    EXPECT_EQ(structuredMember(second, u"text"_s), JSONValue(u"[00:04] Others: Hello"_s));
    EXPECT_EQ(structuredMember(second, u"nextOffset"_s), JSONValue());
    EXPECT_EQ(structuredMember(second, u"totalCharacters"_s), JSONValue(37));

    // When the offset is no integer, the call fails with the argument error
    const auto bad = child.callTool(3, u"get_transcript"_s,
                                    JSONValue::object({{u"id"_s, meetingID()}, {u"offset"_s, u"16"_s}}));
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->member(u"error"_s),
              JSONValue::object({{u"code"_s, -32602}, {u"message"_s, u"offset must be an integer"_s}}));
}

} // namespace
} // namespace tessaro
