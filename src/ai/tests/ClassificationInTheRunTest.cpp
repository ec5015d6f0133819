#include "ai/internal/DeliverableRun.h"
#include "ai/tests/FirstStagesFixture.h"

#include <qcoro/qcorotask.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

// What the recording kind settled at the start of a run decides for the passes after it.

namespace {

const AIProcessingError refused = AIProcessingError::generationFailed(u"refused"_s, AIFailureCause::contentRejected);

class ClassificationInTheRunTest : public FirstStagesTest {
protected:
    std::expected<GeneratedDeliverables, ModelRequestError> runOn(AIProcessingModel model)
    {
        FoundationModelsAIService& service = harness.service();
        const DeliverableGenerator& generator = model == AIProcessingModel::privateCloudCompute
                                                    ? static_cast<const DeliverableGenerator&>(harness.cloud)
                                                    : harness.device;
        return QCoro::waitFor(
            runDeliverables(service, request, prepared, generator, 10000, model, std::nullopt, {}));
    }

    static const DeliverableFailure* failureOf(const GeneratedDeliverables& result, const QString& part)
    {
        const auto found = std::ranges::find(result.failures, part, &DeliverableFailure::part);
        return found == result.failures.end() ? nullptr : &*found;
    }
};

TEST_F(ClassificationInTheRunTest, DegradedOnTheDevice_WorkMeetingPassesAreStillAsked)
{
    // Given
    harness.device.queue<Kind::classifyRecording>(std::unexpected(failure(refused)));

    // When
    const auto result = runOn(AIProcessingModel::onDevice);

    // Then
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->recordingKind, RecordingKind::workMeeting);
    EXPECT_EQ(harness.device.count(Kind::actionItems), 1);
    EXPECT_EQ(harness.device.count(Kind::decisions), 1);
    EXPECT_EQ(harness.device.count(Kind::followUps), 1);
    ASSERT_NE(failureOf(*result, u"recordingKind"_s), nullptr);
    EXPECT_TRUE(failureOf(*result, u"recordingKind"_s)->recovered);
    EXPECT_FALSE(result->completedParts.contains(u"recordingKind"_s));
}

TEST_F(ClassificationInTheRunTest, DegradedOnCloudWithoutTheDevice_NoTasksNorDecisions)
{
    // Given
    harness.deviceUnavailable = AIProcessingError::intelligenceUnavailable(u"no model"_s, AIFailureCause::modelNotReady);
    harness.cloud.queue<Kind::classifyRecording>(std::unexpected(failure(refused)));

    // When
    const auto result = runOn(AIProcessingModel::privateCloudCompute);

    // Then
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_EQ(harness.cloud.count(Kind::actionItems), 0);
    EXPECT_EQ(harness.cloud.count(Kind::decisions), 0);
    EXPECT_EQ(harness.cloud.count(Kind::summary), 1);
    EXPECT_TRUE(result->actionItems.empty());
    EXPECT_TRUE(result->decisions.empty());
    ASSERT_NE(failureOf(*result, u"recordingKind"_s), nullptr);
    EXPECT_FALSE(failureOf(*result, u"recordingKind"_s)->recovered);
    EXPECT_EQ(failureOf(*result, u"actionItems"_s), nullptr);
    EXPECT_EQ(failureOf(*result, u"decisions"_s), nullptr);
}

TEST_F(ClassificationInTheRunTest, DegradedOnCloud_TheDevicesKindShapesTheCloudPasses)
{
    // Given: the device hears a talk
    harness.cloud.queue<Kind::classifyRecording>(std::unexpected(failure(refused)));
    harness.device.queue<Kind::classifyRecording>(GenRecordingClassification{GenRecordingKind::talk});

    // When
    const auto result = runOn(AIProcessingModel::privateCloudCompute);

    // Then: only the classification went to the device; a talk has takeaways but no follow-ups
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(harness.device.kinds(), std::vector{Kind::classifyRecording});
    EXPECT_EQ(result->recordingKind, RecordingKind::talk);
    EXPECT_EQ(result->model, AIProcessingModel::privateCloudCompute);
    EXPECT_EQ(harness.cloud.count(Kind::followUps), 0);
    EXPECT_EQ(harness.cloud.count(Kind::actionItems), 0);
    EXPECT_EQ(harness.cloud.count(Kind::takeaways), 1);
    EXPECT_TRUE(result->completedParts.contains(u"recordingKind"_s));
    ASSERT_NE(failureOf(*result, u"privateCloudCompute.recordingKind"_s), nullptr);
    EXPECT_TRUE(failureOf(*result, u"privateCloudCompute.recordingKind"_s)->recovered);
}

} // namespace
