#include "processing/MeetingProcessor.h"
#include "processing/redaction/MeetingRedactionLedger.h"
#include "processing/tests/doubles/ProcessingHarness.h"

#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// A coordinator over the harness's doubles on a computer whose organisation forces redaction
/// (or not), with no workspace and so no policy provider.
class ForcedRedaction : public ::testing::Test {
protected:
    void start(bool forced)
    {
        ProcessingServices services = m_harness.services();
        services.forcesRedaction = forced;
        m_coordinator = std::make_unique<ProcessingCoordinator>(services);
        m_harness.transcription.answerAlways(std::vector{
            scriptedSegment(u"My card is 4242 4242 4242 4242."_s, 0, 4),
            scriptedSegment(u"Fine, the budget is approved."_s, 4, 8),
        });
    }

    void TearDown() override
    {
        for (const QString& id : m_coordinator->processingMeetings())
            m_coordinator->cancel(QUuid(id));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_coordinator->processingMeetings().isEmpty(); }, 10000));
    }

    /// Processes the meeting through the interface the application state holds, as finished
    /// recordings, imports and the recovery at launch do.
    bool processAndWait(const QUuid& meetingID, MeetingProcessor& processor)
    {
        processor.process(meetingID);
        return QTest::qWaitFor([&] { return !m_coordinator->isProcessing(meetingID); }, 10000);
    }

    QStringList storedTexts(const QUuid& meetingID)
    {
        QStringList texts;
        for (const auto& segment : m_harness.store->meeting(meetingID).value()->orderedSegments())
            texts << segment->text;
        return texts;
    }

    ProcessingHarness m_harness;
    std::unique_ptr<ProcessingCoordinator> m_coordinator;
};

TEST_F(ForcedRedaction, ALocalMeetingIsRedactedWithoutAnyWorkspace)
{
    // Given
    start(true);
    const auto meeting = m_harness.addRecordedMeeting();

    // When
    ASSERT_TRUE(processAndWait(meeting->id, *m_coordinator));

    // Then
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_EQ(storedTexts(meeting->id),
              (QStringList{u"My card is [CARD \u2022\u20224242]."_s, u"Fine, the budget is approved."_s}));
    EXPECT_EQ(MeetingRedactionLedger::of(*meeting).transcript, (std::map<QString, int>{{u"payment_card"_s, 1}}));
}

TEST_F(ForcedRedaction, WithoutForcedRedactionOrWorkspaceNothingIsHidden)
{
    // Given
    start(false);
    const auto meeting = m_harness.addRecordedMeeting();

    // When
    ASSERT_TRUE(processAndWait(meeting->id, *m_coordinator));

    // Then
    EXPECT_EQ(storedTexts(meeting->id).value(0), u"My card is 4242 4242 4242 4242."_s);
    EXPECT_TRUE(meeting->redactionCountsStorage.isEmpty());
}

TEST_F(ForcedRedaction, TheWorkspacePolicyApplies)
{
    // Given
    start(false);
    m_coordinator->setRedactionPolicy(
        [](const Meeting&) { return RedactionPolicy{{RedactionCategory::paymentCard}}; });
    const auto meeting = m_harness.addRecordedMeeting();

    // When
    ASSERT_TRUE(processAndWait(meeting->id, *m_coordinator));

    // Then
    EXPECT_EQ(storedTexts(meeting->id).value(0), u"My card is [CARD \u2022\u20224242]."_s);
}

TEST_F(ForcedRedaction, DeliverablesAreRedactedAfterTheAIStageAndCountedApart)
{
    // Given: a model that repeats a card number in the summary
    using Kind = ScriptedDeliverableGenerator::Kind;
    m_harness.ai.device.answerAlways<Kind::summary>(
        GenSummary{u"Marta paid with the card 4242 4242 4242 4242."_s, {u"[00:00] The budget is approved."_s}});
    start(true);
    const auto meeting = m_harness.addRecordedMeeting();

    // When
    ASSERT_TRUE(processAndWait(meeting->id, *m_coordinator));

    // Then
    ASSERT_EQ(meeting->status, MeetingStatus::ready);
    ASSERT_TRUE(meeting->summary);
    EXPECT_EQ(meeting->summary->tldr, u"Marta paid with the card [CARD \u2022\u20224242]."_s);
    const MeetingRedactionLedger ledger = MeetingRedactionLedger::of(*meeting);
    EXPECT_EQ(ledger.transcript, (std::map<QString, int>{{u"payment_card"_s, 1}}));
    EXPECT_EQ(ledger.deliverables.at(u"payment_card"_s), 1);
}

} // namespace
} // namespace tessaro
