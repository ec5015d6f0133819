#include "ai/FoundationModelsAIService.h"
#include "ai/FoundationModelsGenerator.h"
#include "ai/LlamaGenerationEngine.h"
#include "ai/testing/TinyLlamaModel.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"
#include "ai/tests/doubles/ScriptedGenerationEngine.h"

#include <qcoro/qcorotask.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

/// Passes requests on to the real engine and keeps the schema of each one. The tiny model reads
/// at most 2048 tokens of single bytes, so the instructions and the prompt are cut; the model
/// writes noise whatever it reads, and the grammar, which shapes the answer, is sent whole.
class FittingEngine final : public GenerationEngine {
public:
    explicit FittingEngine(GenerationEngine& engine)
        : m_engine(engine)
    {
    }
    QCoro::Task<GenerationResult> generate(GenerationRequest request) override
    {
        request.instructions.truncate(200);
        request.prompt.truncate(400);
        request.maximumResponseTokens = std::min(request.maximumResponseTokens, 1000);
        schemas.append(request.schemaName);
        co_return co_await m_engine.generate(std::move(request));
    }
    QStringList schemas;

private:
    GenerationEngine& m_engine;
};

TEST(DeliverableRunEndToEndTest, ShortMeetingThroughTheTinyModelDecodesEveryDeliverable)
{
    QTemporaryDir folder;
    ASSERT_TRUE(tessaro::testing::writeTinyLlamaModel(folder.filePath(u"tiny.gguf"_s), 11));
    LlamaGenerationEngine llama(folder.filePath(u"tiny.gguf"_s), {.contextLength = 2048, .threads = 1});
    FittingEngine engine(llama);
    ScriptedGenerationEngine cloud;
    FoundationModelsGenerator device(FoundationModelsGenerator::Backend::onDevice, engine, cloud, TextBound{8});

    AIModelGate gate;
    FoundationModelsAIService::Configuration configuration;
    configuration.prompts = [] { return PromptSet{u"Summarize."_s, u"Minutes."_s, u"Tasks."_s, u"Decisions."_s}; };
    configuration.generator = &device;
    configuration.cloudPermission = [] { return false; };
    configuration.availabilityError = [](bool) { return std::optional<AIProcessingError>(); };
    configuration.gate = &gate;
    FoundationModelsAIService service(std::move(configuration));

    const auto result = QCoro::waitFor(service.generateDeliverables(shortMeetingInputs(), {}));

    ASSERT_TRUE(result);
    // The noise of the tiny model decodes, but its moment numbers match no marked moment, so the
    // explanations are the one part that may stay missing.
    for (const auto& failure : result->failures) {
        if (failure.part != u"markedMoments"_s) {
            EXPECT_TRUE(failure.recovered) << failure.part.toStdString() << ": "
                                           << failure.error.diagnosticCode().toStdString();
        }
    }
    // Which passes run depends on the recording kind the noise chose.
    const RecordingKind kind = result->recordingKind;
    std::vector<const char*> schemas{"GenRecordingClassification", "GenChapters", "GenSummary", "GenMinutes",
                                     "GenInsights", "GenQuotes", "GenMomentExplanations", "GenTitle"};
    std::vector<const char*> parts{"recordingKind", "summary", "minutes", "insights", "quotes", "title"};
    if (!isPresentation(kind)) {
        schemas.insert(schemas.end(), {"GenActionItems", "GenDecisions"});
        parts.insert(parts.end(), {"actionItems", "decisions"});
    }
    if (kind != RecordingKind::talk) {
        schemas.push_back("GenFollowUps");
        parts.push_back("followUps");
    }
    if (isPresentation(kind)) {
        schemas.push_back("GenTakeaways");
        parts.push_back("takeaways");
    }
    for (const char* schema : schemas)
        EXPECT_TRUE(engine.schemas.contains(QString::fromLatin1(schema))) << schema << " never asked";
    for (const char* part : parts)
        EXPECT_TRUE(result->completedParts.contains(QString::fromLatin1(part))) << part;
    EXPECT_EQ(result->model, AIProcessingModel::onDevice);
    EXPECT_EQ(gate.state().running, 0);
}

} // namespace
