#include "ai/internal/MarkedMomentExplainer.h"
#include "ai/tests/QStringPrinting.h"
#include "ai/tests/doubles/AILogRecorder.h"
#include "ai/tests/doubles/ScriptedDeliverableGenerator.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Kind = ScriptedDeliverableGenerator::Kind;
using Group = AIPrompts::MarkedMomentGroup;
using Items = std::vector<MomentExplanationItem>;

const QString kSpanishSaid = u"Ana explicó que el presupuesto de marketing baja un diez por ciento este trimestre."_s;
const QString kEnglishSaid = u"Ana explained that the marketing budget goes down by ten percent this quarter."_s;

Group group(double offset, qsizetype excerptLength = 100)
{
    return Group{{MarkerHint{MarkerKind::important, offset, std::nullopt, std::nullopt, false}},
                 QString(excerptLength, u'x')};
}

std::vector<Group> groups(int count)
{
    std::vector<Group> list;
    for (int i = 0; i < count; ++i)
        list.push_back(group(60.0 * (i + 1)));
    return list;
}

MomentExplanationItem item(qint64 id, const QString& said = kSpanishSaid)
{
    return {id, u"Presupuesto"_s, said, u"Afecta al plan del trimestre."_s};
}

/// Answers every request with one explanation per moment number the prompt asks for.
ScriptedDeliverableGenerator::Responder<Kind::momentExplanations> explainingEveryNumber(int from, int to,
                                                                                      const QString& said)
{
    return [from, to, said](const ScriptedDeliverableGenerator::Call& call) {
        Items items;
        for (int number = from; number <= to; ++number)
            if (call.prompt.contains(u"Moment %1 —"_s.arg(number)))
                items.push_back(item(number, said));
        return items;
    };
}

std::vector<std::size_t> batchSizes(const std::vector<std::vector<Group>>& batches)
{
    std::vector<std::size_t> sizes;
    for (const auto& batch : batches)
        sizes.push_back(batch.size());
    return sizes;
}

struct BatchingRow {
    const char* name;
    std::vector<Group> groups;
    int budget;
    bool isCloud;
    std::vector<std::size_t> sizes;
};

class MarkedMomentBatches : public ::testing::TestWithParam<BatchingRow> {};

TEST_P(MarkedMomentBatches, Row)
{
    const auto& row = GetParam();
    EXPECT_EQ(batchSizes(momentBatches(row.groups, row.budget, row.isCloud)), row.sizes);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MarkedMomentBatches,
    ::testing::Values(
        BatchingRow{"sevenOnTheDevice", groups(7), 10000, false, {6, 1}},
        BatchingRow{"sevenOnTheCloud", groups(7), 10000, true, {7}},
        BatchingRow{"byCharacters", {group(1, 1000), group(2, 1000), group(3, 1000)}, 1500 + 2400, false, {2, 1}},
        BatchingRow{"longExcerptAlone", {group(1, 100), group(2, 9000), group(3, 100)}, 3000, false, {1, 1, 1}},
        BatchingRow{"tinyBudgetOneEach", groups(3), 1500, false, {1, 1, 1}},
        BatchingRow{"wideScriptWeighsThreefold", {Group{{}, QString(400, QChar(0x4E00))}, group(2, 100)}, 1500 + 1500,
                    false, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarkedMomentExplainer_IsExplained, OffsetsMustMatchInOrder)
{
    const std::vector<MarkerHint> markers{{MarkerKind::important, 65.0, {}, {}, false},
                                          {MarkerKind::decision, 130.5, {}, {}, false}};
    const auto explanation = [](std::vector<double> offsets) {
        return MarkedMomentExplanationDTO{std::move(offsets), u"t"_s, u"s"_s, u"w"_s};
    };
    EXPECT_TRUE(isExplained(markers, {explanation({65.0, 130.5})}));
    EXPECT_FALSE(isExplained(markers, {explanation({130.5, 65.0})}));
    EXPECT_FALSE(isExplained(markers, {explanation({65.0})}));
    EXPECT_FALSE(isExplained(markers, {}));
}

class MarkedMomentExplainerTest : public ::testing::Test {
protected:
    std::expected<MomentExplanations, ModelRequestError> explain(std::vector<Group> list,
                                                                 std::optional<QString> language = u"es"_s,
                                                                 bool isCloud = false, int budget = 10000)
    {
        return QCoro::waitFor(explainMarkedMoments(std::move(list), generator, u"Instructions"_s, std::move(language),
                                                   budget, isCloud, {}));
    }

    ScriptedDeliverableGenerator generator;
    AILogRecorder log;
};

TEST_F(MarkedMomentExplainerTest, EveryMomentExplainedInNumberedBatches)
{
    // Given seven moments on the device: two batches, numbered 1–6 and 7
    generator.respond<Kind::momentExplanations>(explainingEveryNumber(1, 7, kSpanishSaid));

    // When
    const auto result = explain(groups(7));

    // Then
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->pending);
    ASSERT_EQ(result->explanations.size(), 7u);
    EXPECT_EQ(result->explanations[6].offsets, std::vector<double>{420.0});
    EXPECT_EQ(generator.count(Kind::momentExplanations), 2);
    EXPECT_EQ(generator.calls()[0].instructions, u"Instructions"_s);
}

TEST_F(MarkedMomentExplainerTest, AnswersAreMappedBackByNumber)
{
    // Given one batch of three whose reply numbers them out of order, repeats one and adds a stranger
    generator.queue<Kind::momentExplanations>(Items{item(3), item(1), item(9), item(1), item(2)});

    const auto result = explain(groups(3));

    ASSERT_TRUE(result);
    ASSERT_EQ(result->explanations.size(), 4u);
    EXPECT_EQ(result->explanations[0].offsets, std::vector<double>{180.0});
    EXPECT_EQ(result->explanations[1].offsets, std::vector<double>{60.0});
    EXPECT_EQ(result->explanations[3].offsets, std::vector<double>{120.0});
    EXPECT_FALSE(result->pending);
    EXPECT_EQ(generator.count(Kind::momentExplanations), 1);
}

TEST_F(MarkedMomentExplainerTest, WrongLanguageBatchIsAskedAgainMomentByMoment)
{
    // Given a batch answered in English for a Spanish meeting, then each moment in Spanish
    generator.queue<Kind::momentExplanations>(Items{item(1, kEnglishSaid), item(2, kEnglishSaid)});
    generator.respond<Kind::momentExplanations>(explainingEveryNumber(1, 2, kSpanishSaid));

    const auto result = explain(groups(2));

    ASSERT_TRUE(result);
    EXPECT_EQ(result->explanations.size(), 2u);
    EXPECT_FALSE(result->pending); // the batch failed, but every moment ended explained
    EXPECT_EQ(generator.count(Kind::momentExplanations), 3);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_TRUE(log.texts().front().startsWith(u"Momentos marcados 1–2: el lote falló"_s));
}

TEST_F(MarkedMomentExplainerTest, WithoutMeetingLanguageNothingIsChecked)
{
    generator.respond<Kind::momentExplanations>(explainingEveryNumber(1, 2, kEnglishSaid));

    const auto result = explain(groups(2), std::nullopt);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->explanations.size(), 2u);
    EXPECT_EQ(generator.count(Kind::momentExplanations), 1);
}

TEST_F(MarkedMomentExplainerTest, UnexplainedMomentsWithoutFailureGiveTheirCount)
{
    // Given seven moments of which the model explains all but 3 and 7
    generator.respond<Kind::momentExplanations>([](const ScriptedDeliverableGenerator::Call& call) {
        Items items;
        for (int number : {1, 2, 4, 5, 6})
            if (call.prompt.contains(u"Moment %1 —"_s.arg(number)))
                items.push_back(item(number));
        return items;
    });

    const auto result = explain(groups(7));

    ASSERT_TRUE(result);
    EXPECT_EQ(result->explanations.size(), 5u);
    ASSERT_TRUE(result->pending);
    EXPECT_EQ(result->pending->errorCase, AIProcessingError::Case::generationFailed);
    EXPECT_EQ(result->pending->detail, u"unexplainedMarkedMoments 2/7"_s);
    EXPECT_FALSE(result->pending->failureCause);
    EXPECT_TRUE(log.texts().contains(u"Momentos marcados: 2 de 7 quedaron sin explicar."_s));
    // The first batch (six moments) was asked again for 3 alone; moment 7 was alone already.
    EXPECT_EQ(generator.count(Kind::momentExplanations), 3);
}

TEST_F(MarkedMomentExplainerTest, LastBatchFailureIsThePendingError)
{
    generator.answerAlways<Kind::momentExplanations>(
        std::unexpected(ScriptedDeliverableGenerator::failure(AIProcessingError::contextOverflow())));

    const auto result = explain(groups(2));

    ASSERT_TRUE(result);
    EXPECT_TRUE(result->explanations.empty());
    ASSERT_TRUE(result->pending);
    EXPECT_EQ(result->pending->errorCase, AIProcessingError::Case::contextOverflow);
    EXPECT_EQ(generator.count(Kind::momentExplanations), 3); // the batch, then each moment
}

struct EndingRow {
    const char* name;
    ModelRequestError error;
};

class MarkedMomentExplainerEnding : public MarkedMomentExplainerTest,
                                    public ::testing::WithParamInterface<EndingRow> {};

TEST_P(MarkedMomentExplainerEnding, SecondBatchFailureEndsEverything)
{
    // Given seven moments on the device whose second batch meets a failure that ends the run
    generator.queue<Kind::momentExplanations>(Items{item(1), item(2), item(3), item(4), item(5), item(6)});
    generator.queue<Kind::momentExplanations>(std::unexpected(GetParam().error));

    const auto result = explain(groups(7));

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().index(), GetParam().error.index());
    EXPECT_EQ(generator.count(Kind::momentExplanations), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MarkedMomentExplainerEnding,
    ::testing::Values(
        EndingRow{"busy", ModelRequestError(AIProcessingError::temporarilyUnavailable(u"busy"_s))},
        EndingRow{"cloudSilent", ModelRequestError(AIProcessingError::cloudUnavailable(u"down"_s))},
        EndingRow{"cancelled", ModelRequestError(RequestCancelled{})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkedMomentExplainerTest, IncompleteAnswersAreDropped)
{
    generator.queue<Kind::momentExplanations>(Items{{1, u"Presupuesto"_s, kSpanishSaid, u" "_s}});
    generator.queue<Kind::momentExplanations>(Items{item(1)});

    const auto result = explain(groups(1));

    ASSERT_TRUE(result);
    EXPECT_TRUE(result->explanations.empty());
    ASSERT_TRUE(result->pending);
    EXPECT_EQ(result->pending->detail, u"unexplainedMarkedMoments 1/1"_s);
    EXPECT_EQ(generator.count(Kind::momentExplanations), 1); // a batch of one is not asked again
}

} // namespace
} // namespace tessaro
