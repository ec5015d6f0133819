#include "ai/GuidedRecords.h"
#include "ai/SchemaConversion.h"

#include <llama-grammar.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace tessaro;

namespace {

/// Whether llama.cpp's grammar engine, fed `json` character by character, ends in an accepting
/// state of the grammar made for `schema`.
bool grammarAccepts(const GenerationSchema& schema, const char* json)
{
    const QByteArray grammarText = gbnfGrammar(schema, TextBound{40}).toUtf8();
    std::unique_ptr<llama_grammar, void (*)(llama_grammar*)> grammar(
        llama_grammar_init_impl(nullptr, grammarText.constData(), "root", false, nullptr, 0, nullptr, 0),
        llama_grammar_free_impl);
    EXPECT_NE(grammar, nullptr) << grammarText.constData();
    if (!grammar)
        return false;
    try {
        llama_grammar_accept_str(*grammar, json);
    } catch (const std::runtime_error&) {
        return false; // no way on: a character the grammar refuses
    }
    const auto& stacks = llama_grammar_get_stacks(grammar.get());
    return std::ranges::any_of(stacks, [](const auto& stack) { return stack.empty(); });
}

struct AcceptanceRow {
    const char* name;
    std::function<std::shared_ptr<const GenerationSchema>()> schema;
    const char* json;
    bool accepted;
};

class GrammarAcceptanceTest : public ::testing::TestWithParam<AcceptanceRow> {};

TEST_P(GrammarAcceptanceTest, Grammar_HoldsTheModelToTheSchema)
{
    EXPECT_EQ(grammarAccepts(*GetParam().schema(), GetParam().json), GetParam().accepted) << GetParam().json;
}

template <class T>
std::function<std::shared_ptr<const GenerationSchema>()> schemaOf()
{
    return [] { return generationSchema<T>(); };
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GrammarAcceptanceTest,
    ::testing::Values(
        AcceptanceRow{"actionItemsWithAndWithoutOptionals", schemaOf<GenActionItems>(),
                      R"({"items":[{"text":"Ship it","priority":"high"},)"
                      R"({"text":"a","assignee":"Ana","dueDate":"Fri","priority":"low"}]})",
                      true},
        AcceptanceRow{"propertiesOutOfOrder", schemaOf<GenActionItems>(),
                      R"({"items":[{"priority":"high","text":"Ship it"}]})", false},
        AcceptanceRow{"priorityOutsideItsChoices", schemaOf<GenActionItems>(),
                      R"({"items":[{"text":"Ship it","priority":"High"}]})", false},
        AcceptanceRow{"requiredPropertyMissing", schemaOf<GenActionItems>(), R"({"items":[{"text":"Ship it"}]})", false},
        AcceptanceRow{"unboundedListEmpty", schemaOf<GenActionItems>(), R"({"items": []})", true},
        AcceptanceRow{"belowTheMinimumCount", schemaOf<GenSummary>(), R"({"tldr":"x","bullets":["a","b"]})", false},
        AcceptanceRow{"atTheMinimumCount", schemaOf<GenSummary>(), R"({"tldr":"x","bullets":["a","b","c"]})", true},
        AcceptanceRow{"atTheMaximumWithEscapesAndWideText", schemaOf<GenSummary>(),
                      R"({"tldr":"日本語 \"q\" \\ \n","bullets":["a","b","c","d","e","f","g","h"]})", true},
        AcceptanceRow{"aboveTheMaximumCount", schemaOf<GenSummary>(),
                      R"({"tldr":"x","bullets":["a","b","c","d","e","f","g","h","i"]})", false},
        AcceptanceRow{"unicodeEscape", schemaOf<GenSummary>(), R"({"tldr":"\u0041","bullets":["a","b","c"]})", false},
        AcceptanceRow{"textAtItsBound", schemaOf<GenTitle>(), R"({"title":"0123456789012345678901234567890123456789"})",
                      true},
        AcceptanceRow{"textBeyondItsBound", schemaOf<GenTitle>(),
                      R"({"title":"01234567890123456789012345678901234567890"})", false},
        AcceptanceRow{"timesOfThePattern", schemaOf<GenChapters>(),
                      R"({"chapters":[{"time":"1:07:05","title":"t","summary":"s"},)"
                      R"({"time":"07:05","title":"t","summary":"s"},{"time":"7:05","title":"t","summary":"s"}]})",
                      true},
        AcceptanceRow{"timeOutsideThePattern", schemaOf<GenChapters>(),
                      R"({"chapters":[{"time":"7.05","title":"t","summary":"s"}]})", false},
        AcceptanceRow{"wholeNumber", schemaOf<GenMomentExplanations>(),
                      R"({"moments":[{"id":12,"title":"t","said":"s","why":"w"}]})", true},
        AcceptanceRow{"fractionForAWholeNumber", schemaOf<GenMomentExplanations>(),
                      R"({"moments":[{"id":1.5,"title":"t","said":"s","why":"w"}]})", false},
        AcceptanceRow{"optionalLastMemberPresent", schemaOf<GenMinutes>(),
                      R"({"title":"t","participants":[],"topics":[{"title":"a","points":[]}],"decisions":[],"notes":"n"})",
                      true},
        AcceptanceRow{"optionalLastMemberAbsent", schemaOf<GenMinutes>(),
                      R"({"title":"t","participants":[],"topics":[],"decisions":[]})", true},
        AcceptanceRow{"nullForAnOptionalMember", schemaOf<GenMinutes>(),
                      R"({"title":"t","participants":[],"topics":[],"decisions":[],"notes":null})", false},
        AcceptanceRow{"chunkNotesWithoutTimeline", schemaOf<GenChunkNotes>(),
                      R"({"topics":[],"decisions":[],"actionItems":[],"followUps":[],"openQuestions":[],)"
                      R"("risks":[],"peopleMentioned":[],"keyPoints":[],"quotes":[]})",
                      false},
        AcceptanceRow{"threeChunkQuotes", schemaOf<GenChunkNotes>(),
                      R"({"topics":[],"decisions":[],"actionItems":[],"followUps":[],"openQuestions":[],)"
                      R"("risks":[],"peopleMentioned":[],"keyPoints":[],"quotes":["a","b","c"],"timeline":[]})",
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GrammarAcceptanceTest, Grammar_AcceptsWhatEachRecordWrites)
{
    const GenFollowUps followUps{{GenFollowUp{QStringLiteral("Send"), QStringLiteral("Friday"), std::nullopt,
                                              GenFollowUpKind::deadline}}};
    EXPECT_TRUE(grammarAccepts(*generationSchema<GenFollowUps>(), generatedContent(followUps).jsonText().constData()));
    const GenChunkNotes notes{{GenTopic{QStringLiteral("Budget"), {QStringLiteral("Cut")}}},
                              {QStringLiteral("Hire")}, {}, {}, {}, {}, {QStringLiteral("Ana")}, {}, {},
                              {GenTimelineEntry{QStringLiteral("12:30"), QStringLiteral("Start"), GenTimelineKind::task}}};
    EXPECT_TRUE(grammarAccepts(*generationSchema<GenChunkNotes>(), generatedContent(notes).jsonText().constData()));
}

} // namespace
