#include "store/Meeting.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kStart(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);

std::shared_ptr<Meeting> newMeeting(MeetingStatus status = MeetingStatus::ready)
{
    return std::make_shared<Meeting>(QUuid::createUuid(), u"Weekly"_s, kStart, std::nullopt, MeetingMode::inPerson,
                                     status, std::nullopt, std::nullopt, std::nullopt, false);
}

std::shared_ptr<TranscriptSegment> segment(const QString& text, double start = 0)
{
    return std::make_shared<TranscriptSegment>(QUuid::createUuid(), text, start, start + 1, Speaker::unknown, 0,
                                               false);
}

TEST(Meeting_Construction, StartsWithInitialValues)
{
    const auto meeting = newMeeting(MeetingStatus::recording);

    EXPECT_EQ(meeting->status, MeetingStatus::recording);
    EXPECT_EQ(meeting->mode, MeetingMode::inPerson);
    EXPECT_TRUE(meeting->segments().empty());
    EXPECT_TRUE(meeting->recordingsStorage.empty());
    EXPECT_FALSE(meeting->summary);
    EXPECT_FALSE(meeting->minutes);
    EXPECT_FALSE(meeting->insights);
    EXPECT_FALSE(meeting->calendarRef);
    EXPECT_EQ(meeting->meSpeakerIndex, 0);
    for (const QString* storage : {&meeting->speakerNamesStorage, &meeting->speakerSuggestionsStorage,
                                   &meeting->liveSpeakerMapStorage, &meeting->redactionCountsStorage,
                                   &meeting->interviewerKey, &meeting->interviewDocumentStorage})
        EXPECT_TRUE(storage->isEmpty());
    EXPECT_LE(meeting->createdAt, meeting->updatedAt);
}

TEST(Meeting_Duration, IsAbsentUntilTheEndIsKnownAndNotClamped)
{
    auto meeting = newMeeting();
    EXPECT_FALSE(meeting->duration());
    meeting->endedAt = kStart.addSecs(90);
    EXPECT_EQ(meeting->duration(), 90.0);
    meeting->endedAt = kStart.addSecs(-30);
    EXPECT_EQ(meeting->duration(), -30.0);
}

TEST(Meeting_HasSummary, IgnoresBlankTexts)
{
    auto meeting = newMeeting();
    meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u" \n "_s, QStringList{u""_s, u" "_s}, false));
    EXPECT_FALSE(meeting->hasSummary());
    meeting->summary->bullets.append(u"Budget approved"_s);
    EXPECT_TRUE(meeting->hasSummary());
}

TEST(Meeting_MinutesPending, DependsOnTranscriptStatusAndSummary)
{
    struct Case {
        const char* name;
        MeetingStatus status;
        QString text;
        std::optional<QString> aiPendingReason;
        bool pending;
    };
    const Case cases[] = {
        {"ready without summary", MeetingStatus::ready, u"hello"_s, std::nullopt, true},
        {"ready with blank transcript", MeetingStatus::ready, u"   "_s, std::nullopt, false},
        {"failed with empty pending reason", MeetingStatus::failed, u"hello"_s, u""_s, true},
        {"failed without pending reason", MeetingStatus::failed, u"hello"_s, std::nullopt, false},
        {"still processing", MeetingStatus::processingAI, u"hello"_s, std::nullopt, false},
    };
    for (const Case& c : cases) {
        auto meeting = newMeeting(c.status);
        meeting->segmentsStorage.append(segment(c.text));
        meeting->aiPendingReason = c.aiPendingReason;
        EXPECT_EQ(meeting->isMinutesPending(), c.pending) << c.name;
    }
}

TEST(Meeting_AIModel, MatchesExactlyOrFallsBackOnSummary)
{
    auto meeting = newMeeting();
    meeting->aiModelRaw = u"privateCloudCompute"_s;
    EXPECT_EQ(meeting->aiModel(), AIProcessingModel::privateCloudCompute);
    meeting->aiModelRaw = u"PrivateCloudCompute"_s;
    EXPECT_FALSE(meeting->aiModel());
    meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"Done"_s, QStringList{}, false));
    EXPECT_EQ(meeting->aiModel(), AIProcessingModel::onDevice);
}

TEST(Meeting_Languages, ResolveAsDocumented)
{
    auto meeting = newMeeting();
    meeting->language = u"es-ES"_s;
    EXPECT_EQ(meeting->resolvedMinutesLanguage(), u"es-ES"_s);
    meeting->minutesLanguage = u""_s;
    EXPECT_EQ(meeting->resolvedMinutesLanguage(), u""_s);

    meeting->languageSourceRaw = u"fallback"_s;
    EXPECT_FALSE(meeting->detectedLanguage());
    meeting->setLanguageSource(LanguageSource::detected);
    EXPECT_EQ(meeting->languageSourceRaw, u"detected"_s);
    EXPECT_EQ(meeting->detectedLanguage(), u"es-ES"_s);
    meeting->setLanguageSource(std::nullopt);
    EXPECT_FALSE(meeting->languageSourceRaw);
}

TEST(Meeting_OrderedViews, AreStable)
{
    auto meeting = newMeeting();
    meeting->followUpsStorage.append(std::make_shared<FollowUp>(QUuid::createUuid(), u"b"_s, std::nullopt,
                                                                std::nullopt, FollowUpKind::followUp, 1));
    meeting->followUpsStorage.append(std::make_shared<FollowUp>(QUuid::createUuid(), u"first of 0"_s, std::nullopt,
                                                                std::nullopt, FollowUpKind::followUp, 0));
    meeting->followUpsStorage.append(std::make_shared<FollowUp>(QUuid::createUuid(), u"second of 0"_s, std::nullopt,
                                                                std::nullopt, FollowUpKind::followUp, 0));
    meeting->segmentsStorage.append(segment(u"late"_s, 20));
    meeting->segmentsStorage.append(segment(u"early"_s, 5));

    const auto followUps = meeting->orderedFollowUps();
    EXPECT_EQ(followUps[0]->text, u"first of 0"_s);
    EXPECT_EQ(followUps[1]->text, u"second of 0"_s);
    EXPECT_EQ(followUps[2]->text, u"b"_s);
    EXPECT_EQ(meeting->orderedSegments().front()->text, u"early"_s);
}

TEST(Meeting_HasInsights, LooksAtInsightsFollowUpsAndQuotes)
{
    auto meeting = newMeeting();
    EXPECT_FALSE(meeting->hasInsights());
    meeting->insights.set(std::make_shared<MeetingInsights>());
    EXPECT_FALSE(meeting->hasInsights());
    meeting->keyQuotesStorage.append(
        std::make_shared<KeyQuote>(QUuid::createUuid(), u"q"_s, std::nullopt, std::nullopt, 0));
    EXPECT_TRUE(meeting->hasInsights());
}

TEST(Relationships, AttachingSetsTheOwnerAndMovingTakesItAway)
{
    auto first = newMeeting();
    auto second = newMeeting();
    auto quote = std::make_shared<KeyQuote>(QUuid::createUuid(), u"q"_s, std::nullopt, std::nullopt, 0);

    first->keyQuotesStorage.append(quote);
    EXPECT_EQ(quote->meeting(), first);

    second->keyQuotesStorage.append(quote);
    EXPECT_EQ(quote->meeting(), second);
    EXPECT_TRUE(first->keyQuotesStorage.empty());

    second->keyQuotesStorage.remove(quote);
    EXPECT_FALSE(quote->meeting());
}

TEST(Deliverables, NewRecordsHaveNoOwnerAndNoIdentifiers)
{
    const ActionItem item(QUuid::createUuid(), u"Do it"_s, std::nullopt, std::nullopt, Priority::medium, false);
    EXPECT_FALSE(item.reminderIdentifier);
    EXPECT_FALSE(item.calendarEventIdentifier);
    EXPECT_FALSE(item.meeting());

    const Minutes minutes(QUuid::createUuid(), u"M"_s, {}, {}, std::nullopt);
    EXPECT_FALSE(minutes.edited);
    EXPECT_TRUE(minutes.topics().empty());
    EXPECT_FALSE(minutes.meeting());
}

TEST(Insights, KindsFallBackToTheFirstCase)
{
    struct Case {
        QString raw;
        FollowUpKind followUp;
        TimelineEntryKind timeline;
    };
    const Case cases[] = {
        {u"Deadline"_s, FollowUpKind::followUp, TimelineEntryKind::topic},
        {u""_s, FollowUpKind::followUp, TimelineEntryKind::topic},
        {u"nextMeeting"_s, FollowUpKind::nextMeeting, TimelineEntryKind::topic},
        {u"followUp"_s, FollowUpKind::followUp, TimelineEntryKind::followUp},
        {u"risk"_s, FollowUpKind::followUp, TimelineEntryKind::topic},
    };
    for (const Case& c : cases) {
        FollowUp followUp;
        followUp.kindRaw = c.raw;
        TimelineEntry entry;
        entry.kindRaw = c.raw;
        EXPECT_EQ(followUp.kind(), c.followUp) << c.raw.toStdString();
        EXPECT_EQ(entry.kind(), c.timeline) << c.raw.toStdString();
    }
    const FollowUp deadline(QUuid::createUuid(), u"x"_s, std::nullopt, std::nullopt, FollowUpKind::deadline, 0);
    EXPECT_EQ(deadline.kindRaw, u"deadline"_s);
    EXPECT_FALSE(deadline.calendarEventIdentifier);
    const TimelineEntry question(QUuid::createUuid(), 1, u"x"_s, std::nullopt, TimelineEntryKind::question);
    EXPECT_EQ(question.kindRaw, u"question"_s);
}

TEST(Insights, EmptinessIgnoresTheEditMark)
{
    MeetingInsights insights;
    EXPECT_TRUE(insights.isEmpty());
    insights.edited = true;
    EXPECT_TRUE(insights.isEmpty());
    insights.peopleMentioned = {u"Ana"_s};
    EXPECT_FALSE(insights.isEmpty());

    MeetingInsights talk;
    talk.resources = {u"A book"_s};
    EXPECT_TRUE(talk.hasPresentationNotes());
    EXPECT_FALSE(talk.isEmpty());
}

TEST(CalendarEventRef_Platform, ReadsOnlyKnownRawValues)
{
    CalendarEventRef ref(QUuid::createUuid(), u"E"_s, std::nullopt, {}, std::nullopt);
    EXPECT_FALSE(ref.meetingPlatform());
    EXPECT_TRUE(ref.attendees.isEmpty());
    ref.platform = u"teams"_s;
    EXPECT_EQ(ref.meetingPlatform(), MeetingPlatform::teams);
    ref.platform = u"webex"_s;
    EXPECT_FALSE(ref.meetingPlatform());
}

TEST(TranscriptSegment_Role, OnlyExactRoleNamesCount)
{
    TranscriptSegment segment;
    EXPECT_TRUE(segment.translatedText.isEmpty());
    EXPECT_FALSE(segment.interviewRole());
    segment.interviewRoleRaw = u"Interviewer"_s;
    EXPECT_FALSE(segment.interviewRole());
    segment.interviewRoleRaw = u"interviewee"_s;
    EXPECT_EQ(segment.interviewRole(), InterviewRole::interviewee);
}

} // namespace
} // namespace tessaro
