#include "ai/FoundationModelsGenerator.h"
#include "ai/LlamaGenerationEngine.h"
#include "ai/ModelRequestRunner.h"
#include "ai/testing/TinyLlamaModel.h"
#include "ai/tests/doubles/ScriptedGenerationEngine.h"

#include <qcoro/qcorotask.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

/// Passes requests on to a real engine and keeps every answer it gave. The tiny model reads at
/// most 2048 tokens of single bytes (a blank takes three), so the longest prompts (the chunk
/// notes' field guides) would not fit: the prompt is cut and the answer's budget lowered. The
/// model writes noise whatever it reads; the grammar, which shapes the answer, is sent whole.
class RecordingEngine final : public GenerationEngine {
public:
    explicit RecordingEngine(GenerationEngine& engine)
        : m_engine(engine)
    {
    }
    QCoro::Task<GenerationResult> generate(GenerationRequest request) override
    {
        request.prompt.truncate(600);
        request.maximumResponseTokens = std::min(request.maximumResponseTokens, 1200);
        GenerationResult answer = co_await m_engine.generate(std::move(request));
        m_answers.push_back(answer);
        co_return answer;
    }
    const std::vector<GenerationResult>& answers() const { return m_answers; }

private:
    GenerationEngine& m_engine;
    std::vector<GenerationResult> m_answers;
};

/// The errors of one finished request, as text for the failure message; empty on success.
template <class T>
QString failureText(const std::expected<T, ModelRequestError>& result)
{
    if (result)
        return {};
    if (const auto* error = processingError(result.error()))
        return error->diagnosticCode() + u": "_s + error->detail;
    return u"cancelled or moved"_s;
}

class GuidedGenerationEndToEndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        ASSERT_TRUE(tessaro::testing::writeTinyLlamaModel(s_folder->filePath(u"tiny.gguf"_s), 7));
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }

    FoundationModelsGenerator generator() { return {FoundationModelsGenerator::Backend::onDevice, m_recording, m_cloud, bound}; }

    static constexpr TextBound bound{8};
    static inline QTemporaryDir* s_folder = nullptr;
    LlamaGenerationEngine m_engine{s_folder->filePath(u"tiny.gguf"_s), {.contextLength = 2048, .threads = 1}};
    RecordingEngine m_recording{m_engine};
    ScriptedGenerationEngine m_cloud;
};

struct OperationRow {
    const char* name;
    std::function<QString(const FoundationModelsGenerator&)> run; // the failure, or empty
};

template <class T>
std::function<QString(const FoundationModelsGenerator&)>
operation(FoundationModelsGenerator::Result<T> (FoundationModelsGenerator::*call)(QString, QString, std::stop_token) const)
{
    return [call](const FoundationModelsGenerator& generator) {
        return failureText(QCoro::waitFor((generator.*call)(u"Weekly meeting. Ana: we ship on Friday."_s,
                                                            u"Write the notes of the meeting."_s, {})));
    };
}

class EverySchemaTest : public GuidedGenerationEndToEndTest, public ::testing::WithParamInterface<OperationRow> {};

TEST_P(EverySchemaTest, Generate_TinyModel_AnswerDecodesAtTheFirstAttempt)
{
    // Given / When
    const QString failure = GetParam().run(generator());

    // Then: decoded, and from the engine's first answer
    EXPECT_TRUE(failure.isEmpty()) << qPrintable(failure);
    ASSERT_EQ(m_recording.answers().size(), 1u);
    ASSERT_TRUE(m_recording.answers().front().has_value());
    EXPECT_TRUE(GeneratedContent::fromJsonText(m_recording.answers().front()->toUtf8()).has_value());
}

using G = FoundationModelsGenerator;
INSTANTIATE_TEST_SUITE_P(
    Schemas, EverySchemaTest,
    ::testing::Values(OperationRow{"recordingClassification", operation(&G::classifyRecording)},
                      OperationRow{"summary", operation(&G::summary)},
                      OperationRow{"minutes", operation(&G::minutes)},
                      OperationRow{"actionItems", operation(&G::actionItems)},
                      OperationRow{"decisions", operation(&G::decisions)},
                      OperationRow{"insights", operation(&G::insights)},
                      OperationRow{"followUps", operation(&G::followUps)},
                      OperationRow{"takeaways", operation(&G::takeaways)},
                      OperationRow{"quotes", operation(&G::quotes)},
                      OperationRow{"chapters", operation(&G::chapters)},
                      OperationRow{"keyPoints", operation(&G::keyPoints)},
                      OperationRow{"title", operation(&G::title)},
                      OperationRow{"momentExplanations", operation(&G::momentExplanations)},
                      OperationRow{"questionCheck", operation(&G::questionCheck)},
                      OperationRow{"chunkNotes", operation(&G::chunkNotes)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuidedGenerationEndToEndTest, Generate_HundredAnswersUnderOneGrammar_AllParseStrictly)
{
    // Given: a hundred different prompts for the action items
    const FoundationModelsGenerator actionItems = generator();

    // When
    int decoded = 0;
    for (int i = 0; i < 100; ++i) {
        const auto items = QCoro::waitFor(
            actionItems.actionItems(u"Meeting %1: Ana will send the report by Friday."_s.arg(i), u"List the tasks."_s));
        decoded += items.has_value() ? 1 : 0;
    }

    // Then: every answer the engine gave is strict JSON that decodes; none needed a second try
    EXPECT_EQ(decoded, 100);
    ASSERT_EQ(m_recording.answers().size(), 100u);
    for (const auto& answer : m_recording.answers()) {
        ASSERT_TRUE(answer.has_value());
        const auto content = GeneratedContent::fromJsonText(answer->toUtf8());
        ASSERT_TRUE(content.has_value()) << qPrintable(*answer);
        EXPECT_TRUE(decodeGenerated<GenActionItems>(*content).has_value()) << qPrintable(*answer);
    }
}

TEST_F(GuidedGenerationEndToEndTest, RunModelRequest_ChunkNotesThroughTheGateAndTheRealEngine)
{
    // Given
    AIModelGate gate;
    ModelRequestRunner runner(gate, AIRetryPolicy::standard());
    std::vector<DeliverableFailure> failures;
    const FoundationModelsGenerator notes = generator();

    // When
    const auto result = QCoro::waitFor(runner.runModelRequest<ChunkNotesDTO>(
        chunkPartLabel(1, 3), AIProcessingModel::onDevice, failures,
        [notes]() { return notes.chunkNotes(u"Ana: the budget is approved."_s, u"Take notes."_s); }));

    // Then
    EXPECT_TRUE(result.has_value()) << qPrintable(failureText(result));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(gate.state().granted, 1);
    EXPECT_FALSE(gate.state().busy);
}

TEST_F(GuidedGenerationEndToEndTest, Generate_StoppedBeforehand_IsCancelledNotFailed)
{
    std::stop_source stop;
    stop.request_stop();
    const auto summary = QCoro::waitFor(generator().summary(u"p"_s, u"i"_s, stop.get_token()));
    ASSERT_FALSE(summary.has_value());
    EXPECT_TRUE(std::holds_alternative<RequestCancelled>(summary.error()));
}

} // namespace
