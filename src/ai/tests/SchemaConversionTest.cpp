#include "ai/GuidedRecords.h"
#include "ai/SchemaConversion.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

QStringList ruleLines(const QString& grammar)
{
    return grammar.split(u'\n', Qt::SkipEmptyParts);
}

TEST(SchemaConversionTest, Grammar_SummaryKeepsOrderAndCounts)
{
    // Given / When
    const QString grammar = gbnfGrammar(*generationSchema<GenSummary>());

    // Then
    const QStringList rules = ruleLines(grammar);
    EXPECT_EQ(rules.first(), u"root ::= GenSummary"_s);
    EXPECT_TRUE(rules.contains(u"GenSummary ::= \"{\" ws \"\\\"tldr\\\"\" ws \":\" ws text ws \",\" ws "
                               u"\"\\\"bullets\\\"\" ws \":\" ws GenSummary-bullets ws \"}\""_s))
        << qPrintable(grammar);
    EXPECT_TRUE(rules.contains(u"GenSummary-bullets ::= \"[\" ws text (ws \",\" ws text){2,7} ws \"]\""_s))
        << qPrintable(grammar);
}

TEST(SchemaConversionTest, Grammar_OptionalMembersMayBeLeftOutAndEnumsAreClosed)
{
    const QString grammar = gbnfGrammar(*generationSchema<GenActionItems>());
    const QStringList rules = ruleLines(grammar);
    EXPECT_TRUE(rules.contains(u"GenActionItem ::= \"{\" ws \"\\\"text\\\"\" ws \":\" ws text ws "
                               u"(\",\" ws \"\\\"assignee\\\"\" ws \":\" ws text ws)? "
                               u"(\",\" ws \"\\\"dueDate\\\"\" ws \":\" ws text ws)? "
                               u"\",\" ws \"\\\"priority\\\"\" ws \":\" ws GenPriority ws \"}\""_s))
        << qPrintable(grammar);
    EXPECT_TRUE(rules.contains(u"GenPriority ::= \"\\\"low\\\"\" | \"\\\"medium\\\"\" | \"\\\"high\\\"\""_s));
    // No count guide: any number of items, none included.
    EXPECT_TRUE(rules.contains(u"GenActionItems-items ::= \"[\" ws (GenActionItem (ws \",\" ws GenActionItem)*)? ws \"]\""_s))
        << qPrintable(grammar);
}

TEST(SchemaConversionTest, Grammar_MaximumOnlyAndSharedElementTypes)
{
    const QString grammar = gbnfGrammar(*generationSchema<GenChunkNotes>());
    const QStringList rules = ruleLines(grammar);
    EXPECT_TRUE(rules.contains(u"GenChunkNotes-quotes ::= \"[\" ws (text (ws \",\" ws text){0,1})? ws \"]\""_s));
    EXPECT_TRUE(rules.contains(u"GenTopic-points ::= \"[\" ws (text (ws \",\" ws text){0,4})? ws \"]\""_s));
    EXPECT_EQ(rules.filter(QRegularExpression(u"^GenTopic ::="_s)).size(), 1);
    EXPECT_TRUE(rules.contains(u"GenTimelineEntry-time ::= \"\\\"\" [0-9] {1,2} \":\" [0-9] {2} ( \":\" [0-9] {2} ) ? "
                               u"\"\\\"\""_s))
        << qPrintable(grammar);
}

TEST(SchemaConversionTest, Grammar_TextsAreBoundedAndHaveNoUnicodeEscapes)
{
    const QString grammar = gbnfGrammar(*generationSchema<GenTitle>(), TextBound{40});
    EXPECT_TRUE(grammar.contains(u"text ::= \"\\\"\" char{0,40} \"\\\"\""_s)) << qPrintable(grammar);
    EXPECT_TRUE(grammar.contains(u"char ::= [^\"\\\\\\x00-\\x1F] | \"\\\\\" [\"\\\\/bfnrt]"_s)) << qPrintable(grammar);
    EXPECT_FALSE(grammar.contains(u"\\u"_s));
    EXPECT_TRUE(grammar.contains(u"integer ::="_s));
}

TEST(SchemaConversionTest, JsonSchema_DescribesEachPropertyWithItsGuide)
{
    // Given / When
    const GeneratedContent schema = jsonSchema(*generationSchema<GenMinutes>(), TextBound{300});

    // Then
    EXPECT_EQ(*schema.property(u"type")->textValue(), u"object"_s);
    EXPECT_EQ(*schema.property(u"additionalProperties")->booleanValue(), false);
    const auto& required = *schema.property(u"required")->elements();
    QStringList requiredNames;
    for (const auto& name : required)
        requiredNames.append(*name.textValue());
    EXPECT_EQ(requiredNames, (QStringList{u"title"_s, u"participants"_s, u"topics"_s, u"decisions"_s}));
    const auto& properties = *schema.property(u"properties")->properties();
    ASSERT_EQ(properties.size(), 5u);
    EXPECT_EQ(properties[4].first, u"notes"_s);
    const GeneratedContent& topics = properties[2].second;
    EXPECT_EQ(*topics.property(u"maxItems")->integerValue(), 8);
    EXPECT_EQ(*topics.property(u"description")->textValue(), u"Topics discussed, in order."_s);
    EXPECT_EQ(*topics.property(u"items")->property(u"properties")->property(u"points")->property(u"maxItems")
                   ->integerValue(),
              5);
    EXPECT_EQ(*properties[0].second.property(u"maxLength")->integerValue(), 300);
}

TEST(SchemaConversionTest, JsonSchema_PatternIsAnchoredAndEnumsListed)
{
    const GeneratedContent schema = jsonSchema(*generationSchema<GenTimelineEntry>());
    const auto* time = schema.property(u"properties")->property(u"time");
    EXPECT_EQ(*time->property(u"pattern")->textValue(), u"^\\d{1,2}:\\d{2}(:\\d{2})?$"_s);
    const auto* kind = schema.property(u"properties")->property(u"kind");
    EXPECT_EQ(kind->property(u"enum")->elements()->size(), 5u);
}

TEST(SchemaConversionTest, PromptText_CarriesEveryFieldGuide)
{
    const auto schema = generationSchema<GenChunkNotes>();
    const QString prompt = schemaPromptText(*schema);
    for (const auto& property : schema->properties)
        EXPECT_TRUE(prompt.contains(property.description)) << qPrintable(property.name);
    EXPECT_TRUE(prompt.contains(u"\n\"points\": list of text, at most 5. Key points discussed within this topic.\n"_s))
        << qPrintable(prompt);
    EXPECT_TRUE(prompt.contains(u"\n\"time\": text, matching \\d{1,2}:\\d{2}(:\\d{2})?. Time where"_s)) << qPrintable(prompt);
    EXPECT_TRUE(prompt.contains(u"\n\"kind\": one of \"topic\", \"decision\", \"task\", \"followUp\", \"question\". "_s));
    EXPECT_EQ(prompt.count(u"Each GenTopic is a JSON object"_s), 1);
}

TEST(SchemaConversionTest, PromptText_MarksOptionalMembers)
{
    const QString prompt = schemaPromptText(*generationSchema<GenMinutes>());
    EXPECT_TRUE(prompt.startsWith(u"Answer with one JSON object with these members, in this order:\n"
                                  u"\"title\": text. Formal title for the minutes.\n"_s))
        << qPrintable(prompt);
    EXPECT_TRUE(prompt.contains(u"\"notes\": text, optional. Only something important"_s));
    EXPECT_TRUE(prompt.contains(u"\"topics\": list of GenTopic, at most 8. Topics discussed, in order.\n"_s));
}

} // namespace
