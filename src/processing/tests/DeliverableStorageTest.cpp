#include "processing/internal/DeliverableStorage.h"

#include "ai/tests/QStringPrinting.h"
#include "store/tests/StoreFixture.h"

#include <QStringList>

#include <algorithm>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kStart = QDateTime(QDate(2026, 5, 11), QTime(9, 0), Qt::UTC);

std::vector<TranscriptSegmentDTO> transcript()
{
    return {
        {u"We need to finish the budget before the release."_s, 0, 30, Speaker::unknown, 1, u"Ana"_s},
        {u"The survey results arrive next week, so the schedule moves."_s, 30, 70, Speaker::unknown, 2, u"Luis"_s},
        {u"Let us keep the release on the agreed schedule for everyone."_s, 70, 120, Speaker::unknown, 1, u"Ana"_s},
    };
}

GeneratedDeliverables deliverables()
{
    GeneratedDeliverables d;
    d.summary = SummaryDTO{u"The team agreed on the budget."_s, {u"Budget closes before the release."_s}};
    d.minutes = MinutesDTO{u"Planning"_s, {u"Ana"_s, u"Luis"_s}, {TopicDTO{u"Budget"_s, {u"Close it"_s}}},
                           {u"Keep the schedule"_s}, std::nullopt};
    d.actionItems = {ActionItemDTO{u"Send the budget"_s, u"Ana"_s, u"2030-01-15"_s, Priority::high},
                     ActionItemDTO{u"Prepare the survey"_s, std::nullopt, std::nullopt, Priority::low}};
    d.decisions = {DecisionDTO{u"Release stays on schedule"_s, u"Customers wait"_s, u"Ana"_s}};
    d.insights = InsightsDTO{{u"Who reviews the survey?"_s}, {u"The budget may slip"_s}, {u"Marta"_s}};
    d.followUps = {FollowUpDTO{u"Review survey results"_s, u"2030-02-01"_s, u"Luis"_s, FollowUpKind::nextMeeting}};
    d.keyQuotes = {KeyQuoteDTO{u"keep the release on the agreed schedule"_s, std::nullopt}};
    d.timeline = {TimelineEntryDTO{u"00:30"_s, u"Survey results"_s, TimelineEntryKind::topic, std::nullopt}};
    d.title = u"Budget and release planning"_s;
    return d;
}

class DeliverableStorageTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Recording 3"_s, kStart, kStart.addSecs(120),
                                            MeetingMode::inPerson, MeetingStatus::processingAI, std::nullopt, u"en"_s,
                                            std::nullopt, true);
        store().context().insert(meeting);
        save();
    }

    void save() { ASSERT_TRUE(store().save().has_value()); }

    /// Stores the run's deliverables as the AI stage does, and saves.
    void storeRun(const GeneratedDeliverables& generated, bool overwrite = false,
               std::vector<MarkerHint> hints = {})
    {
        DeliverableStorage::storeDeliverables(generated, *meeting, transcript(), hints, 120.0, u"en"_s, overwrite,
                                              progress);
        save();
    }

    /// Drops the live objects and reads the meeting back from the file.
    void reread()
    {
        const QUuid id = meeting->id;
        meeting.reset();
        reopen();
        auto found = store().meeting(id);
        ASSERT_TRUE(found && *found);
        meeting = *found;
    }

    /// The tasks' texts in the meeting's list order (the store keeps no order of its own).
    QStringList taskTexts() const
    {
        QStringList texts;
        for (const auto& item : meeting->actionItems())
            texts << item->text;
        return texts;
    }

    const ActionItem& task(const QString& text) const
    {
        const auto& items = meeting->actionItems();
        const auto found = std::ranges::find_if(items, [&](const auto& item) { return item->text == text; });
        EXPECT_NE(found, items.end()) << text.toStdString();
        return **found;
    }

    static QStringList sorted(QStringList texts)
    {
        texts.sort();
        return texts;
    }

    std::shared_ptr<Meeting> meeting;
    QStringList reports;
    DeliverableStorage::StorageProgress progress{[this] { reports << u"extractingTasks"_s; },
                                                 [this] { reports << u"buildingTimeline"_s; }};
};

TEST_F(DeliverableStorageTest, StoreDeliverables_WritesEveryRecordAndReportsTheSteps)
{
    // When
    storeRun(deliverables());
    reread();

    // Then
    ASSERT_TRUE(meeting->summary);
    EXPECT_EQ(meeting->summary->tldr, u"The team agreed on the budget."_s);
    EXPECT_FALSE(meeting->summary->edited);
    ASSERT_TRUE(meeting->minutes);
    EXPECT_EQ(meeting->minutes->title, u"Planning"_s);
    EXPECT_EQ(meeting->minutes->decisionsText, QStringList{u"Keep the schedule"_s});
    ASSERT_EQ(meeting->minutes->orderedTopics().size(), 1u);
    EXPECT_EQ(meeting->minutes->orderedTopics().front()->order, 0);
    EXPECT_EQ(taskTexts(), (QStringList{u"Send the budget"_s, u"Prepare the survey"_s}));
    const auto& first = *meeting->actionItems().front();
    EXPECT_EQ(first.dueDate->date(), QDate(2030, 1, 15));
    EXPECT_EQ(first.priority, Priority::high);
    EXPECT_FALSE(meeting->actionItems()[1]->dueDate);
    ASSERT_EQ(meeting->decisions().size(), 1u);
    EXPECT_EQ(meeting->decisions().front()->rationale, u"Customers wait"_s);
    ASSERT_TRUE(meeting->insights);
    EXPECT_EQ(meeting->insights->peopleMentioned, QStringList{u"Marta"_s});
    ASSERT_EQ(meeting->followUps().size(), 1u);
    EXPECT_EQ(meeting->followUps().front()->kindRaw, u"nextMeeting"_s);
    EXPECT_EQ(meeting->followUps().front()->date->date(), QDate(2030, 2, 1));
    ASSERT_EQ(meeting->orderedKeyQuotes().size(), 1u);
    EXPECT_EQ(meeting->orderedKeyQuotes().front()->offsetSeconds, 70.0);
    ASSERT_EQ(meeting->timeline().size(), 1u);
    EXPECT_EQ(meeting->timeline().front()->offsetSeconds, 30.0);
    EXPECT_EQ(meeting->timeline().front()->kindRaw, u"topic"_s);
    EXPECT_EQ(meeting->title, u"Budget and release planning"_s);
    EXPECT_EQ(reports, (QStringList{u"extractingTasks"_s, u"buildingTimeline"_s}));
}

TEST_F(DeliverableStorageTest, EditedRecords_AreKeptUnlessTheRunOverwrites)
{
    struct Case {
        const char* name;
        std::function<void(Meeting&)> edit;
        std::function<bool(const Meeting&)> kept;
    };
    const std::vector<Case> cases{
        {"summary", [](Meeting& m) { m.summary->set(&Summary::edited, true); },
         [](const Meeting& m) { return m.summary->tldr == u"Mine"_s; }},
        {"minutes", [](Meeting& m) { m.minutes->set(&Minutes::edited, true); },
         [](const Meeting& m) { return m.minutes->title == u"Mine"_s; }},
        {"insights", [](Meeting& m) { m.insights->set(&MeetingInsights::edited, true); },
         [](const Meeting& m) { return m.insights->risks == QStringList{u"Mine"_s}; }},
    };
    for (const Case& c : cases) {
        for (const bool overwrite : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (overwrite ? " overwritten" : " kept"));
            // Given the user's own record, edited
            GeneratedDeliverables mine;
            mine.summary.tldr = u"Mine"_s;
            mine.minutes.title = u"Mine"_s;
            mine.insights.risks = {u"Mine"_s};
            storeRun(mine, true);
            c.edit(*meeting);
            save();

            // When a new run stores its deliverables
            storeRun(deliverables(), overwrite);
            reread();

            // Then
            EXPECT_EQ(c.kept(*meeting), !overwrite);
            EXPECT_EQ(meeting->decisions().size(), 1u);
        }
    }
}

TEST_F(DeliverableStorageTest, EditedMinutesKept_StillGivesAMeetingWithoutSummaryItsSummary)
{
    meeting->minutes.set(std::make_shared<Minutes>(QUuid::createUuid(), u"Mine"_s, QStringList{}, QStringList{},
                                                   std::nullopt));
    meeting->minutes->edited = true;
    save();

    storeRun(deliverables());

    EXPECT_EQ(meeting->minutes->title, u"Mine"_s);
    ASSERT_TRUE(meeting->summary);
    EXPECT_EQ(meeting->summary->tldr, u"The team agreed on the budget."_s);
}

TEST_F(DeliverableStorageTest, ReRun_KeepsTheUsersTickedAndEditedTasks)
{
    // Given a first run's three tasks: one ticked, one edited, one untouched
    GeneratedDeliverables first;
    first.actionItems = {ActionItemDTO{u"Book the room"_s, std::nullopt, std::nullopt, Priority::low},
                         ActionItemDTO{u"Call the printer"_s, std::nullopt, std::nullopt, Priority::low},
                         ActionItemDTO{u"Draft the agenda"_s, std::nullopt, std::nullopt, Priority::low},
                         ActionItemDTO{u"Send the budget"_s, std::nullopt, std::nullopt, Priority::low}};
    storeRun(first);
    reread();
    meeting->actionItems()[0]->set(&ActionItem::done, true);
    meeting->actionItems()[1]->set(&ActionItem::text, u"Call the printer about the flyers"_s);
    meeting->actionItems()[3]->set(&ActionItem::done, true);
    save();
    reread();

    // When a second run writes other tasks, repeating only the ticked "Send the budget"
    storeRun(deliverables());

    // Then the run's tasks come first, the ticked repeat stands in place of the new one, and the
    // user's other tasks follow; the untouched one is gone
    const QStringList expected{u"Send the budget"_s, u"Prepare the survey"_s, u"Book the room"_s,
                               u"Call the printer about the flyers"_s};
    EXPECT_EQ(taskTexts(), expected);
    reread();
    EXPECT_EQ(sorted(taskTexts()), sorted(expected));
    EXPECT_TRUE(task(u"Send the budget"_s).done);
    EXPECT_FALSE(task(u"Prepare the survey"_s).done);
    EXPECT_TRUE(task(u"Book the room"_s).done);
    EXPECT_FALSE(task(u"Call the printer about the flyers"_s).done);
}

TEST_F(DeliverableStorageTest, ReRun_MovesTaskLinksAndKeepsUnmatchedLinkedTasks)
{
    GeneratedDeliverables first;
    first.actionItems = {ActionItemDTO{u"Send the budget"_s, std::nullopt, std::nullopt, Priority::low},
                         ActionItemDTO{u"Order chairs"_s, std::nullopt, std::nullopt, Priority::low}};
    storeRun(first);
    meeting->actionItems()[0]->set(&ActionItem::reminderIdentifier, std::optional<QString>(u"reminder-1"_s));
    meeting->actionItems()[1]->set(&ActionItem::calendarEventIdentifier, std::optional<QString>(u"event-2"_s));
    save();
    reread();

    storeRun(deliverables());

    const QStringList expected{u"Send the budget"_s, u"Prepare the survey"_s, u"Order chairs"_s};
    EXPECT_EQ(taskTexts(), expected);
    reread();
    EXPECT_EQ(sorted(taskTexts()), sorted(expected));
    EXPECT_EQ(task(u"Send the budget"_s).reminderIdentifier, u"reminder-1"_s);
    EXPECT_EQ(task(u"Send the budget"_s).priority, Priority::high); // the new task, not the old one
    EXPECT_EQ(task(u"Order chairs"_s).calendarEventIdentifier, u"event-2"_s);
}

TEST_F(DeliverableStorageTest, FollowUps_DropBlankTextsThenKeepTheFirstTen)
{
    GeneratedDeliverables run;
    run.followUps.push_back(FollowUpDTO{u"   "_s, std::nullopt, std::nullopt, FollowUpKind::followUp});
    for (int i = 0; i < 12; ++i)
        run.followUps.push_back(FollowUpDTO{u" Item %1 "_s.arg(i), std::nullopt, std::nullopt, FollowUpKind::deadline});

    storeRun(run);
    reread();

    const auto followUps = meeting->orderedFollowUps();
    ASSERT_EQ(followUps.size(), 10u);
    for (qint64 i = 0; i < 10; ++i) {
        EXPECT_EQ(followUps[std::size_t(i)]->order, i);
        EXPECT_EQ(followUps[std::size_t(i)]->text, u"Item %1"_s.arg(i));
        EXPECT_EQ(followUps[std::size_t(i)]->kindRaw, u"deadline"_s);
        EXPECT_FALSE(followUps[std::size_t(i)]->date);
    }
}

TEST_F(DeliverableStorageTest, Minutes_OfATalkHaveNoDecisionsAndTakeCalendarAttendees)
{
    meeting->calendarRef.set(std::make_shared<CalendarEventRef>(QUuid::createUuid(), u"event"_s, std::nullopt,
                                                                QStringList{u"Ana"_s, u"Luis"_s}, std::nullopt));
    GeneratedDeliverables talk = deliverables();
    talk.recordingKind = RecordingKind::talk;
    talk.minutes.participants.clear();

    storeRun(talk);

    EXPECT_TRUE(meeting->minutes->decisionsText.isEmpty());
    EXPECT_EQ(meeting->minutes->participants, (QStringList{u"Ana"_s, u"Luis"_s}));
}

TEST_F(DeliverableStorageTest, MarkedMoments_ExplainTheUsersMarkersOfTheSameWholeSecond)
{
    const auto marker = [](double offset, MarkerSource source) {
        return std::make_shared<MeetingMarker>(QUuid::createUuid(), MarkerKind::important, offset, std::nullopt,
                                               source, kStart);
    };
    const auto same = marker(62.2, MarkerSource::mac);
    const auto later = marker(63.0, MarkerSource::mac);
    const auto automatic = marker(62.0, MarkerSource::autoWatch);
    for (const auto& each : {same, later, automatic})
        meeting->markersStorage.append(each);
    save();
    GeneratedDeliverables run = deliverables();
    run.markedMoments = {MarkedMomentExplanationDTO{{62.9}, u"Budget"_s, u"The budget closes."_s, u"It matters."_s}};

    storeRun(run);
    reread();

    for (const auto& stored : meeting->markers()) {
        SCOPED_TRACE(stored->offsetSeconds);
        const bool explained = stored->offsetSeconds == 62.2;
        EXPECT_EQ(stored->explanationTitle.has_value(), explained);
        if (explained) {
            EXPECT_EQ(stored->explanationWhy, u"It matters."_s);
        }
    }
}

TEST_F(DeliverableStorageTest, Title_ChangesOnlyWhileAutomaticAndNotEmpty)
{
    GeneratedDeliverables blank = deliverables();
    blank.title = u"  \"\"  "_s;
    storeRun(blank);
    EXPECT_EQ(meeting->title, u"Recording 3"_s);

    meeting->set(&Meeting::titleIsAutomatic, false);
    storeRun(deliverables());
    EXPECT_EQ(meeting->title, u"Recording 3"_s);
}

TEST_F(DeliverableStorageTest, EmptyRun_LeavesEmptyRecordsNotEdited)
{
    storeRun(GeneratedDeliverables{});
    reread();

    ASSERT_TRUE(meeting->summary && meeting->minutes && meeting->insights);
    EXPECT_FALSE(meeting->summary->edited || meeting->minutes->edited || meeting->insights->edited);
    EXPECT_TRUE(meeting->summary->tldr.isEmpty());
    EXPECT_TRUE(meeting->insights->isEmpty());
    EXPECT_TRUE(meeting->actionItems().empty() && meeting->decisions().empty() && meeting->followUps().empty()
                && meeting->timeline().empty() && meeting->markers().empty());
    EXPECT_TRUE(meeting->orderedKeyQuotes().empty());
}

} // namespace
} // namespace tessaro::testing
