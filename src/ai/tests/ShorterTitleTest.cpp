#include "ai/internal/ShorterTitle.h"

#include "ai/tests/doubles/AILogRecorder.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

using Title = std::expected<QString, ModelRequestError>;

struct TitleCase {
    const char* name;
    QString first;
    Title retried;
    int expectedRetries;
    Title expected;
};

class ShorterTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ShorterTitleTest, Title_KeptUnlessTheRetryIsShorter)
{
    // Given
    int retries = 0;
    const Title retried = GetParam().retried;
    auto retry = [&]() -> QCoro::Task<Title> {
        ++retries;
        co_return retried;
    };
    AILogRecorder log;

    // When
    const Title kept = QCoro::waitFor(shorterTitleIfNeeded(GetParam().first, retry));

    // Then
    EXPECT_EQ(retries, GetParam().expectedRetries);
    ASSERT_EQ(kept.has_value(), GetParam().expected.has_value());
    if (kept) {
        EXPECT_EQ(*kept, *GetParam().expected);
    } else {
        EXPECT_EQ(kept.error().index(), GetParam().expected.error().index());
        EXPECT_TRUE(log.texts().isEmpty());
    }
}

const QString sixWords = u"Budget review for the next quarter"_s;
const QString sevenWords = u"Budget review and travel costs next quarter"_s;
const QString longTitle = u"Weekly sync about budget, travel costs, hiring and the roadmap"_s;
const AIProcessingError busy = AIProcessingError::temporarilyUnavailable(u"busy"_s, AIBusyCause::rateLimited);

INSTANTIATE_TEST_SUITE_P(
    Table, ShorterTitleTest,
    ::testing::Values(
        TitleCase{"SixWords_NoRetry", sixWords, u"Budget"_s, 0, sixWords},
        TitleCase{"SixWordsWithExtraSpaces_NoRetry", u"  Budget   review for the next quarter "_s, u"Budget"_s, 0,
                  u"  Budget   review for the next quarter "_s},
        TitleCase{"SevenWords_RetryOfSevenKeepsTheFirst", sevenWords, u"Budget review and hiring for next quarter"_s,
                  1, sevenWords},
        TitleCase{"SevenWords_BlankRetryKeepsTheFirst", sevenWords, u"   "_s, 1, sevenWords},
        TitleCase{"LongTitle_ShorterRetryKeptAsWritten", longTitle, u" Budget and roadmap sync"_s, 1,
                  u" Budget and roadmap sync"_s},
        TitleCase{"LongTitle_RetryStillLongButShorterKept", longTitle, sevenWords, 1, sevenWords},
        TitleCase{"FailedRetry_KeepsTheFirst", longTitle,
                  std::unexpected(ModelRequestError(AIProcessingError::generationFailed(u"broken"_s))), 1, longTitle},
        TitleCase{"BusyRetry_EndsThePass", longTitle, std::unexpected(ModelRequestError(busy)), 1,
                  std::unexpected(ModelRequestError(busy))},
        TitleCase{"CloudSilentRetry_EndsThePass", longTitle,
                  std::unexpected(ModelRequestError(AIProcessingError::cloudUnavailable(u"gone"_s))), 1,
                  std::unexpected(ModelRequestError(AIProcessingError::cloudUnavailable(u"gone"_s)))},
        TitleCase{"CancelledRetry_EndsThePass", longTitle, std::unexpected(ModelRequestError(RequestCancelled{})), 1,
                  std::unexpected(ModelRequestError(RequestCancelled{}))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShorterTitleLogTest, FailedRetry_LogsItsDescription)
{
    // Given
    const AIProcessingError failure = AIProcessingError::generationFailed(u"broken"_s, AIFailureCause::contentRejected);
    auto retry = [&]() -> QCoro::Task<Title> { co_return std::unexpected(ModelRequestError(failure)); };
    AILogRecorder log;

    // When
    const Title kept = QCoro::waitFor(shorterTitleIfNeeded(longTitle, retry));

    // Then
    EXPECT_EQ(*kept, longTitle);
    EXPECT_EQ(log.texts(), QStringList{u"El reintento del título más corto falló: "_s + failure.errorDescription()});
}

TEST(TitleWordCountTest, Words_AreRunsBetweenWhiteSpace)
{
    // Given / When / Then
    EXPECT_EQ(titleWordCount(u""_s), 0);
    EXPECT_EQ(titleWordCount(u" \t\n"_s), 0);
    EXPECT_EQ(titleWordCount(u"Q3\tbudget\nreview  —  final"_s), 5);
}

} // namespace
