#include "ai/internal/CloudBackendPlan.h"
#include "ai/tests/QStringPrinting.h"
#include "ai/tests/doubles/AILogRecorder.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

using Kind = ScriptedDeliverableGenerator::Kind;
using Model = AIProcessingModel;

const AIProcessingError silent = AIProcessingError::cloudUnavailable(u"timeout"_s);
const AIProcessingError refused = AIProcessingError::generationFailed(u"refused"_s);

/// Every part a run completes.
const QSet<QString> allParts{u"recordingKind"_s, u"timeline"_s,  u"summary"_s,   u"minutes"_s,
                             u"actionItems"_s,   u"decisions"_s, u"insights"_s,  u"followUps"_s,
                             u"takeaways"_s,     u"quotes"_s,    u"markedMoments"_s};

GeneratedDeliverables result(Model model, QSet<QString> completed, std::vector<DeliverableFailure> failures)
{
    GeneratedDeliverables deliverables;
    deliverables.summary.tldr = u"The team moved the release to Tuesday."_s;
    deliverables.model = model;
    deliverables.completedParts = std::move(completed);
    deliverables.failures = std::move(failures);
    return deliverables;
}

/// The parts of a failure list, for comparison.
QStringList parts(const std::vector<DeliverableFailure>& failures)
{
    QStringList names;
    for (const auto& failure : failures)
        names << failure.part;
    return names;
}

// ---- Merging the computer's completion into the remote result

struct ModelRow {
    const char* name;
    Model cloudModel;
    QSet<QString> cloudParts;
    std::vector<DeliverableFailure> cloudFailures;
    QSet<QString> deviceParts;
    Model merged;
};

class MergedModelTest : public ::testing::TestWithParam<ModelRow> {};

TEST_P(MergedModelTest, MergedCloudCompletion_NamesTheBackendsThatWrote)
{
    const ModelRow& row = GetParam();
    const auto merged = mergedCloudCompletion(result(row.cloudModel, row.cloudParts, row.cloudFailures),
                                              result(Model::onDevice, row.deviceParts, {}));
    EXPECT_EQ(merged.model, row.merged);
    EXPECT_EQ(merged.completedParts, row.deviceParts);
}

INSTANTIATE_TEST_SUITE_P(
    Models, MergedModelTest,
    ::testing::Values(
        ModelRow{"DeviceAddedAPart", Model::privateCloudCompute, allParts - QSet<QString>{u"takeaways"_s},
                 {{u"takeaways"_s, refused, false, std::nullopt}}, allParts, Model::mixed},
        ModelRow{"DeviceAddedNothing", Model::privateCloudCompute, allParts - QSet<QString>{u"takeaways"_s},
                 {{u"takeaways"_s, refused, false, std::nullopt}}, allParts - QSet<QString>{u"takeaways"_s},
                 Model::privateCloudCompute},
        ModelRow{"DeviceAddedNothingToAMixedResult", Model::mixed, allParts - QSet<QString>{u"takeaways"_s},
                 {{u"takeaways"_s, refused, false, std::nullopt}}, allParts - QSet<QString>{u"takeaways"_s},
                 Model::mixed},
        ModelRow{"CloudClassificationFailedCountsAsNoCloudPart", Model::privateCloudCompute,
                 allParts - QSet<QString>{u"recordingKind"_s},
                 {{u"recordingKind"_s, refused, false, Model::privateCloudCompute}}, allParts, Model::onDevice},
        ModelRow{"CloudWroteOnlyTheClassification", Model::privateCloudCompute, {u"recordingKind"_s}, {}, allParts,
                 Model::onDevice}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MergedCloudCompletionTest, MergedCloudCompletion_CarriesCloudFailuresRecoveredAndMarked)
{
    // Given remote failures of every sort, and one failure of the computer's completion
    const GeneratedDeliverables cloud = result(
        Model::privateCloudCompute, {u"recordingKind"_s, u"timeline"_s},
        {
            {u"retry summary"_s, AIProcessingError::temporarilyUnavailable(u"busy"_s), true, Model::privateCloudCompute},
            {u"summary"_s, silent, false, std::nullopt},
            {u"minutes"_s, silent, false, std::nullopt},
            {u"privateCloudCompute.quotes"_s, refused, true, Model::mixed},
            {u"insights"_s, silent, false, std::nullopt},
            {u"recordingKind"_s, refused, false, Model::onDevice},
            {u"takeaways"_s, silent, false, Model::onDevice},
        });
    GeneratedDeliverables device = result(Model::onDevice, allParts, {{u"title"_s, refused, false, std::nullopt}});
    device.summary.tldr = u"Written on the computer."_s;

    // When they are merged
    const GeneratedDeliverables merged = mergedCloudCompletion(cloud, device);

    // Then the computer's values stand; the remote failures come first, every one recovered, the
    // remote ones marked, the silent backend kept once; the computer's failure follows as it was
    EXPECT_EQ(merged.summary.tldr, u"Written on the computer."_s);
    EXPECT_EQ(parts(merged.failures),
              (QStringList{u"privateCloudCompute.retry summary"_s, u"privateCloudCompute.summary"_s,
                           u"privateCloudCompute.quotes"_s, u"recordingKind"_s, u"takeaways"_s, u"title"_s}));
    ASSERT_EQ(merged.failures.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(merged.failures[i].recovered) << i;
    EXPECT_EQ(merged.failures[0].model, Model::privateCloudCompute);
    EXPECT_EQ(merged.failures[1].model, Model::privateCloudCompute);
    EXPECT_EQ(merged.failures[2].model, Model::mixed); // already marked: keeps its own
    EXPECT_EQ(merged.failures[3].model, Model::onDevice);
    EXPECT_EQ(merged.failures[4].model, Model::onDevice); // the computer's own silence is not the remote one
    EXPECT_EQ(merged.failures[4].error.errorCase, AIProcessingError::Case::cloudUnavailable);
    EXPECT_FALSE(merged.failures[5].recovered);
    EXPECT_EQ(merged.failures[5].model, Model::onDevice);
}

// ---- The computer's completion

class DeviceCompletionTest : public ::testing::Test {
protected:
    std::expected<GeneratedDeliverables, ModelRequestError> complete(const GeneratedDeliverables& cloud)
    {
        auto request = FoundationModelsAIService::Request::from(shortMeetingInputs(), harness.prompts,
                                                                TechnicalTermCorrector({}, {}));
        auto prepared = FoundationModelsAIService::instructions(request, false);
        return QCoro::waitFor(completeOnDevice(harness.service(), cloud, std::move(request), std::move(prepared), {}));
    }

    bool logged(const QString& text) const
    {
        return std::ranges::any_of(log.texts(), [&text](const QString& line) { return line.contains(text); });
    }

    DeliverableRunHarness harness;
    AILogRecorder log;
};

/// `actual` is `expected` as it came: same values, parts and failures.
void expectUnchanged(const GeneratedDeliverables& actual, const GeneratedDeliverables& expected)
{
    EXPECT_EQ(actual.summary.tldr, expected.summary.tldr);
    EXPECT_EQ(actual.model, expected.model);
    EXPECT_EQ(actual.completedParts, expected.completedParts);
    EXPECT_EQ(parts(actual.failures), parts(expected.failures));
    for (std::size_t i = 0; i < std::min(actual.failures.size(), expected.failures.size()); ++i)
        EXPECT_EQ(actual.failures[i].recovered, expected.failures[i].recovered);
}

TEST_F(DeviceCompletionTest, CompleteOnDevice_ClassificationTheComputerAlreadyFailedStaysPending)
{
    // Given a remote result whose classification the computer already failed
    const auto cloud = result(Model::mixed, allParts - QSet<QString>{u"recordingKind"_s},
                              {{u"recordingKind"_s, refused, false, Model::onDevice}});

    // When the computer is asked to complete it
    const auto completed = complete(cloud);

    // Then nothing is asked and the remote result comes back as it was
    ASSERT_TRUE(completed.has_value());
    expectUnchanged(*completed, cloud);
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_TRUE(logged(u"Ni Private Cloud Compute ni el dispositivo pudieron clasificar la grabación"_s));
}

TEST_F(DeviceCompletionTest, CompleteOnDevice_RemoteClassificationFailureRegeneratesEverything)
{
    // Given a remote result whose classification failed on the remote backend
    harness.device.answerAlways<Kind::summary>(GenSummary{u"Written on the computer."_s, {}});
    const auto cloud = result(Model::privateCloudCompute, allParts - QSet<QString>{u"recordingKind"_s},
                              {{u"recordingKind"_s, refused, false, Model::privateCloudCompute}});

    // When the computer completes it
    const auto completed = complete(cloud);

    // Then the computer writes every part anew, and the result is the computer's
    ASSERT_TRUE(completed.has_value());
    EXPECT_EQ(harness.device.count(Kind::classifyRecording), 1);
    EXPECT_EQ(harness.device.count(Kind::summary), 1);
    EXPECT_EQ(harness.device.count(Kind::minutes), 1);
    EXPECT_EQ(completed->summary.tldr, u"Written on the computer."_s);
    EXPECT_EQ(completed->model, Model::onDevice);
    ASSERT_FALSE(completed->failures.empty());
    EXPECT_EQ(completed->failures.front().part, u"privateCloudCompute.recordingKind"_s);
    EXPECT_TRUE(completed->failures.front().recovered);
}

TEST_F(DeviceCompletionTest, CompleteOnDevice_OnlyTheMissingPartIsGenerated)
{
    // Given a remote result that misses only the insights
    harness.device.answerAlways<Kind::insights>(GenInsights{{u"Who owns the rollback switch?"_s}, {}, {}});
    const auto cloud = result(Model::privateCloudCompute, allParts - QSet<QString>{u"insights"_s},
                              {{u"insights"_s, refused, false, std::nullopt}});

    // When the computer completes it
    const auto completed = complete(cloud);

    // Then it writes the insights, keeps the remote summary and minutes, and both backends wrote the result
    ASSERT_TRUE(completed.has_value());
    EXPECT_EQ(harness.device.count(Kind::insights), 1);
    EXPECT_EQ(harness.device.count(Kind::summary), 0);
    EXPECT_EQ(harness.device.count(Kind::minutes), 0);
    EXPECT_EQ(completed->summary.tldr, cloud.summary.tldr);
    EXPECT_EQ(completed->insights.questions, QStringList{u"Who owns the rollback switch?"_s});
    EXPECT_EQ(completed->model, Model::mixed);
    EXPECT_TRUE(completed->completedParts.contains(u"insights"_s));
    ASSERT_EQ(parts(completed->failures), QStringList{u"privateCloudCompute.insights"_s});
    EXPECT_TRUE(completed->failures.front().recovered);
    EXPECT_EQ(completed->failures.front().model, Model::privateCloudCompute);
}

TEST_F(DeviceCompletionTest, CompleteOnDevice_PartFailingAgainOnTheComputer)
{
    // Given a remote result that misses the insights, which the computer cannot write either
    harness.device.answerAlways<Kind::insights>(std::unexpected(ModelRequestError(refused)));
    const auto cloud = result(Model::privateCloudCompute, allParts - QSet<QString>{u"insights"_s},
                              {{u"insights"_s, refused, false, std::nullopt}});

    // When the computer completes it
    const auto completed = complete(cloud);

    // Then the remote backend alone wrote the result, the remote failure recovered and the computer's not
    ASSERT_TRUE(completed.has_value());
    EXPECT_EQ(completed->model, Model::privateCloudCompute);
    ASSERT_EQ(parts(completed->failures), (QStringList{u"privateCloudCompute.insights"_s, u"insights"_s}));
    EXPECT_TRUE(completed->failures[0].recovered);
    EXPECT_FALSE(completed->failures[1].recovered);
    EXPECT_EQ(completed->failures[1].model, Model::onDevice);
}

struct UnavailableRow {
    const char* name;
    bool cloudHasSummary;
    bool returnsCloud;
};

class DeviceUnavailableTest : public DeviceCompletionTest, public ::testing::WithParamInterface<UnavailableRow> {};

TEST_P(DeviceUnavailableTest, CompleteOnDevice_UnavailableComputer)
{
    // Given a computer whose model cannot be used, and a remote result with or without a summary
    harness.deviceUnavailable = AIProcessingError::intelligenceUnavailable(u"No model installed."_s,
                                                                           AIFailureCause::modelNotReady);
    auto cloud = result(Model::privateCloudCompute, allParts - QSet<QString>{u"title"_s},
                        {{u"title"_s, refused, false, std::nullopt}});
    if (!GetParam().cloudHasSummary)
        cloud.summary = {};

    // When the computer is asked to complete it
    const auto completed = complete(cloud);

    // Then the remote result stands when it has a summary; otherwise the error goes on
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_EQ(completed.has_value(), GetParam().returnsCloud);
    if (completed) {
        expectUnchanged(*completed, cloud);
        EXPECT_TRUE(logged(u"El dispositivo no pudo completar lo que faltó de Private Cloud Compute; queda la minuta "
                           "de la nube: No model installed."_s));
    } else {
        ASSERT_NE(processingError(completed.error()), nullptr);
        EXPECT_EQ(processingError(completed.error())->errorCase, AIProcessingError::Case::intelligenceUnavailable);
    }
}

INSTANTIATE_TEST_SUITE_P(Summaries, DeviceUnavailableTest,
                         ::testing::Values(UnavailableRow{"CloudSummaryStands", true, true},
                                           UnavailableRow{"BlankCloudSummaryPassesTheErrorOn", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceCompletionTest, CompleteOnDevice_BackgroundLeavesTheRestForTheForeground)
{
    // Given the application in the background when the computer would complete the run
    harness.appState = PipelineAppState::background;
    const auto cloud = result(Model::privateCloudCompute, allParts - QSet<QString>{u"insights"_s},
                              {{u"insights"_s, refused, false, std::nullopt}});

    // When the computer is asked to complete it
    const auto completed = complete(cloud);

    // Then no request reaches the computer's model and the remote result comes back as it was
    ASSERT_TRUE(completed.has_value());
    expectUnchanged(*completed, cloud);
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_TRUE(logged(u"La app pasó a segundo plano mientras el dispositivo completaba lo que faltó de Private "
                       "Cloud Compute"_s));
}

} // namespace
