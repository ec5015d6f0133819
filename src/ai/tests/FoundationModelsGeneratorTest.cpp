#include "ai/FoundationModelsGenerator.h"
#include "ai/tests/doubles/ScriptedGenerationEngine.h"

#include <qcoro/qcorotask.h>

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

using Backend = FoundationModelsGenerator::Backend;

class FoundationModelsGeneratorTest : public ::testing::Test {
protected:
    FoundationModelsGenerator generator(Backend backend) { return {backend, m_device, m_cloud}; }

    ScriptedGenerationEngine m_device;
    ScriptedGenerationEngine m_cloud;
};

const AIProcessingError& processing(const ModelRequestError& error)
{
    const AIProcessingError* found = processingError(error);
    EXPECT_NE(found, nullptr);
    static const AIProcessingError none;
    return found ? *found : none;
}

TEST_F(FoundationModelsGeneratorTest, Generate_OnDevice_SendsGrammarSchemaAndTheGuidesInThePrompt)
{
    // Given
    m_device.setScript({QString(u"{\"title\":\"Budget review\"}"_s)});

    // When
    const auto title = QCoro::waitFor(generator(Backend::onDevice).title(u"Transcript"_s, u"Be brief."_s));

    // Then
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->title, u"Budget review"_s);
    ASSERT_EQ(m_device.requests().size(), 1u);
    EXPECT_TRUE(m_cloud.requests().empty());
    const GenerationRequest& request = m_device.requests().front();
    EXPECT_EQ(request.instructions, u"Be brief."_s);
    EXPECT_TRUE(request.prompt.startsWith(u"Transcript\n\n"_s));
    EXPECT_TRUE(request.prompt.contains(u"Short meeting title, at most 6 words, without quotes."_s));
    EXPECT_TRUE(request.grammar.startsWith(u"root ::= GenTitle\n"_s));
    EXPECT_EQ(request.jsonSchema.value(u"required"_s).toArray(), QJsonArray{u"title"_s});
    EXPECT_EQ(request.schemaName, u"GenTitle"_s);
    EXPECT_EQ(request.maximumResponseTokens, 1500);
}

TEST_F(FoundationModelsGeneratorTest, Generate_Cloud_UsesTheRemoteEngineWithItsFixedBudget)
{
    m_cloud.setScript({QString(u"{\"title\":\"野菜\"}"_s)});
    const auto title = QCoro::waitFor(generator(Backend::privateCloudCompute).title(u"会議"_s, u""_s));
    ASSERT_TRUE(title.has_value());
    EXPECT_TRUE(m_device.requests().empty());
    ASSERT_EQ(m_cloud.requests().size(), 1u);
    EXPECT_EQ(m_cloud.requests().front().maximumResponseTokens, 6000);
}

TEST_F(FoundationModelsGeneratorTest, Generate_UndecodableAnswer_IsAskedOnceMore)
{
    // Given: a broken answer, then a good one
    m_device.setScript({QString(u"{\"title\":\"unfinished"_s), QString(u"{\"title\":\"Fine\"}"_s)});

    // When
    const auto title = QCoro::waitFor(generator(Backend::onDevice).title(u"p"_s, u"i"_s));

    // Then
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->title, u"Fine"_s);
    EXPECT_EQ(m_device.requests().size(), 2u);
}

struct UndecodableRow {
    const char* name;
    QString answer;
    QString description;
};

class GeneratorUndecodableTest : public FoundationModelsGeneratorTest,
                                 public ::testing::WithParamInterface<UndecodableRow> {};

TEST_P(GeneratorUndecodableTest, ActionItems_SecondUndecodableAnswer_FailsWithTheExactError)
{
    // Given: the same malformed answer twice
    m_device.setScript({GetParam().answer});

    // When
    const auto items = QCoro::waitFor(generator(Backend::onDevice).actionItems(u"p"_s, u"i"_s));

    // Then
    ASSERT_FALSE(items.has_value());
    const AIProcessingError& error = processing(items.error());
    EXPECT_EQ(error.errorCase, AIProcessingError::Case::generationFailed);
    EXPECT_EQ(error.failureCause, AIFailureCause::responseTooLong);
    EXPECT_EQ(error.detail, GetParam().description);
    EXPECT_EQ(error.diagnosticCode(), u"generationFailed(responseTooLong)"_s);
    EXPECT_EQ(m_device.requests().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GeneratorUndecodableTest,
    ::testing::Values(
        UndecodableRow{"priorityOutsideItsChoices", u"{\"items\":[{\"text\":\"Ship\",\"priority\":\"Medium\"}]}"_s,
                       u"Unexpected value \"Medium\" for GenPriority"_s},
        UndecodableRow{"missingPriority", u"{\"items\":[{\"text\":\"Ship\"}]}"_s,
                       u"Missing required property \"priority\" of GenActionItem"_s},
        UndecodableRow{"cutOff", u"{\"items\":[{\"text\":\"Sh"_s,
                       u"Invalid JSON at byte 21: the text ends inside a string"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FoundationModelsGeneratorTest, ChunkNotes_WithoutTimeline_FailsNamingIt)
{
    m_device.setScript({QString(u"{\"topics\":[],\"decisions\":[],\"actionItems\":[],\"followUps\":[],"
                                u"\"openQuestions\":[],\"risks\":[],\"peopleMentioned\":[],\"keyPoints\":[],"
                                u"\"quotes\":[]}"_s)});
    const auto notes = QCoro::waitFor(generator(Backend::onDevice).chunkNotes(u"p"_s, u"i"_s));
    ASSERT_FALSE(notes.has_value());
    EXPECT_EQ(processing(notes.error()).detail, u"Missing required property \"timeline\" of GenChunkNotes"_s);
}

struct EngineFailureRow {
    const char* name;
    Backend backend;
    GenerationFailure failure;
    std::optional<QString> code; // none: cancelled
};

class GeneratorEngineFailureTest : public FoundationModelsGeneratorTest,
                                   public ::testing::WithParamInterface<EngineFailureRow> {};

TEST_P(GeneratorEngineFailureTest, Generate_EngineFailure_IsConvertedForItsBackend)
{
    // Given
    const auto& row = GetParam();
    (row.backend == Backend::onDevice ? m_device : m_cloud).setScript({std::unexpected(row.failure)});

    // When
    const auto summary = QCoro::waitFor(generator(row.backend).summary(u"p"_s, u"i"_s));

    // Then: converted once, never asked again
    ASSERT_FALSE(summary.has_value());
    if (!row.code) {
        EXPECT_TRUE(std::holds_alternative<RequestCancelled>(summary.error()));
    } else {
        EXPECT_EQ(processing(summary.error()).diagnosticCode(), *row.code);
    }
    EXPECT_EQ(m_device.requests().size() + m_cloud.requests().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, GeneratorEngineFailureTest,
    ::testing::Values(
        EngineFailureRow{"deviceCancelled", Backend::onDevice, GenerationFailure::cancelled(), std::nullopt},
        EngineFailureRow{"deviceOverflow", Backend::onDevice, GenerationFailure::contextOverflow(), u"contextOverflow"_s},
        EngineFailureRow{"deviceUnavailableIsBusy", Backend::onDevice, GenerationFailure::unavailable(u"loading"_s),
                         u"temporarilyUnavailable(assetsUnavailable)"_s},
        EngineFailureRow{"deviceFailed", Backend::onDevice, GenerationFailure::failed(u"decode"_s), u"generationFailed"_s},
        EngineFailureRow{"cloudCancelled", Backend::privateCloudCompute, GenerationFailure::cancelled(), std::nullopt},
        EngineFailureRow{"cloudOverflow", Backend::privateCloudCompute, GenerationFailure::contextOverflow(),
                         u"contextOverflow"_s},
        EngineFailureRow{"cloudUnavailable", Backend::privateCloudCompute, GenerationFailure::unavailable(u"no key"_s),
                         u"cloudUnavailable(no key GenerationFailure unavailable)"_s},
        EngineFailureRow{"cloudFailed", Backend::privateCloudCompute, GenerationFailure::failed(u"HTTP 500"_s),
                         u"cloudUnavailable(HTTP 500 GenerationFailure failed)"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FoundationModelsGeneratorTest, Chapters_BecomeTopicEntriesWithTheSummaryAsDetail)
{
    m_device.setScript({QString(u"{\"chapters\":[{\"time\":\"0:00\",\"title\":\"Opening\",\"summary\":\"Hello.\"},"
                                u"{\"time\":\"12:30\",\"title\":\"Budget\",\"summary\":\"Cuts.\"}]}"_s)});
    const auto entries = QCoro::waitFor(generator(Backend::onDevice).chapters(u"p"_s, u"i"_s));
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[1].timeText, u"12:30"_s);
    EXPECT_EQ((*entries)[1].label, u"Budget"_s);
    EXPECT_EQ((*entries)[1].kind, TimelineEntryKind::topic);
    EXPECT_EQ((*entries)[1].detail, u"Cuts."_s);
}

TEST_F(FoundationModelsGeneratorTest, ChunkNotes_TimelineEntriesHaveNoDetail)
{
    m_device.setScript({QString(u"{\"topics\":[{\"title\":\"T\",\"points\":[\"p\"]}],\"decisions\":[],"
                                u"\"actionItems\":[\"a\"],\"followUps\":[],\"openQuestions\":[],\"risks\":[],"
                                u"\"peopleMentioned\":[],\"keyPoints\":[],\"quotes\":[],"
                                u"\"timeline\":[{\"time\":\"1:02\",\"label\":\"Start\",\"kind\":\"followUp\"}]}"_s)});
    const auto notes = QCoro::waitFor(generator(Backend::onDevice).chunkNotes(u"p"_s, u"i"_s));
    ASSERT_TRUE(notes.has_value());
    ASSERT_EQ(notes->timeline.size(), 1u);
    EXPECT_EQ(notes->timeline.front().kind, TimelineEntryKind::followUp);
    EXPECT_FALSE(notes->timeline.front().detail.has_value());
    EXPECT_EQ(notes->topics.front().points, QStringList{u"p"_s});
    EXPECT_EQ(notes->actionItems, QStringList{u"a"_s});
}

TEST_F(FoundationModelsGeneratorTest, ListOperations_EmptyListsGiveEmptyRecords)
{
    m_device.setScript({QString(u"{\"items\":[]}"_s)});
    const auto followUps = QCoro::waitFor(generator(Backend::onDevice).followUps(u"p"_s, u"i"_s));
    ASSERT_TRUE(followUps.has_value());
    EXPECT_TRUE(followUps->empty());
}

TEST_F(FoundationModelsGeneratorTest, ActionItems_KeepOrderAndMapPriority)
{
    m_device.setScript({QString(u"{\"items\":[{\"text\":\"A\",\"dueDate\":\"Friday\",\"priority\":\"high\"},"
                                u"{\"text\":\"B\",\"assignee\":\"Ana\",\"priority\":\"low\"}]}"_s)});
    const auto items = QCoro::waitFor(generator(Backend::onDevice).actionItems(u"p"_s, u"i"_s));
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0].dueDateText, u"Friday"_s);
    EXPECT_EQ((*items)[0].priority, Priority::high);
    EXPECT_EQ((*items)[1].assignee, u"Ana"_s);
    EXPECT_EQ((*items)[1].priority, Priority::low);
}

struct TokenLimitRow {
    const char* name;
    QString prompt;
    int limit;
};

class ResponseTokenLimitTest : public ::testing::TestWithParam<TokenLimitRow> {};

TEST_P(ResponseTokenLimitTest, ResponseTokenLimit_GrowsWithWideScripts)
{
    EXPECT_EQ(FoundationModelsGenerator::responseTokenLimit(GetParam().prompt), GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(Prompts, ResponseTokenLimitTest,
                         ::testing::Values(TokenLimitRow{"empty", QString(), 1500},
                                           TokenLimitRow{"latin", u"Summarise the meeting, please."_s, 1500},
                                           TokenLimitRow{"allIdeographs", u"会議の要約"_s, 4500},
                                           TokenLimitRow{"halfIdeographs", u"a会b議"_s, 3000},
                                           TokenLimitRow{"conjoiningJamo", u"\u1112\u1161\u11AB\u1112\u1161\u11AB"_s, 4500},
                                           TokenLimitRow{"oneWideInFour", u"abc会"_s, 2250}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
