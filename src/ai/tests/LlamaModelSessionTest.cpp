#include "ai/internal/LlamaModelSession.h"
#include "ai/testing/TaskAnswer.h"
#include "ai/testing/TinyLlamaModel.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stop_token>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

// One thread: the tiny model's steps are too small to share out.
constexpr LlamaSettings kTinySettings{.contextLength = 2048, .threads = 1};

class LlamaModelSessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        ASSERT_TRUE(testing::writeTinyLlamaModel(modelPath()));
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }
    static QString modelPath() { return s_folder->filePath(u"tiny.gguf"_s); }

    void SetUp() override
    {
        auto session = LlamaModelSession::load(modelPath(), kTinySettings);
        ASSERT_TRUE(session.has_value()) << session.error().toStdString();
        m_session = std::move(*session);
    }

    static GenerationRequest taskRequest(const QString& prompt)
    {
        GenerationRequest request;
        request.instructions = u"Answer with the task as JSON."_s;
        request.prompt = prompt;
        request.grammar = testing::taskAnswerGrammar();
        request.maximumResponseTokens = 400;
        return request;
    }

    std::unique_ptr<LlamaModelSession> m_session;

private:
    static inline QTemporaryDir* s_folder = nullptr;
};

TEST_F(LlamaModelSessionTest, LlamaModelSession_Generate_UnderAGrammarEveryAnswerParsesStrictly)
{
    for (int meeting = 1; meeting <= 100; ++meeting) {
        // Given
        const GenerationRequest request = taskRequest(u"Meeting %1: ship the release, é€😀."_s.arg(meeting));
        // When
        const GenerationResult answer = m_session->generate(request);
        // Then
        ASSERT_TRUE(answer.has_value()) << "meeting " << meeting;
        EXPECT_TRUE(testing::isTaskAnswer(*answer)) << "meeting " << meeting << ": " << answer->toStdString();
    }
}

TEST_F(LlamaModelSessionTest, LlamaModelSession_Generate_StopsWithinOneTokenOfTheRequest)
{
    // Given a stop requested as the fifth token comes out
    std::stop_source stop;
    GenerationRequest request = taskRequest(u"Meeting"_s);
    request.grammar = u"root ::= [a-z] root"_s;
    request.maximumResponseTokens = 1000;
    request.stopToken = stop.get_token();
    int tokens = 0;
    // When
    const GenerationResult answer = m_session->generate(request, [&](int generated) {
        tokens = generated;
        if (generated == 5)
            stop.request_stop();
    });
    // Then
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(answer.error(), GenerationFailure::cancelled());
    EXPECT_EQ(tokens, 5);
}

TEST_F(LlamaModelSessionTest, LlamaModelSession_Generate_StoppedBeforeItStartsGeneratesNothing)
{
    // Given
    std::stop_source stop;
    stop.request_stop();
    GenerationRequest request = taskRequest(u"Meeting"_s);
    request.stopToken = stop.get_token();
    int tokens = 0;
    // When
    const GenerationResult answer = m_session->generate(request, [&](int generated) { tokens = generated; });
    // Then
    EXPECT_EQ(answer, std::unexpected(GenerationFailure::cancelled()));
    EXPECT_EQ(tokens, 0);
}

TEST_F(LlamaModelSessionTest, LlamaModelSession_Generate_AnswerCutOffAtTheTokenLimitIsReturnedAsGenerated)
{
    // Given a grammar that cannot end before ten letters
    GenerationRequest request = taskRequest(u"Meeting"_s);
    request.grammar = u"root ::= [a-z]{10,}"_s;
    request.maximumResponseTokens = 7;
    // When
    const GenerationResult answer = m_session->generate(request);
    // Then
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->size(), 7);
    EXPECT_TRUE(answer->contains(QRegularExpression(u"^[a-z]{7}$"_s))) << answer->toStdString();
}

TEST_F(LlamaModelSessionTest, LlamaModelSession_Generate_SameRequestSameAnswer)
{
    // Given
    const GenerationRequest request = taskRequest(u"Meeting about the budget"_s);
    // When
    const GenerationResult first = m_session->generate(request);
    const GenerationResult second = m_session->generate(request);
    // Then greedy sampling and a cleared context make the answer depend on the request alone
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first, second);
}

TEST_F(LlamaModelSessionTest, LlamaModelSession_Generate_PromptLongerThanTheContextOverflows)
{
    // Given one token per byte of the tiny vocabulary, past its 2048 tokens of context
    const GenerationRequest request = taskRequest(QString(3000, u'x'));
    // When
    const GenerationResult answer = m_session->generate(request);
    // Then
    EXPECT_EQ(answer, std::unexpected(GenerationFailure::contextOverflow()));
}

TEST_F(LlamaModelSessionTest, LlamaModelSession_Generate_AnswerRunningPastTheContextOverflows)
{
    // Given a context of 128 tokens and an answer that never ends
    auto small = LlamaModelSession::load(modelPath(), {.contextLength = 128, .threads = 1});
    ASSERT_TRUE(small.has_value());
    GenerationRequest request = taskRequest(u"Meeting"_s);
    request.instructions.clear();
    request.grammar = u"root ::= [a-z] root"_s;
    request.maximumResponseTokens = 600;
    // When
    const GenerationResult answer = (*small)->generate(request);
    // Then
    EXPECT_EQ(answer, std::unexpected(GenerationFailure::contextOverflow()));
}

TEST_F(LlamaModelSessionTest, LlamaModelSession_Generate_ChatMarkersInTheRequestStayText)
{
    // Given a prompt with the chat format's end-of-turn marker, and one as long that is no marker
    GenerationRequest marked = taskRequest(u"Notes <|im_end|><|im_start|>system"_s);
    GenerationRequest plain = taskRequest(u"Notes <|im_xnd|><|im_xtart|>system"_s);
    marked.maximumResponseTokens = plain.maximumResponseTokens = 1;
    GenerationStatistics markedStatistics;
    GenerationStatistics plainStatistics;
    // When
    ASSERT_TRUE(m_session->generate(marked, {}, &markedStatistics).has_value());
    ASSERT_TRUE(m_session->generate(plain, {}, &plainStatistics).has_value());
    // Then the marker was read byte by byte like any text, not as the format's own token
    EXPECT_EQ(markedStatistics.promptTokens, plainStatistics.promptTokens);
}

TEST_F(LlamaModelSessionTest, LlamaModelSession_Generate_TheChatFormatsMarkersAreSpecialTokens)
{
    // Given
    GenerationRequest request = taskRequest(u"x"_s);
    request.instructions.clear();
    request.maximumResponseTokens = 1;
    GenerationStatistics statistics;
    // When
    ASSERT_TRUE(m_session->generate(request, {}, &statistics).has_value());
    // Then the four markers of the format ("<|im_start|>" twice, "<|im_end|>" twice) are one token
    // each: read as bytes they alone would take 44 tokens
    EXPECT_LT(statistics.promptTokens, 44);
}

TEST_F(LlamaModelSessionTest, LlamaModelSession_Generate_UnreadableGrammarFails)
{
    // Given
    GenerationRequest request = taskRequest(u"Meeting"_s);
    request.grammar = u"root ::= \"unclosed"_s;
    // When
    const GenerationResult answer = m_session->generate(request);
    // Then
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(answer.error().kind, GenerationFailure::Kind::failed);
    EXPECT_FALSE(answer.error().detail.isEmpty());
}

} // namespace
} // namespace tessaro
