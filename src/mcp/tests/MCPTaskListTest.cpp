#include "mcp/tests/MCPLibraryFixture.h"

#include "store/StoredValue.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;
using ::testing::Not;

namespace tessaro::testing {
namespace {

JSONValue status(const QString& text)
{
    return JSONValue::object({{u"status"_s, text}});
}

/// The text of each task object, "meeting title: task text".
QStringList listed(const MCPToolResult& result)
{
    QStringList listed;
    const JSONValue tasks = result.structured->member(u"tasks"_s).value_or(JSONValue());
    for (const JSONValue& task : *tasks.arrayValue()) {
        listed << *task.member(u"meeting"_s)->member(u"title"_s)->stringValue() + u": "_s
                + *task.member(u"text"_s)->stringValue();
    }
    return listed;
}

class MCPTaskListTest : public MCPLibraryFixture {
protected:
    /// An older meeting with open and done tasks in Spanish minutes, a newer one with one open
    /// task, and one whose tasks are all done.
    void addLibrary()
    {
        m_older = addMeeting(u"Planning"_s, madrid(2025, 6, 10));
        m_older->minutesLanguage = u"es"_s;
        addTask(*m_older, u"Write the report"_s, true);
        addTask(*m_older, u"Send the budget"_s);
        addTask(*m_older, u"Book the room"_s, false, madrid(2025, 7, 20, 9), u"  Ana  "_s);
        m_newer = addMeeting(u"Review"_s, madrid(2025, 6, 18));
        addTask(*m_newer, u"Call the bank"_s);
        auto finished = addMeeting(u"Finished"_s, madrid(2025, 6, 12));
        addTask(*finished, u"Archive"_s, true);
        save();
    }

    std::shared_ptr<Meeting> m_older;
    std::shared_ptr<Meeting> m_newer;
};

TEST_F(MCPTaskListTest, EmptyStore_SaysNoTasksMatch)
{
    const MCPToolResult result = succeeded(library().tasks(JSONValue::object({})));

    EXPECT_EQ(result.text, u"# Tasks (open, 0)\n\nNo tasks match."_s);
    EXPECT_EQ(*result.structured, JSONValue::object({{u"status"_s, u"open"_s},
                                                     {u"tasks"_s, JSONValue::Array{}},
                                                     {u"count"_s, 0}}));
}

TEST_F(MCPTaskListTest, OpenTasks_AreGroupedByMeetingNewestFirst)
{
    // Given meetings with open and done tasks
    addLibrary();

    // When the open tasks are listed
    const MCPToolResult result = succeeded(library().tasks(JSONValue::object({})));

    // Then each meeting with open tasks has its heading and id, in English, newest first
    const QString expected = u"# Tasks (open, 3)\n\n## Review — "_s
        + MCPMeetingLibrary::displayDate(m_newer->startedAt) + u"\n- meeting id: `"_s + uuidText(m_newer->id)
        + u"`\n- [ ] Call the bank\n\n## Planning — "_s + MCPMeetingLibrary::displayDate(m_older->startedAt)
        + u"\n- meeting id: `"_s + uuidText(m_older->id) + u"`\n- [ ] Book the room — owner: Ana — due: "_s
        + MCPMeetingLibrary::displayDate(madrid(2025, 7, 20, 9)) + u"\n- [ ] Send the budget"_s;
    EXPECT_EQ(result.text, expected);
    EXPECT_EQ(listed(result), (QStringList{u"Review: Call the bank"_s, u"Planning: Book the room"_s,
                                           u"Planning: Send the budget"_s}));
    EXPECT_EQ(result.structured->member(u"count"_s), JSONValue(3));
}

TEST_F(MCPTaskListTest, TaskObject_CarriesItsMeeting)
{
    // Given meetings with tasks
    addLibrary();

    // When the open tasks are listed
    const MCPToolResult result = succeeded(library().tasks(JSONValue::object({})));

    // Then each task object has the seven keys, with its meeting's id, title and start
    const JSONValue::Array tasks = *result.structured->member(u"tasks"_s)->arrayValue();
    ASSERT_EQ(tasks.size(), 3u);
    const JSONValue planning = JSONValue::object({{u"id"_s, uuidText(m_older->id)},
                                                  {u"title"_s, u"Planning"_s},
                                                  {u"startedAt"_s, u"2025-06-10T10:00:00+02:00"_s}});
    const auto& booked = m_older->actionItems()[2];
    EXPECT_EQ(tasks[1], JSONValue::object({{u"id"_s, uuidText(booked->id)},
                                           {u"text"_s, u"Book the room"_s},
                                           {u"assignee"_s, u"Ana"_s},
                                           {u"dueDate"_s, u"2025-07-20T09:00:00+02:00"_s},
                                           {u"priority"_s, u"medium"_s},
                                           {u"done"_s, false},
                                           {u"meeting"_s, planning}}));
    EXPECT_EQ(tasks[2].member(u"meeting"_s), planning);
    EXPECT_EQ(tasks[2].member(u"assignee"_s), JSONValue());
    EXPECT_EQ(tasks[2].member(u"dueDate"_s), JSONValue());
}

struct StatusCase {
    const char* name;
    QString status;
    QString shownStatus;
    QStringList listed;
};

class MCPTaskListStatusTest : public MCPTaskListTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(MCPTaskListStatusTest, Status_ChoosesTheTasks)
{
    // Given meetings with open and done tasks
    addLibrary();

    // When the tasks of the status are listed
    const MCPToolResult result = succeeded(library().tasks(status(GetParam().status)));

    // Then those tasks are listed, open before done within a meeting
    EXPECT_EQ(listed(result), GetParam().listed);
    EXPECT_EQ(result.structured->member(u"status"_s), JSONValue(GetParam().shownStatus));
    EXPECT_TRUE(result.text.startsWith(
        u"# Tasks (%1, %2)"_s.arg(GetParam().shownStatus, QString::number(GetParam().listed.size()))));
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, MCPTaskListStatusTest,
    ::testing::Values(
        StatusCase{"EmptyMeansOpen", QString(), u"open"_s,
                   {u"Review: Call the bank"_s, u"Planning: Book the room"_s, u"Planning: Send the budget"_s}},
        StatusCase{"DoneTrimmed", u" done "_s, u"done"_s, {u"Finished: Archive"_s, u"Planning: Write the report"_s}},
        StatusCase{"All", u"all"_s, u"all"_s,
                   {u"Review: Call the bank"_s, u"Finished: Archive"_s, u"Planning: Book the room"_s,
                    u"Planning: Send the budget"_s, u"Planning: Write the report"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MCPTaskListTest, AllTasks_ListDoneOnesChecked)
{
    addLibrary();

    const MCPToolResult result = succeeded(library().tasks(status(u"all"_s)));

    EXPECT_THAT(result.text.toStdString(), HasSubstr("- [ ] Send the budget\n- [x] Write the report"));
    EXPECT_THAT(result.text.toStdString(), HasSubstr("## Finished — "));
}

TEST_F(MCPTaskListTest, OpenTasks_LeaveOutMeetingsWithOnlyDoneTasks)
{
    addLibrary();

    const MCPToolResult result = succeeded(library().tasks(status(u"open"_s)));

    EXPECT_THAT(result.text.toStdString(), Not(HasSubstr("Finished")));
}

TEST_F(MCPTaskListTest, DateRange_FiltersMeetingsByStartNotTasksByDue)
{
    // Given meetings on the 10th and the 18th, one task due next month
    addLibrary();

    // When the tasks of meetings held on the 10th are listed
    const MCPToolResult result = succeeded(
        library().tasks(JSONValue::object({{u"from"_s, u"2025-06-10"_s}, {u"to"_s, u"2025-06-10"_s}})));

    // Then only that meeting's tasks are listed, the one due next month included
    EXPECT_EQ(listed(result), (QStringList{u"Planning: Book the room"_s, u"Planning: Send the budget"_s}));
}

struct TaskArgumentCase {
    const char* name;
    JSONValue arguments;
    QString message;
};

class MCPTaskListArgumentTest : public MCPTaskListTest, public ::testing::WithParamInterface<TaskArgumentCase> {};

TEST_P(MCPTaskListArgumentTest, BadArgument_IsAnArgumentError)
{
    const MCPError error = argumentError(library().tasks(GetParam().arguments));

    EXPECT_EQ(error.code, -32602);
    EXPECT_EQ(error.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    BadArguments, MCPTaskListArgumentTest,
    ::testing::Values(
        TaskArgumentCase{"CapitalisedStatus", status(u"Done"_s), u"status must be open, done or all"_s},
        TaskArgumentCase{"UnknownStatus", status(u"closed"_s), u"status must be open, done or all"_s},
        TaskArgumentCase{"StatusNotText", JSONValue::object({{u"status"_s, 1}}), u"status must be a string"_s},
        TaskArgumentCase{"StatusBeforeDates",
                         JSONValue::object({{u"status"_s, u"closed"_s}, {u"from"_s, u"yesterday"_s}}),
                         u"status must be open, done or all"_s},
        TaskArgumentCase{"BadFrom", JSONValue::object({{u"from"_s, u"2025-02-30"_s}}),
                         u"from must be an ISO 8601 date (YYYY-MM-DD) or date-time"_s},
        TaskArgumentCase{"BadTo", JSONValue::object({{u"to"_s, u"2025-06-18T10:00:00"_s}}),
                         u"to must be an ISO 8601 date (YYYY-MM-DD) or date-time"_s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::testing
