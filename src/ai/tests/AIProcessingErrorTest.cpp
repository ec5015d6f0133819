#include "ai/AIProcessingError.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

struct ErrorRow {
    const char* name;
    AIProcessingError error;
    QString message;
    QString code;
};

class AIProcessingErrorTest : public ::testing::TestWithParam<ErrorRow> {};

TEST_P(AIProcessingErrorTest, MessageAndDiagnosticCode)
{
    EXPECT_EQ(GetParam().error.errorDescription(), GetParam().message);
    EXPECT_EQ(GetParam().error.diagnosticCode(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AIProcessingErrorTest,
    ::testing::Values(
        ErrorRow{"generationFailedOneLetter", AIProcessingError::generationFailed(u"x"_s),
                 u"Could not generate the deliverables: x"_s, u"generationFailed"_s},
        ErrorRow{"generationFailedContextTooLong",
                 AIProcessingError::generationFailed(u"long"_s, AIFailureCause::contextTooLong),
                 u"Could not generate the deliverables: long"_s, u"generationFailed(contextTooLong)"_s},
        ErrorRow{"busyInBackground",
                 AIProcessingError::temporarilyUnavailable(u"d"_s, AIBusyCause::concurrentRequests,
                                                           PipelineAppState::background),
                 u"On-device AI couldn't generate the minutes right now. Retry in a moment."_s,
                 u"temporarilyUnavailable(concurrentRequests)"_s},
        ErrorRow{"intelligenceUnavailable",
                 AIProcessingError::intelligenceUnavailable(u"Install a language model first."_s,
                                                            AIFailureCause::appleIntelligenceNotEnabled),
                 u"Install a language model first."_s, u"intelligenceUnavailable(appleIntelligenceNotEnabled)"_s},
        ErrorRow{"cloudWithEmptyUnderlying", AIProcessingError::cloudUnavailable(u"down"_s, QString()),
                 u"Cloud AI is not available right now: down"_s, u"cloudUnavailable()"_s},
        ErrorRow{"cloudWithoutUnderlying", AIProcessingError::cloudUnavailable(u"down"_s),
                 u"Cloud AI is not available right now: down"_s, u"cloudUnavailable"_s},
        ErrorRow{"contextOverflow", AIProcessingError::contextOverflow(),
                 u"The transcript is too long for a single pass. It will be processed in chunks."_s,
                 u"contextOverflow"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AIFailureCauseTest, FromRawValue_IsExactAndCaseSensitive)
{
    EXPECT_EQ(fromRawValue<AIFailureCause>(u"contextTooLong"), AIFailureCause::contextTooLong);
    EXPECT_FALSE(fromRawValue<AIFailureCause>(u"ContextTooLong").has_value());
    EXPECT_EQ(fromRawValue<AIBusyCause>(u"assetsUnavailable"), AIBusyCause::assetsUnavailable);
    EXPECT_FALSE(fromRawValue<AIBusyCause>(u"rate limited").has_value());
}

} // namespace
