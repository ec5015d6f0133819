#include "processing/view/ProcessingPanelCard.h"
#include "processing/view/ProcessingPanelEntryModel.h"

#include <QAbstractItemModelTester>
#include <QLocale>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

ProcessingPanelEntry entryAt(ProcessingStage stage, std::optional<double> fraction = std::nullopt,
                             std::optional<QString> reason = std::nullopt, QUuid id = QUuid::createUuid())
{
    ProcessingSnapshot snapshot;
    snapshot.stage = stage;
    snapshot.fraction = fraction;
    snapshot.failureReason = std::move(reason);
    return {id, u"Weekly sync"_s, snapshot};
}

QStringList states(const ProcessingPanelCard& card)
{
    QStringList result;
    for (const auto& step : card.steps)
        result.append(step.state);
    return result;
}

TEST(ProcessingPanelCardTest, Transcribing_ShowsStepBarPercentageAndFiveSteps)
{
    // Given a meeting transcribing at 0.4
    const ProcessingPanelCard card = ProcessingPanelCard::from(entryAt(ProcessingStage::transcribing, 0.4));

    // Then its card counts step 1 of 5 under the waveform in ultramarine, the bar at 1.4/6 and 40 %
    EXPECT_EQ(card.title, u"Weekly sync"_s);
    EXPECT_EQ(card.stepText, u"Step 1 of 5"_s);
    EXPECT_EQ(card.stageTitle, u"Transcribing"_s);
    EXPECT_EQ(card.stageSymbol, u"waveform"_s);
    EXPECT_EQ(card.stageColor, u"ultramarine"_s);
    EXPECT_TRUE(card.showsProgress);
    EXPECT_DOUBLE_EQ(card.barFraction, 1.4 / 6);
    EXPECT_EQ(card.percentText, QLocale().toString(40) + QLocale().percent());
    EXPECT_TRUE(card.failureText.isEmpty());
    // And five stages, with no watch transfer the meeting never went through: transcribing current,
    // the rest pending
    EXPECT_EQ(states(card), (QStringList{u"current"_s, u"pending"_s, u"pending"_s, u"pending"_s, u"pending"_s}));
    ASSERT_EQ(card.steps.size(), 5);
    EXPECT_EQ(card.steps.front().stage, ProcessingStage::transcribing);
    EXPECT_EQ(card.steps.back().stage, ProcessingStage::buildingTimeline);
    EXPECT_EQ(card.steps[0].accessibleLabel, u"In progress: Transcribing"_s);
    EXPECT_EQ(card.steps[1].accessibleLabel, u"Pending: Identifying speakers"_s);
}

TEST(ProcessingPanelCardTest, ReceivingFromWatch_ListsTheWatchStepFirst)
{
    // Given a meeting whose recording is still coming from a watch
    const ProcessingPanelCard card = ProcessingPanelCard::from(entryAt(ProcessingStage::receivingFromWatch, 0.0));

    // Then the watch transfer is step 1 of 6, current, before the five stages of the pipeline
    EXPECT_EQ(card.stepText, u"Step 1 of 6"_s);
    ASSERT_EQ(card.steps.size(), 6);
    EXPECT_EQ(card.steps.front().stage, ProcessingStage::receivingFromWatch);
    EXPECT_EQ(card.steps.front().accessibleLabel, u"In progress: Receiving from Apple Watch"_s);
}

TEST(ProcessingPanelCardTest, StageWithoutFraction_BarAtTheStageLowerBoundAndNoPercentage)
{
    // Given a meeting writing its minutes, with no fraction reported
    const ProcessingPanelCard card = ProcessingPanelCard::from(entryAt(ProcessingStage::writingMinutes));

    // Then the bar stands at 3/6 and no percentage shows
    EXPECT_DOUBLE_EQ(card.barFraction, 3.0 / 6);
    EXPECT_TRUE(card.percentText.isEmpty());
    EXPECT_EQ(card.stepText, u"Step 3 of 5"_s);
    EXPECT_EQ(card.stageSymbol, u"doc.text"_s);
}

TEST(ProcessingPanelCardTest, FractionOutsideTheStage_PercentageOnlyWhileTranscribing)
{
    // Given a meeting identifying speakers at half way
    const ProcessingPanelCard card = ProcessingPanelCard::from(entryAt(ProcessingStage::identifyingSpeakers, 0.5));

    // Then the bar moves, but no percentage is shown
    EXPECT_DOUBLE_EQ(card.barFraction, 2.5 / 6);
    EXPECT_TRUE(card.percentText.isEmpty());
}

TEST(ProcessingPanelCardTest, Ready_ShowsOnlyHeaderAndCheck)
{
    // Given a meeting whose minutes are ready
    const ProcessingPanelCard card = ProcessingPanelCard::from(entryAt(ProcessingStage::ready));

    // Then the card shows "Minutes ready" with the check in the done colour, nothing else
    EXPECT_TRUE(card.stepText.isEmpty());
    EXPECT_EQ(card.stageTitle, u"Minutes ready"_s);
    EXPECT_EQ(card.stageSymbol, u"checkmark.circle.fill"_s);
    EXPECT_EQ(card.stageColor, u"done"_s);
    EXPECT_FALSE(card.showsProgress);
    EXPECT_TRUE(card.failureText.isEmpty());
    EXPECT_TRUE(card.steps.isEmpty());
}

TEST(ProcessingPanelCardTest, MinutesMissing_ShowsTheReason)
{
    // Given a meeting whose minutes are missing, with and without a reason
    const ProcessingPanelCard withReason =
        ProcessingPanelCard::from(entryAt(ProcessingStage::minutesMissing, std::nullopt, u"The model stopped."_s));
    const ProcessingPanelCard withoutReason =
        ProcessingPanelCard::from(entryAt(ProcessingStage::minutesMissing, std::nullopt, u""_s));

    // Then the reason shows under the warning, and an empty one leaves only header and stage label
    EXPECT_EQ(withReason.failureText, u"The model stopped."_s);
    EXPECT_EQ(withReason.stageSymbol, u"exclamationmark.triangle.fill"_s);
    EXPECT_EQ(withReason.stageColor, u"warning"_s);
    EXPECT_EQ(withReason.stageTitle, u"Minutes pending"_s);
    for (const auto& card : {withReason, withoutReason}) {
        EXPECT_TRUE(card.stepText.isEmpty());
        EXPECT_FALSE(card.showsProgress);
        EXPECT_TRUE(card.steps.isEmpty());
    }
    EXPECT_TRUE(withoutReason.failureText.isEmpty());
}

TEST(ProcessingPanelEntryModelTest, SetEntries_ChangesRowsInPlace)
{
    // Given a model under the item-model tester with two cards
    ProcessingPanelEntryModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    model.setEntries({entryAt(ProcessingStage::transcribing, 0.1, {}, a), entryAt(ProcessingStage::transcribing, 0.2, {}, b)});
    ASSERT_EQ(model.rowCount(), 2);
    QPersistentModelIndex second = model.index(1);

    // When the first meeting is withdrawn and the second moves on
    model.setEntries({entryAt(ProcessingStage::writingMinutes, {}, {}, b)});

    // Then the second card changed in place and kept its identity
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(second.isValid());
    EXPECT_EQ(second.row(), 0);
    EXPECT_EQ(second.data(ProcessingPanelEntryModel::StageTitleRole).toString(), u"Writing summary and minutes"_s);
    EXPECT_EQ(second.data(ProcessingPanelEntryModel::MeetingIDRole).toString(), b.toString(QUuid::WithoutBraces));
    EXPECT_EQ(second.data(ProcessingPanelEntryModel::StepStatesRole).toStringList().size(), 5);
}

} // namespace
} // namespace tessaro
