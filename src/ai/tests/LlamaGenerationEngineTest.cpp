#include "ai/LlamaGenerationEngine.h"
#include "ai/testing/TinyLlamaModel.h"

#include <qcoro/qcorotask.h>

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class LlamaGenerationEngineTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString tinyModel()
    {
        const QString path = m_folder.filePath(u"tiny.gguf"_s);
        EXPECT_TRUE(testing::writeTinyLlamaModel(path));
        return path;
    }

    static GenerationRequest jsonRequest()
    {
        GenerationRequest request;
        request.instructions = u"Answer in JSON."_s;
        request.prompt = u"What was decided?"_s;
        request.grammar = uR"(root ::= "{\"decided\":" ("true" | "false") "}")"_s;
        request.maximumResponseTokens = 100;
        return request;
    }

    QTemporaryDir m_folder;
};

TEST_F(LlamaGenerationEngineTest, LlamaGenerationEngine_Generate_AnswersOnTheCallingThreadInTheGrammar)
{
    // Given
    LlamaGenerationEngine engine(tinyModel(), {.contextLength = 2048, .threads = 1});
    // When
    QThread* resumedOn = nullptr;
    const GenerationResult answer = QCoro::waitFor([&]() -> QCoro::Task<GenerationResult> {
        GenerationResult result = co_await engine.generate(jsonRequest());
        resumedOn = QThread::currentThread();
        co_return result;
    }());
    // Then
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer == u"{\"decided\":true}"_s || *answer == u"{\"decided\":false}"_s) << answer->toStdString();
    EXPECT_EQ(resumedOn, QThread::currentThread());
}

TEST_F(LlamaGenerationEngineTest, LlamaGenerationEngine_Generate_StopRequestedWhileRunningCancels)
{
    // Given a request that cannot end by itself
    LlamaGenerationEngine engine(tinyModel(), {.contextLength = 2048, .threads = 1});
    std::stop_source stop;
    GenerationRequest request = jsonRequest();
    request.grammar = u"root ::= [a-z] root"_s;
    request.maximumResponseTokens = 100000;
    request.stopToken = stop.get_token();
    // When
    QCoro::Task<GenerationResult> running = engine.generate(request);
    stop.request_stop();
    const GenerationResult answer = QCoro::waitFor(std::move(running));
    // Then
    EXPECT_EQ(answer, std::unexpected(GenerationFailure::cancelled()));
}

struct UnloadableCase {
    const char* name;
    QByteArray content; // null: no file at all
};

class LlamaGenerationEngineUnloadableTest : public LlamaGenerationEngineTest,
                                            public ::testing::WithParamInterface<UnloadableCase> {};

TEST_P(LlamaGenerationEngineUnloadableTest, LlamaGenerationEngine_Generate_ModelThatCannotLoadIsUnavailable)
{
    // Given
    const QString path = m_folder.filePath(u"model.gguf"_s);
    if (!GetParam().content.isNull()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content);
    }
    LlamaGenerationEngine engine(path);
    // When
    const GenerationResult first = QCoro::waitFor(engine.generate(jsonRequest()));
    const GenerationResult second = QCoro::waitFor(engine.generate(jsonRequest()));
    // Then
    ASSERT_FALSE(first.has_value());
    EXPECT_EQ(first.error().kind, GenerationFailure::Kind::unavailable);
    EXPECT_TRUE(first.error().detail.contains(path)) << first.error().detail.toStdString();
    EXPECT_EQ(second, first);
}

INSTANTIATE_TEST_SUITE_P(Files, LlamaGenerationEngineUnloadableTest,
                         ::testing::Values(UnloadableCase{"Missing", QByteArray()},
                                           UnloadableCase{"Empty", QByteArray("")},
                                           UnloadableCase{"NotGguf", QByteArray("not a model at all, just some text")},
                                           UnloadableCase{"TruncatedHeader", QByteArray("GGUF\x03\x00\x00\x00", 8)}),
                         [](const ::testing::TestParamInfo<UnloadableCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
