#include "store/tests/StoreFixture.h"

#include "store/ProcessingResultApplier.h"

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kStart = QDateTime(QDate(2026, 5, 11), QTime(9, 0), Qt::UTC);

ProcessingResults newResults()
{
    ProcessingResults results;
    results.transcript = std::vector<TranscriptSegmentDTO>{{u"From the run"_s, 0, 2, Speaker::me, 1, std::nullopt}};
    results.summary = ProcessingResults::Summary{u"Run summary"_s, {u"Point"_s}};
    results.minutes = ProcessingResults::Minutes{u"Run minutes"_s, {}, {}, std::nullopt};
    return results;
}

class ProcessingResultApplierTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Weekly"_s, kStart, kStart.addSecs(600),
                                            MeetingMode::inPerson, MeetingStatus::processingAI, std::nullopt, u"en"_s,
                                            std::nullopt, false);
        meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Spoken"_s, 0, 2,
                                                                            Speaker::unknown, 0, false));
        meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"Old summary"_s, QStringList{}, false));
        store().context().insert(meeting);
        ASSERT_TRUE(store().save().has_value());
        applier = std::make_unique<ProcessingResultApplier>(store());
    }

    std::shared_ptr<Meeting> meeting;
    std::unique_ptr<ProcessingResultApplier> applier;
};

TEST_F(ProcessingResultApplierTest, UntouchedMeeting_GetsEveryResult)
{
    const QUuid run = applier->beginRun(meeting->id);
    const auto snapshot = MeetingSnapshot::of(*meeting);

    const auto applied = applier->apply(run, snapshot, newResults());

    EXPECT_EQ(applied.outcome, ProcessingResultApplier::Outcome::applied);
    ASSERT_EQ(meeting->segments().size(), 1u);
    EXPECT_EQ(meeting->segments().front()->text, u"From the run"_s);
    EXPECT_EQ(meeting->summary->tldr, u"Run summary"_s);
    EXPECT_EQ(meeting->minutes->title, u"Run minutes"_s);
    EXPECT_FALSE(store().context().hasChanges());
}

TEST_F(ProcessingResultApplierTest, UserEditsSinceTheSnapshot_AreNeverOverwritten)
{
    struct Case {
        const char* name;
        std::function<void(Meeting&)> edit;
        bool keptTranscript;
        bool keptSummary;
    };
    const Case cases[] = {
        {"segment edited", [](Meeting& m) { m.segments().front()->set(&TranscriptSegment::text, u"Mine"_s); }, true,
         false},
        {"summary edited", [](Meeting& m) { m.summary->set(&Summary::edited, true); }, false, true},
        {"summary deleted", [](Meeting& m) { m.summary.set(nullptr); }, false, true},
    };
    for (const Case& c : cases) {
        SetUp();
        const QUuid run = applier->beginRun(meeting->id);
        const auto snapshot = MeetingSnapshot::of(*meeting);
        c.edit(*meeting);
        ASSERT_TRUE(store().save().has_value()) << c.name;

        const auto applied = applier->apply(run, snapshot, newResults());

        EXPECT_EQ(applied.outcome, ProcessingResultApplier::Outcome::applied) << c.name;
        EXPECT_EQ(applied.keptTranscript, c.keptTranscript) << c.name;
        EXPECT_EQ(applied.keptSummary, c.keptSummary) << c.name;
        EXPECT_EQ(meeting->segments().front()->text == u"From the run"_s, !c.keptTranscript) << c.name;
        EXPECT_EQ(meeting->minutes->title, u"Run minutes"_s) << c.name;
    }
}

TEST_F(ProcessingResultApplierTest, ResultsOfASupersededRunOrADeletedMeeting_AreDropped)
{
    const QUuid first = applier->beginRun(meeting->id);
    const auto snapshot = MeetingSnapshot::of(*meeting);
    const QUuid second = applier->beginRun(meeting->id);

    EXPECT_EQ(applier->apply(first, snapshot, newResults()).outcome,
              ProcessingResultApplier::Outcome::runSuperseded);
    EXPECT_EQ(meeting->summary->tldr, u"Old summary"_s);

    ASSERT_TRUE(store().deleteMeeting(meeting).has_value());
    EXPECT_EQ(applier->apply(second, snapshot, newResults()).outcome,
              ProcessingResultApplier::Outcome::meetingDeleted);
    EXPECT_TRUE(store().fetchMeetings().value().empty());
}

} // namespace
} // namespace tessaro::testing
