#include "meetings/tests/MenusTestScreen.h"
#include "meetings/tests/doubles/InMemoryMeetingTranslation.h"
#include "meetings/view/MeetingScreenActions.h"
#include "processing/tests/doubles/RecordingCalendarWriter.h"
#include "store/Deliverables.h"
#include "store/MeetingInsights.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

/// A meeting's screen with a translation and a calendar writer, checked through the parts the
/// screen's actions join: the translation bar, the sections and the task export.
class MeetingScreenActionsTest : public ::testing::Test {
protected:
    MeetingActionServices services(CalendarWriter* calendar)
    {
        MeetingActionServices services;
        services.calendar = calendar;
        services.translation = [this](QObject* parent) {
            translation = new InMemoryMeetingTranslation;
            translation->setParent(parent);
            return translation;
        };
        return services;
    }

    /// Minutes with stored notes, and a finished Spanish translation of them (not yet shown).
    void translateMinutes()
    {
        fixture.addDeliverables(false, false, false);
        fixture.meeting->minutes->set(&Minutes::notes, std::optional<QString>(u"Stored notes"_s));
        fixture.save();
        translation->language = u"es"_s;
        translation->texts.targetLanguage = u"es"_s;
        translation->texts.minutes = MeetingTranslation::Minutes{u"Acta"_s, {}, u"Notas traducidas"_s};
        translation->texts.summary = MeetingTranslation::Summary{u"Acordamos el presupuesto."_s, {}};
        Q_EMIT translation->changed();
    }

    std::shared_ptr<ActionItem> addTask(const QString& text, std::optional<QDateTime> due = std::nullopt)
    {
        auto item = std::make_shared<ActionItem>(QUuid::createUuid(), text, std::nullopt, due, Priority::medium, false);
        fixture.meeting->actionItemsStorage.append(item);
        fixture.save();
        return item;
    }

    MeetingDeliverableTabs& deliverables() { return *fixture.screen->deliverables(); }
    MeetingTranslationBar& bar() { return *fixture.screen->actions()->translation(); }
    MeetingTaskExport& tasks() { return *fixture.screen->actions()->tasks(); }

    bool waitUntilIdle()
    {
        return QTest::qWaitFor([&] { return !tasks().adding(); }, 5000);
    }

    InMemoryMeetingTranslation* translation = nullptr;
    RecordingCalendarWriter writer;
    tessaro::testing::MenusTestScreen fixture{services(&writer)};
};

TEST_F(MeetingScreenActionsTest, Translation_TheSectionsShowWhatTheSwitchShows)
{
    // Given a finished translation of the minutes, switched off
    translateMinutes();
    EXPECT_EQ(bar().mode(), u"toggle"_s);
    EXPECT_EQ(deliverables().translation(), nullptr);
    EXPECT_EQ(deliverables().minutes()->notes(), u"Stored notes"_s);

    // When the user switches to the translated texts
    bar().setShowsTranslation(true);

    // Then the sections show the translation
    ASSERT_NE(deliverables().translation(), nullptr);
    EXPECT_EQ(deliverables().translation()->targetLanguage, u"es"_s);
    EXPECT_EQ(deliverables().minutes()->notes(), u"Notas traducidas"_s);
    EXPECT_EQ(fixture.screen->tabs()->summary()->tldr(), u"Acordamos el presupuesto."_s);

    // When switched back, the stored texts return
    bar().setShowsTranslation(false);
    EXPECT_EQ(deliverables().translation(), nullptr);
    EXPECT_EQ(deliverables().minutes()->notes(), u"Stored notes"_s);
    EXPECT_EQ(fixture.screen->tabs()->summary()->tldr(), u"We agreed on the budget."_s);
}

TEST_F(MeetingScreenActionsTest, Translation_ProgressAloneLeavesTheSectionsAlone)
{
    // Given a shown translation
    translateMinutes();
    bar().setShowsTranslation(true);
    QSignalSpy minutesRead(deliverables().minutes(), &MinutesTabModel::changed);

    // When a new run reports its progress
    translation->translating = true;
    translation->fraction = 0.4;
    Q_EMIT translation->changed();
    translation->fraction = 0.8;
    Q_EMIT translation->changed();

    // Then the bar follows, while the sections are not read again and keep the translation
    EXPECT_EQ(bar().mode(), u"progress"_s);
    EXPECT_EQ(minutesRead.count(), 0);
    EXPECT_EQ(deliverables().minutes()->notes(), u"Notas traducidas"_s);
}

TEST_F(MeetingScreenActionsTest, Translation_AnEditOfALineOrTheSummaryDropsIt)
{
    struct Case {
        const char* name;
        std::function<void(MeetingDetailTabs&)> edit;
    };
    const Case cases[] = {
        {"a transcript line",
         [](MeetingDetailTabs& tabs) {
             tabs.transcript()->editSegment(0);
             ASSERT_NE(tabs.transcript()->segmentBeingEdited(), nullptr);
             tabs.transcript()->segmentBeingEdited()->setDraft(u"Line zero, corrected"_s);
             tabs.transcript()->segmentBeingEdited()->save();
         }},
        {"the summary",
         [](MeetingDetailTabs& tabs) {
             tabs.summary()->editSummary();
             ASSERT_NE(tabs.summary()->summaryBeingEdited(), nullptr);
             tabs.summary()->summaryBeingEdited()->setTldrDraft(u"We agreed on a smaller budget."_s);
             tabs.summary()->summaryBeingEdited()->save();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Given a shown translation
        translateMinutes();
        bar().setShowsTranslation(true);
        const int resetsBefore = translation->resets;
        fixture.meeting->set(&Meeting::updatedAt, QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC));
        fixture.save();

        // When the user edits
        c.edit(*fixture.screen->tabs());

        // Then the translation is gone, the screen shows the stored texts, the edit carries the screen's time
        EXPECT_EQ(translation->resets, resetsBefore + 1);
        EXPECT_EQ(bar().mode(), u"absent"_s);
        EXPECT_EQ(deliverables().translation(), nullptr);
        EXPECT_EQ(deliverables().minutes()->notes(), u"Stored notes"_s);
        EXPECT_EQ(fixture.meeting->updatedAt, tessaro::testing::MenusTestScreen::now);
        EXPECT_FALSE(fixture.meeting->isDirty());
    }
}

TEST_F(MeetingScreenActionsTest, Calendar_TheSectionsOfferItWithAWriterOnly)
{
    EXPECT_TRUE(deliverables().canSendToCalendar());

    tessaro::testing::MenusTestScreen withoutWriter;
    EXPECT_FALSE(withoutWriter.screen->deliverables()->canSendToCalendar());
    EXPECT_FALSE(withoutWriter.screen->deliverables()->canStartCalendarWrite());
}

TEST_F(MeetingScreenActionsTest, Calendar_AReminderFromTheTasksSectionIsWrittenOnceAtATime)
{
    // Given two tasks
    const auto first = addTask(u"Send the figures"_s);
    const auto second = addTask(u"Book the room"_s);
    auto* section = deliverables().actionItems();

    // When the user adds the first to the to-do list, and asks again while it is written
    section->addToReminders(first->id.toString(QUuid::WithoutBraces));
    EXPECT_TRUE(deliverables().isSendingToCalendar());
    section->addToReminders(second->id.toString(QUuid::WithoutBraces));

    // Then one reminder is written; the sections are free again afterwards
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(deliverables().isSendingToCalendar());
    ASSERT_EQ(writer.reminders.size(), 1u);
    EXPECT_EQ(writer.reminders.front().title, u"Send the figures"_s);
    EXPECT_TRUE(first->reminderIdentifier);
    EXPECT_FALSE(second->reminderIdentifier);
    EXPECT_FALSE(fixture.meeting->isDirty());
}

TEST_F(MeetingScreenActionsTest, Calendar_AddAllFromTheTasksSectionReportsHowMany)
{
    addTask(u"One"_s);
    addTask(u"Two"_s);

    deliverables().actionItems()->addAllPendingToReminders();

    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(writer.reminders.size(), 2u);
    EXPECT_EQ(fixture.screen->remindersNotice(), u"Added 2 tasks to your to-do list."_s);
}

TEST_F(MeetingScreenActionsTest, Calendar_DatedTasksAndFollowUpsProposeAnEvent)
{
    const QDateTime due(QDate(2026, 5, 20), QTime(15, 0), Qt::UTC);
    struct Case {
        const char* name;
        std::function<void()> ask;
        QString title;
    };
    const Case cases[] = {
        {"a task",
         [this, due] {
             const auto task = addTask(u"Review the contract"_s, due);
             deliverables().actionItems()->addToCalendar(task->id.toString(QUuid::WithoutBraces));
         },
         u"Review the contract"_s},
        {"a follow-up",
         [this, due] {
             auto followUp = std::make_shared<FollowUp>(QUuid::createUuid(), u"Call the printer"_s, due,
                                                        std::nullopt, FollowUpKind::followUp, 0);
             fixture.meeting->followUpsStorage.append(followUp);
             fixture.save();
             deliverables().insights()->addFollowUpToCalendar(followUp->id.toString(QUuid::WithoutBraces));
         },
         u"Call the printer"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tasks().cancelCalendarEvent();

        c.ask();

        // The add-to-calendar sheet gets the event to check; nothing is written yet
        EXPECT_TRUE(tasks().hasCalendarRequest());
        EXPECT_EQ(tasks().requestTitle(), c.title);
        EXPECT_EQ(tasks().requestStart(), due);
        EXPECT_TRUE(writer.events.empty());
    }
}
