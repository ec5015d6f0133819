#include "transcription/internal/WhisperPrompt.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

// One token per character: easy to reason about budgets.
int characters(const QString& text)
{
    return int(text.size());
}

struct PromptCase {
    std::string name;
    QStringList terms;
    int maxTokens;
    QStringList expected;
};

class WhisperPrompt_Terms : public ::testing::TestWithParam<PromptCase> {};

TEST_P(WhisperPrompt_Terms, CleansAndLimitsTheVocabulary)
{
    // Given / When
    const QStringList terms = whisperPromptTerms(GetParam().terms, characters, GetParam().maxTokens);

    // Then
    EXPECT_EQ(terms, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhisperPrompt_Terms,
    ::testing::Values(
        PromptCase{"no_terms", {}, 100, {}},
        PromptCase{"blank_terms_only", {u""_s, u"   "_s, u"\t\n"_s}, 100, {}},
        PromptCase{"spaces_simplified", {u"  Core   ML "_s, u"Private\tCloud\nCompute"_s}, 100,
                   {u"Core ML"_s, u"Private Cloud Compute"_s}},
        PromptCase{"repeats_ignoring_case_keep_the_first", {u"Tessaro"_s, u"TESSARO"_s, u"tessaro "_s, u"Orvanta"_s}, 100,
                   {u"Tessaro"_s, u"Orvanta"_s}},
        PromptCase{"order_kept", {u"zeta"_s, u"alpha"_s, u"mid"_s}, 100, {u"zeta"_s, u"alpha"_s, u"mid"_s}},
        // "Anthropic" (9) fits; ", Kubernetes" would make 21 > 15; ", ONNX" makes 15.
        PromptCase{"a_term_over_budget_is_skipped_and_shorter_ones_still_fit",
                   {u"Anthropic"_s, u"Kubernetes"_s, u"ONNX"_s}, 15, {u"Anthropic"_s, u"ONNX"_s}},
        PromptCase{"nothing_fits", {u"Anthropic"_s}, 3, {}},
        PromptCase{"exactly_the_budget", {u"abc"_s, u"de"_s}, 7, {u"abc"_s, u"de"_s}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tessaro
