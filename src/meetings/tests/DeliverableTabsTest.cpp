#include "DeliverableTabsFixture.h"

#include "meetings/view/ActionItemsTabModel.h"
#include "meetings/view/DecisionsTabModel.h"
#include "meetings/view/InsightsTabModel.h"
#include "meetings/view/MinutesTabModel.h"
#include "meetings/view/MomentsTabModel.h"
#include "meetings/view/RelatedMeetingsModel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::column;

class DeliverableTabs : public testing::DeliverableTabsFixture {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        DeliverableTabsFixture::SetUp();
    }

    std::shared_ptr<MeetingMarker> addMarker(double offset, const QString& kind, std::optional<QString> note = {},
                                             const QString& source = u"mac"_s)
    {
        auto marker = std::make_shared<MeetingMarker>();
        marker->offsetSeconds = offset;
        marker->kindRaw = kind;
        marker->note = std::move(note);
        marker->source = source;
        m_meeting->markersStorage.append(marker);
        return marker;
    }

    std::shared_ptr<ActionItem> addTask(const QString& text, Priority priority = Priority::medium,
                                        std::optional<QDateTime> due = {})
    {
        auto item = std::make_shared<ActionItem>(QUuid::createUuid(), text, std::nullopt, due, priority, false);
        m_meeting->actionItemsStorage.append(item);
        return item;
    }
};

TEST_F(DeliverableTabs, InsightsTab_TranslationReplacesQuestionsAndRisksWhole)
{
    // Given
    m_meeting->insights.set(std::make_shared<MeetingInsights>(
        QUuid::createUuid(), QStringList{u"Budget?"_s}, QStringList{u"Late supplier"_s},
        QStringList{u"Ana"_s, u"Luis"_s}, QStringList{}, QStringList{}, QStringList{}, false));
    openScreen();
    EXPECT_EQ(tabs().insights()->risks(), QStringList{u"Late supplier"_s});
    EXPECT_EQ(tabs().insights()->peopleMentioned(), u"Ana · Luis"_s);

    // When
    MeetingTranslation translation;
    translation.questions = {u"¿Presupuesto?"_s};
    tabs().setTranslation(translation);

    // Then: the translated risk list is empty, which hides the section; people stay as they are
    EXPECT_EQ(tabs().insights()->questions(), QStringList{u"¿Presupuesto?"_s});
    EXPECT_TRUE(tabs().insights()->risks().isEmpty());
    EXPECT_EQ(tabs().insights()->peopleMentioned(), u"Ana · Luis"_s);
}

TEST_F(DeliverableTabs, InsightsTab_FollowUpsShowKindDateOwnerAndCalendarState)
{
    // Given: orders 2, 0, 1 (two with order 1 keep their stored order)
    const QDateTime meetingTime(QDate(2026, 5, 12), QTime(15, 30));
    auto deadline = std::make_shared<FollowUp>(QUuid::createUuid(), u"Send deck"_s, QDateTime(QDate(2026, 5, 9), QTime(0, 0)),
                                               u"Ana"_s, FollowUpKind::deadline, 2);
    auto next = std::make_shared<FollowUp>(QUuid::createUuid(), u"Review"_s, meetingTime, std::nullopt,
                                           FollowUpKind::nextMeeting, 0);
    auto undated = std::make_shared<FollowUp>(QUuid::createUuid(), u"Call Luis"_s, std::nullopt, std::nullopt,
                                              FollowUpKind::followUp, 1);
    auto added = std::make_shared<FollowUp>(QUuid::createUuid(), u"Book room"_s, meetingTime, std::nullopt,
                                            FollowUpKind::followUp, 1);
    added->calendarEventIdentifier = u"event-1"_s;
    for (const auto& followUp : {deadline, next, undated, added})
        m_meeting->followUpsStorage.append(followUp);
    openScreen();
    const auto* model = tabs().insights()->followUps();
    QAbstractItemModelTester tester(const_cast<FollowUpRowsModel*>(model));

    // Then
    EXPECT_EQ(column(*model, "text"),
              (QVariantList{u"Review"_s, u"Call Luis"_s, u"Book room"_s, u"Send deck"_s}));
    EXPECT_EQ(column(*model, "kindName"),
              (QVariantList{u"Next meeting"_s, u"Follow-up"_s, u"Follow-up"_s, u"Deadline"_s}));
    const QVariantList dates = column(*model, "dateText");
    EXPECT_TRUE(dates[0].toString().startsWith(u"12 May 2026, "_s)) << dates[0].toString().toStdString();
    EXPECT_EQ(dates[1], u""_s);
    EXPECT_EQ(dates[3], u"9 May"_s);
    EXPECT_EQ(column(*model, "hasOwner"), (QVariantList{false, false, false, true}));
    EXPECT_EQ(column(*model, "addedToCalendar"), (QVariantList{false, false, true, false}));
}

TEST_F(DeliverableTabs, InsightsTab_CalendarRequestsOnlyForDatedFollowUpsWhileWritesCanStart)
{
    // Given
    auto dated = std::make_shared<FollowUp>(QUuid::createUuid(), u"Review"_s, kNow, std::nullopt,
                                            FollowUpKind::followUp, 0);
    auto undated = std::make_shared<FollowUp>(QUuid::createUuid(), u"Call"_s, std::nullopt, std::nullopt,
                                              FollowUpKind::followUp, 1);
    m_meeting->followUpsStorage.append(dated);
    m_meeting->followUpsStorage.append(undated);
    openScreen();
    QSignalSpy requests(&tabs(), &MeetingDeliverableTabs::followUpCalendarRequested);
    const auto ask = [&](const std::shared_ptr<FollowUp>& followUp) {
        tabs().insights()->addFollowUpToCalendar(followUp->id.toString(QUuid::WithoutBraces));
    };

    // When no writer exists, then while one runs, then for an undated follow-up
    ask(dated);
    tabs().setCanSendToCalendar(true);
    tabs().setSendingToCalendar(true);
    ask(dated);
    tabs().setSendingToCalendar(false);
    ask(undated);
    EXPECT_EQ(requests.count(), 0);

    // When it can run
    ask(dated);

    // Then
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toUuid(), dated->id);
}

TEST_F(DeliverableTabs, InsightsTab_QuotesPlayOnlyWithATimeAndLocalAudio)
{
    // Given
    m_meeting->keyQuotesStorage.append(
        std::make_shared<KeyQuote>(QUuid::createUuid(), u"We ship"_s, u"Ana"_s, 3725.0, 0));
    m_meeting->keyQuotesStorage.append(
        std::make_shared<KeyQuote>(QUuid::createUuid(), u"No time"_s, std::nullopt, std::nullopt, 1));
    openScreen();
    const auto* quotes = tabs().insights()->keyQuotes();
    EXPECT_EQ(column(*quotes, "text"), (QVariantList{u"“We ship”"_s, u"“No time”"_s}));
    EXPECT_EQ(column(*quotes, "timeText"), (QVariantList{u"1:02:05"_s, u""_s}));
    EXPECT_EQ(column(*quotes, "isPlayable"), (QVariantList{false, false})) << "the audio is not here";

    // When the audio is here
    tabs().setPlayable(true);

    // Then
    EXPECT_EQ(column(*quotes, "isPlayable"), (QVariantList{true, false}));
}

TEST_F(DeliverableTabs, MomentsTab_ListsEveryMarkerByTimeWithTranslatedNotes)
{
    // Given
    auto late = addMarker(90, u"decision"_s, u"Go"_s);
    auto first = addMarker(10, u"bookmark"_s);
    auto automatic = addMarker(10, u"task"_s, u"deck"_s, u"autoWatch"_s);
    auto oddCase = addMarker(20, u"question"_s, std::nullopt, u"AutoWatch"_s);
    openScreen();
    QAbstractItemModelTester tester(tabs().moments());

    // Then: equal times keep their stored order; unknown kinds read as notes
    EXPECT_EQ(column(*tabs().moments(), "markerID"),
              (QVariantList{first->id.toString(QUuid::WithoutBraces), automatic->id.toString(QUuid::WithoutBraces),
                            oddCase->id.toString(QUuid::WithoutBraces), late->id.toString(QUuid::WithoutBraces)}));
    EXPECT_EQ(column(*tabs().moments(), "kind"),
              (QVariantList{u"note"_s, u"task"_s, u"question"_s, u"decision"_s}));
    EXPECT_EQ(column(*tabs().moments(), "isAutomatic"), (QVariantList{false, true, false, false}));
    EXPECT_EQ(column(*tabs().moments(), "timeText"), (QVariantList{u"00:10"_s, u"00:10"_s, u"00:20"_s, u"01:30"_s}));

    // When a translation covers two notes, one of them on a marker without a note
    MeetingTranslation translation;
    translation.markers[late->id] = {{}, {}, {}, u"Adelante"_s};
    translation.markers[first->id] = {{}, {}, {}, u"Fantasma"_s};
    tabs().setTranslation(translation);

    // Then
    EXPECT_EQ(column(*tabs().moments(), "note"), (QVariantList{u""_s, u"deck"_s, u""_s, u"Adelante"_s}));
}

TEST_F(DeliverableTabs, MomentsTab_DeleteRemovesOneMomentAndSaves)
{
    // Given
    auto keep1 = addMarker(5, u"task"_s);
    auto gone = addMarker(10, u"note"_s);
    auto keep2 = addMarker(15, u"important"_s);
    openScreen();

    // When
    tabs().moments()->deleteMoment(gone->id.toString(QUuid::WithoutBraces));

    // Then: the list follows at once, and the store kept the change
    EXPECT_EQ(tabs().moments()->count(), 2);
    const auto reread = reopenedMeeting();
    ASSERT_TRUE(reread);
    std::vector<QUuid> ids;
    for (const auto& marker : reread->orderedMarkers())
        ids.push_back(marker->id);
    EXPECT_EQ(ids, (std::vector<QUuid>{keep1->id, keep2->id}));
    EXPECT_EQ(reread->updatedAt, kNow);
}

TEST_F(DeliverableTabs, MinutesTab_TopicsByOrderTranslatedPerTopic)
{
    // Given
    auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), u"Minutes"_s, QStringList{u"Ana"_s, u"You"_s},
                                             QStringList{}, u"Bring snacks"_s);
    auto second = std::make_shared<Topic>(QUuid::createUuid(), u"Hiring"_s, QStringList{u"Two roles"_s}, 2);
    auto zeroth = std::make_shared<Topic>(QUuid::createUuid(), u"Budget"_s, QStringList{u"Approved"_s}, 0);
    auto first = std::make_shared<Topic>(QUuid::createUuid(), u"Roadmap"_s, QStringList{u"Q3"_s}, 1);
    for (const auto& topic : {second, zeroth, first})
        minutes->topicsStorage.append(topic);
    m_meeting->minutes.set(minutes);
    openScreen();
    const auto* model = tabs().minutes();
    EXPECT_EQ(model->participants(), u"Ana · You"_s);
    EXPECT_EQ(column(*model->topics(), "title"), (QVariantList{u"Budget"_s, u"Roadmap"_s, u"Hiring"_s}));

    // When the translation has one topic (with no points) and minutes without notes
    MeetingTranslation translation;
    translation.minutes = MeetingTranslation::Minutes{u"Acta"_s, {{first->id, u"Hoja de ruta"_s, {}}}, std::nullopt};
    tabs().setTranslation(translation);

    // Then
    EXPECT_EQ(column(*model->topics(), "title"), (QVariantList{u"Budget"_s, u"Hoja de ruta"_s, u"Hiring"_s}));
    EXPECT_EQ(column(*model->topics(), "points")[1].toStringList(), QStringList{});
    EXPECT_EQ(model->notes(), u"Bring snacks"_s);

    // When the translated minutes carry notes
    translation.minutes->notes = u"Traer algo"_s;
    tabs().setTranslation(translation);
    EXPECT_EQ(model->notes(), u"Traer algo"_s);
}

TEST_F(DeliverableTabs, MinutesTab_TopicsLinkToStoredMeetingsThatDiscussedThem)
{
    // Given minutes with three topics, another stored meeting and one deleted since the memory looked
    auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), u"Minutes"_s, QStringList{}, QStringList{},
                                             std::nullopt);
    auto budget = std::make_shared<Topic>(QUuid::createUuid(), u"Budget"_s, QStringList{}, 0);
    auto hiring = std::make_shared<Topic>(QUuid::createUuid(), u"Hiring"_s, QStringList{}, 1);
    auto travel = std::make_shared<Topic>(QUuid::createUuid(), u"Travel"_s, QStringList{}, 2);
    for (const auto& topic : {budget, hiring, travel})
        minutes->topicsStorage.append(topic);
    m_meeting->minutes.set(minutes);
    auto planning = std::make_shared<Meeting>();
    planning->title = u"Planning"_s;
    store().context().insert(planning);
    const QUuid goneID = QUuid::createUuid();
    openScreen();
    RelatedMeetingsModel related(m_meeting, store(), nullptr);
    tabs().setRelated(&related);
    const auto* topics = tabs().minutes()->topics();
    EXPECT_EQ(column(*topics, "linkText"), (QVariantList{QString(), QString(), QString()}));

    // When the memory matches two topics, one of them with the deleted meeting
    MeetingMemoryResult result;
    const QDateTime when(QDate(2026, 1, 5), QTime(12, 0), Qt::UTC);
    result.topicMatches.insert(budget->id, TopicMatch{planning->id, u"Planning"_s, when, 0.8});
    result.topicMatches.insert(travel->id, TopicMatch{goneID, u"Gone"_s, when, 0.9});
    related.show(result);

    // Then only the stored meeting's topic links, and the link opens that meeting
    EXPECT_EQ(column(*topics, "linkText"),
              (QVariantList{u"Also discussed on 5 January 2026 (Planning)"_s, QString(), QString()}));
    EXPECT_EQ(column(*topics, "linkMeetingID"),
              (QVariantList{planning->id.toString(QUuid::WithoutBraces), QString(), QString()}));
    QSignalSpy opened(&related, &RelatedMeetingsModel::openMeetingRequested);
    tabs().minutes()->openTopicLink(planning->id.toString(QUuid::WithoutBraces));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toUuid(), planning->id);

    // When the memory no longer matches (the meeting left the ready state), the links go
    related.show(MeetingMemoryResult::empty);
    EXPECT_EQ(column(*topics, "linkText"), (QVariantList{QString(), QString(), QString()}));
}

TEST_F(DeliverableTabs, DecisionsTab_TranslationReplacesStatementAndPresentRationale)
{
    // Given
    auto both = std::make_shared<Decision>(QUuid::createUuid(), u"Ship Friday"_s, u"Demo"_s, u"Ana"_s);
    auto bare = std::make_shared<Decision>(QUuid::createUuid(), u"Hire"_s, std::nullopt, std::nullopt);
    m_meeting->decisionsStorage.append(both);
    m_meeting->decisionsStorage.append(bare);
    openScreen();
    const auto* model = tabs().decisions();
    EXPECT_EQ(column(*model, "rationale"), (QVariantList{u"Demo"_s, u""_s}));
    EXPECT_EQ(column(*model, "hasOwner"), (QVariantList{true, false}));

    // When: the first entry with an id wins; a translated entry without rationale keeps the stored one
    MeetingTranslation translation;
    translation.decisions = {{both->id, u"Lanzar el viernes"_s, std::nullopt}, {both->id, u"Otro"_s, u"x"_s}};
    tabs().setTranslation(translation);

    // Then
    EXPECT_EQ(column(*model, "statement"), (QVariantList{u"Lanzar el viernes"_s, u"Hire"_s}));
    EXPECT_EQ(column(*model, "rationale"), (QVariantList{u"Demo"_s, u""_s}));
}

TEST_F(DeliverableTabs, ActionItemsTab_DoneToggleIsSavedAndTouchesOnlyDoneAndUpdatedAt)
{
    // Given
    auto task = addTask(u"Send deck"_s, Priority::high, QDateTime(QDate(2026, 5, 9), QTime(0, 0)));
    addTask(u"Book room"_s, Priority::low);
    openScreen();
    auto* model = tabs().actionItems();
    QAbstractItemModelTester tester(model);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    EXPECT_EQ(column(*model, "priorityTitle"), (QVariantList{u"High"_s, u"Low"_s}));
    EXPECT_EQ(column(*model, "dueText"), (QVariantList{u"9 May"_s, u""_s}));

    // When
    model->setDone(task->id.toString(QUuid::WithoutBraces), true);

    // Then: the row changed in place, and the store has it
    EXPECT_EQ(column(*model, "done"), (QVariantList{true, false}));
    EXPECT_EQ(reset.count(), 0);
    const auto reread = reopenedMeeting();
    ASSERT_TRUE(reread);
    EXPECT_TRUE(reread->actionItems().front()->done);
    EXPECT_EQ(reread->actionItems().front()->text, u"Send deck"_s);
    EXPECT_EQ(reread->updatedAt, kNow);
}

TEST_F(DeliverableTabs, ActionItemsTab_PendingRemindersAndRequests)
{
    // Given: a done task without a reminder is still pending
    auto sent = addTask(u"Sent"_s);
    sent->reminderIdentifier = u"r-1"_s;
    auto done = addTask(u"Done"_s);
    done->done = true;
    openScreen();
    auto* model = tabs().actionItems();
    EXPECT_TRUE(model->hasPendingReminders());
    QSignalSpy reminders(&tabs(), &MeetingDeliverableTabs::taskReminderRequested);
    QSignalSpy calendar(&tabs(), &MeetingDeliverableTabs::taskCalendarRequested);
    QSignalSpy all(&tabs(), &MeetingDeliverableTabs::pendingRemindersRequested);
    tabs().setCanSendToCalendar(true);

    // When
    model->addToReminders(sent->id.toString(QUuid::WithoutBraces));
    model->addToCalendar(done->id.toString(QUuid::WithoutBraces));
    model->addToReminders(done->id.toString(QUuid::WithoutBraces));
    model->addAllPendingToReminders();

    // Then: one already in Reminders and one without a due date ask nothing
    EXPECT_EQ(reminders.count(), 1);
    EXPECT_EQ(calendar.count(), 0);
    EXPECT_EQ(all.count(), 1);
}

TEST_F(DeliverableTabs, ActionItemsTab_TranslatedTextFallsBackPerTask)
{
    auto first = addTask(u"Send deck"_s);
    addTask(u"Book room"_s);
    openScreen();

    MeetingTranslation translation;
    translation.actionItems = {{first->id, u"Enviar"_s, {}, {}, Priority::medium}};
    tabs().setTranslation(translation);

    EXPECT_EQ(column(*tabs().actionItems(), "text"), (QVariantList{u"Enviar"_s, u"Book room"_s}));
}

TEST(TopicRows, PointsMarkdown_OneBulletAPoint)
{
    // A point that starts at a moment keeps its stamp for the chip; a line break inside a point
    // would otherwise start a paragraph of its own.
    EXPECT_EQ(TopicRowsModel::pointsMarkdown({u"[01:15] Ship in May"_s, u"Budget\nagreed"_s, u"# not a heading"_s}),
              u"- [01:15] Ship in May\n- Budget agreed\n- # not a heading"_s);
    EXPECT_EQ(TopicRowsModel::pointsMarkdown({}), QString());
}

} // namespace
} // namespace tessaro
