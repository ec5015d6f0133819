#include "ai/AIPrompts.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/KeyPoints.h"
#include "ai/internal/ResumablePass.h"
#include "ai/tests/FirstStagesFixture.h"
#include "ai/tests/doubles/AILogRecorder.h"

#include <qcoro/qcorotask.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

const QStringList timedBullets{
    u"[00:11] The design is finished and the copy was approved on Monday."_s,
    u"[00:57] The release moves to next Tuesday because of the payment tests."_s,
    u"[02:20] The annual discount stays at fifteen percent until March."_s,
};
const QStringList keyPoints{
    u"[00:00] Marta opens the review of the billing page launch."_s,
    u"[00:57] The team moves the release to Tuesday."_s,
    u"[01:56] The annual discount stays at fifteen percent."_s,
    u"[02:56] Sandbox outages are a risk for the launch."_s,
};

GenSummary summaryWith(QStringList bullets)
{
    return GenSummary{u"The team moved the billing page release to Tuesday."_s, std::move(bullets)};
}

class SummaryStageTest : public FirstStagesTest {
protected:
    std::expected<void, ModelRequestError> summarize() { return QCoro::waitFor(summaryStage(*run)); }
    std::expected<void, ModelRequestError> writeMinutes() { return QCoro::waitFor(minutesStage(*run)); }
};

TEST_F(SummaryStageTest, FreshSummaryWithEnoughBullets_StoredWithoutKeyPoints)
{
    // Given
    useCheckpoint();
    startRun();
    run->stepsDone = 2;
    harness.device.queue<Kind::summary>(summaryWith(timedBullets));

    // When
    ASSERT_TRUE(summarize().has_value());

    // Then
    ASSERT_EQ(harness.device.calls().size(), 1u);
    EXPECT_EQ(harness.device.calls()[0].prompt, u"Summarize.\n\nTranscript:\n"_s + run->chapteredText);
    EXPECT_EQ(harness.device.calls()[0].instructions, prepared.instructions);
    EXPECT_EQ(run->deliverables.summary.bullets, timedBullets);
    EXPECT_TRUE(run->completedParts.contains(u"summary"_s));
    EXPECT_EQ(storedPassOutput<SummaryDTO>(*run, u"summary"_s)->bullets, timedBullets);
    EXPECT_EQ(steps.back(), (AIRunSteps{3, 10}));
}

TEST_F(SummaryStageTest, Lecture_PromptEndsWithTheRecordingKindNote)
{
    // Given
    startRun();
    run->deliverables.recordingKind = RecordingKind::lecture;

    // When
    ASSERT_TRUE(summarize().has_value());

    // Then
    EXPECT_EQ(harness.device.calls()[0].prompt, u"Summarize.\n\nTranscript:\n"_s + run->chapteredText
                                                    + AIPrompts::presentationNote(RecordingKind::lecture));
}

TEST_F(SummaryStageTest, FewBullets_KeyPointsAskedAndAppended)
{
    // Given
    startRun();
    harness.device.queue<Kind::summary>(summaryWith(timedBullets.mid(0, 2)));
    harness.device.queue<Kind::keyPoints>(GenKeyPoints{keyPoints});

    // When
    ASSERT_TRUE(summarize().has_value());

    // Then
    ASSERT_EQ(harness.device.kinds(), (std::vector{Kind::summary, Kind::keyPoints}));
    EXPECT_EQ(harness.device.calls()[1].prompt,
              AIPrompts::keyPointsPrompt(run->chapteredText, request.languageCode, RecordingKind::workMeeting));
    EXPECT_EQ(harness.device.calls()[1].instructions, prepared.instructions);
    EXPECT_EQ(run->deliverables.summary.bullets, timedBullets.mid(0, 2) + keyPoints);
    EXPECT_EQ(run->deliverables.summary.tldr, summaryWith({}).tldr);
}

TEST_F(SummaryStageTest, KeptBase_TheBaseSummaryWithoutKeyPoints)
{
    // Given
    startRun();
    GeneratedDeliverables base;
    base.summary = SummaryDTO{u"Kept."_s, {u"[00:10] One point."_s}};
    run->keptBase = base;
    run->redoSet = {u"insights"_s};

    // When
    ASSERT_TRUE(summarize().has_value());

    // Then
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_EQ(run->deliverables.summary.bullets, base.summary.bullets);
    EXPECT_EQ(run->stepsDone, 3);
}

TEST_F(SummaryStageTest, StoredSummary_NoSummaryRequestButKeyPoints)
{
    // Given
    useCheckpoint();
    startRun();
    storePassOutput(*run, SummaryDTO{u"Stored."_s, {u"[00:10] One point."_s}}, u"summary"_s);
    harness.device.queue<Kind::keyPoints>(GenKeyPoints{keyPoints});

    // When
    ASSERT_TRUE(summarize().has_value());

    // Then
    EXPECT_EQ(harness.device.kinds(), std::vector{Kind::keyPoints});
    EXPECT_EQ(run->deliverables.summary.bullets, QStringList{u"[00:10] One point."_s} + keyPoints);
    EXPECT_TRUE(run->completedParts.contains(u"summary"_s));
}

TEST_F(SummaryStageTest, DegradedSummary_FallbackNotCompletedAndNoKeyPoints)
{
    // Given
    useCheckpoint();
    startRun();
    harness.device.queue<Kind::summary>(std::unexpected(failure(AIProcessingError::contextOverflow())));

    // When
    ASSERT_TRUE(summarize().has_value());

    // Then
    EXPECT_EQ(harness.device.kinds(), std::vector{Kind::summary});
    EXPECT_FALSE(run->deliverables.summary.hasText());
    EXPECT_EQ(parts(run->failures), QStringList{u"summary"_s});
    EXPECT_FALSE(run->failures[0].recovered);
    EXPECT_FALSE(run->completedParts.contains(u"summary"_s));
    EXPECT_FALSE(storedPassOutput<SummaryDTO>(*run, u"summary"_s).has_value());
    EXPECT_EQ(run->stepsDone, 3);
}

TEST_F(SummaryStageTest, CutEarlier_SummaryAndMinutesRecordTheCutWithoutRequests)
{
    // Given
    startRun(AIProcessingModel::privateCloudCompute);
    run->stepsDone = 2;
    run->cutError = AIProcessingError::cloudUnavailable(u"no answer"_s);

    // When
    ASSERT_TRUE(summarize().has_value());
    ASSERT_TRUE(writeMinutes().has_value());

    // Then
    EXPECT_TRUE(harness.cloud.calls().empty());
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_EQ(parts(run->failures), (QStringList{u"summary"_s, u"minutes"_s}));
    for (const auto& cut : run->failures) {
        EXPECT_EQ(cut.error.errorCase, AIProcessingError::Case::cloudUnavailable);
        EXPECT_FALSE(cut.recovered);
    }
    EXPECT_FALSE(run->deliverables.summary.hasText());
    EXPECT_EQ(run->deliverables.minutes.title, request.meetingTitle);
    EXPECT_TRUE(run->deliverables.minutes.topics.empty());
    EXPECT_EQ(run->stepsDone, 4);
}

TEST_F(SummaryStageTest, CloudStopsAtTheSummary_RunCutAndMinutesNotAsked)
{
    // Given
    startRun(AIProcessingModel::privateCloudCompute);
    harness.cloud.queue<Kind::summary>(std::unexpected(failure(AIProcessingError::cloudUnavailable(u"gone"_s))));

    // When
    ASSERT_TRUE(summarize().has_value());
    ASSERT_TRUE(writeMinutes().has_value());

    // Then
    EXPECT_EQ(harness.cloud.kinds(), std::vector{Kind::summary});
    ASSERT_TRUE(run->cutError.has_value());
    EXPECT_EQ(parts(run->failures), (QStringList{u"summary"_s, u"minutes"_s}));
    EXPECT_FALSE(run->deliverables.summary.hasText());
}

TEST_F(SummaryStageTest, CloudErrorOnTheDevice_EndsTheRunAfterItsStep)
{
    // Given
    useCheckpoint();
    startRun();
    harness.device.queue<Kind::summary>(std::unexpected(failure(AIProcessingError::cloudUnavailable(u"gone"_s))));

    // When
    const auto done = summarize();

    // Then
    ASSERT_FALSE(done.has_value());
    EXPECT_EQ(processingError(done.error())->errorCase, AIProcessingError::Case::cloudUnavailable);
    EXPECT_FALSE(run->cutError.has_value());
    EXPECT_EQ(steps.back(), (AIRunSteps{3, 10}));
}

// Key points

struct KeyPointsCase {
    const char* name;
    SummaryDTO summary;
    bool asks;
};

class KeyPointsTest : public FirstStagesTest, public ::testing::WithParamInterface<KeyPointsCase> {};

TEST_P(KeyPointsTest, KeyPoints_AskedOnlyForASummaryWithContentAndFewUsableBullets)
{
    // Given
    startRun();
    harness.device.queue<Kind::keyPoints>(GenKeyPoints{keyPoints});

    // When
    const auto summary = QCoro::waitFor(addKeyPoints(*run, GetParam().summary));

    // Then
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(harness.device.count(Kind::keyPoints), GetParam().asks ? 1 : 0);
    EXPECT_EQ(summary->tldr, GetParam().summary.tldr);
    EXPECT_EQ(summary->bullets, GetParam().asks ? GetParam().summary.bullets + keyPoints : GetParam().summary.bullets);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyPointsTest,
    ::testing::Values(
        KeyPointsCase{"BlankSummary", SummaryDTO{u"  \n"_s, {u" "_s}}, false},
        KeyPointsCase{"ThreeTimedBullets", SummaryDTO{u"Tldr."_s, timedBullets}, false},
        KeyPointsCase{"ThreeUntimedBullets",
                      SummaryDTO{u"Tldr."_s,
                                 {u"The design is finished."_s, u"The release moves to Tuesday."_s,
                                  u"The discount stays at fifteen percent."_s}},
                      false},
        KeyPointsCase{"TldrAndTwoBullets", SummaryDTO{u"Tldr."_s, timedBullets.mid(0, 2)}, true},
        KeyPointsCase{"BulletsWithoutTldr", SummaryDTO{QString(), timedBullets.mid(0, 1)}, true},
        KeyPointsCase{"FiveBulletsThreeCutOff",
                      SummaryDTO{u"Tldr."_s,
                                 {timedBullets[0], timedBullets[1], u"and then the sandbox was down twice…"_s,
                                  u"the provider needs two more days of"_s, u"[03:00] so we keep the old page..."_s}},
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

class KeyPointsFailureTest : public FirstStagesTest {
protected:
    std::expected<SummaryDTO, ModelRequestError> addTo(const SummaryDTO& summary)
    {
        return QCoro::waitFor(addKeyPoints(*run, summary));
    }
    const SummaryDTO summary{u"Tldr."_s, {u"[00:11] The design is finished."_s}};
};

TEST_F(KeyPointsFailureTest, FailedSubPass_LoggedOnlyAndTheSummaryUnchanged)
{
    // Given
    startRun();
    harness.device.queue<Kind::keyPoints>(std::unexpected(failure(AIProcessingError::generationFailed(u"broken"_s))));
    AILogRecorder log;

    // When
    const auto kept = addTo(summary);

    // Then
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->bullets, summary.bullets);
    EXPECT_TRUE(run->failures.empty());
    EXPECT_TRUE(log.texts().contains(u"Puntos clave: el pedido falló: generationFailed"_s));
}

TEST_F(KeyPointsFailureTest, CloudSilent_SummaryUnchangedWithoutError)
{
    // Given
    startRun(AIProcessingModel::privateCloudCompute);
    harness.cloud.queue<Kind::keyPoints>(
        std::unexpected(failure(AIProcessingError::cloudUnavailable(u"gone"_s, u"timeout"_s))));
    AILogRecorder log;

    // When
    const auto kept = addTo(summary);

    // Then
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->bullets, summary.bullets);
    EXPECT_TRUE(run->failures.empty());
    EXPECT_FALSE(run->cutError.has_value());
    EXPECT_TRUE(log.texts().contains(u"Puntos clave: Private Cloud Compute no respondió (cloudUnavailable(timeout))."_s));
}

TEST_F(KeyPointsFailureTest, BusyModel_EndsTheRun)
{
    // Given
    startRun();
    harness.device.answerAlways<Kind::keyPoints>(
        std::unexpected(failure(AIProcessingError::temporarilyUnavailable(u"busy"_s, AIBusyCause::concurrentRequests))));

    // When
    const auto kept = addTo(summary);

    // Then
    ASSERT_FALSE(kept.has_value());
    EXPECT_EQ(processingError(kept.error())->errorCase, AIProcessingError::Case::temporarilyUnavailable);
}

} // namespace
