#pragma once

#include "ai/FoundationModelsAIService.h"
#include "ai/MapReduceCheckpointSession.h"
#include "ai/PromptContextBlocks.h"
#include "ai/internal/DeliverableRunState.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"
#include "transcription/TranscriptSegments.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace tessaro {

/// A run state of the short fixture meeting set up as the run sets it up, over scripted
/// backends, for the stages to be called one by one; with a checkpoint session when asked.
class FirstStagesTest : public ::testing::Test {
protected:
    using Kind = ScriptedDeliverableGenerator::Kind;

    void SetUp() override
    {
        FoundationModelsAIService::Inputs inputs = shortMeetingInputs();
        const QString transcript = inputs.transcript;
        request = FoundationModelsAIService::Request::from(std::move(inputs), harness.prompts,
                                                           TechnicalTermCorrector(transcript, {}));
        prepared.instructions = QStringLiteral("Run instructions.");
    }

    /// A checkpoint session over a temporary meeting folder, recording the steps it is told.
    void useCheckpoint()
    {
        ASSERT_TRUE(folder.isValid());
        auto fileStore = FileStore::create(folder.path());
        ASSERT_TRUE(fileStore.has_value());
        session = std::make_unique<MapReduceCheckpointSession>(
            QUuid::createUuid(), request.transcript, MapReduceCheckpointStore(*fileStore),
            [] { return QDateTime::currentDateTimeUtc(); }, MapReduceCheckpointSession::ProgressCallback(),
            [this](const AIRunSteps& reported) { steps.push_back(reported); });
    }

    /// The run on the computer, or on "Cloud AI" with the remote scripted backend.
    DeliverableRunState& startRun(AIProcessingModel model = AIProcessingModel::onDevice)
    {
        FoundationModelsAIService& service = harness.service();
        const DeliverableGenerator& generator =
            model == AIProcessingModel::privateCloudCompute ? static_cast<const DeliverableGenerator&>(harness.cloud)
                                                            : harness.device;
        DeliverableRunContext context;
        context.checkpoint = session.get();
        run = std::make_unique<DeliverableRunState>(service, request, prepared, generator, 10000, model, context);
        const auto& segments = request.segments;
        if (!segments.empty())
            run->duration = std::ranges::max(segments, {}, &TranscriptSegmentDTO::end).end;
        std::set<qint64> speakers;
        for (const auto& segment : segments)
            if (segment.speakerIndex > 0)
                speakers.insert(segment.speakerIndex);
        run->speakerCount = int(speakers.size());
        run->passText = segments.empty() ? request.transcript : labeledTranscript(segments);
        run->chapteredText = run->passText;
        run->importantAndDecisionMarkers =
            AIPrompts::markedMomentsInstruction(request.markers, {MarkerKind::important, MarkerKind::decision});
        run->decisionMarkers = AIPrompts::markedMomentsInstruction(request.markers, {MarkerKind::decision});
        run->fingerprint = QStringLiteral("fingerprint of the fixture run");
        return *run;
    }

    /// The failure parts, in order.
    static QStringList parts(const std::vector<DeliverableFailure>& failures)
    {
        QStringList parts;
        for (const auto& failure : failures)
            parts.append(failure.part);
        return parts;
    }

    static ModelRequestError failure(AIProcessingError error) { return ModelRequestError(std::move(error)); }

    DeliverableRunHarness harness;
    FoundationModelsAIService::Request request;
    FoundationModelsAIService::Prepared prepared;
    QTemporaryDir folder;
    std::unique_ptr<MapReduceCheckpointSession> session;
    std::vector<AIRunSteps> steps;
    std::unique_ptr<DeliverableRunState> run;
};

} // namespace tessaro
