#include "processing/redaction/internal/WordClasses.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct WordCase {
    QString word;
    WordClass wordClass;
};

void PrintTo(const WordCase& row, std::ostream* out)
{
    *out << row.word.toStdString();
}

class WordClasses_Words : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordClasses_Words, ClassOfEachWord)
{
    EXPECT_EQ(WordClasses::classOf(GetParam().word), GetParam().wordClass);
}

INSTANTIATE_TEST_SUITE_P(
    SpanishEnglishPortuguese, WordClasses_Words,
    ::testing::Values(WordCase{u"mama"_s, WordClass::content}, WordCase{u"pulmón"_s, WordClass::content},
                    WordCase{u"lung"_s, WordClass::content}, WordCase{u"Brain"_s, WordClass::content},
                    WordCase{u"12"_s, WordClass::number}, WordCase{u"1.5"_s, WordClass::number},
                    WordCase{u"tres"_s, WordClass::number}, WordCase{u"Three"_s, WordClass::number},
                    WordCase{u"três"_s, WordClass::number}, WordCase{u"de"_s, WordClass::preposition},
                    WordCase{u"Según"_s, WordClass::preposition}, WordCase{u"segun"_s, WordClass::preposition},
                    WordCase{u"of"_s, WordClass::preposition}, WordCase{u"com"_s, WordClass::preposition},
                    WordCase{u"y"_s, WordClass::function}, WordCase{u"and"_s, WordClass::function},
                    WordCase{u"não"_s, WordClass::function}, WordCase{u"está"_s, WordClass::function},
                    WordCase{u","_s, WordClass::punctuation}, WordCase{u"..."_s, WordClass::punctuation}));

TEST(WordClasses_Tokens, WordsInsideTheRangeWithoutWhiteSpace)
{
    const QString text = u"cáncer de mama, dijo ayer"_s;
    const std::vector<WordToken> tokens = WordClasses::tokens(text, 6, 20);
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(text.mid(tokens[0].start, tokens[0].end - tokens[0].start), u"de"_s);
    EXPECT_EQ(tokens[0].wordClass, WordClass::preposition);
    EXPECT_EQ(text.mid(tokens[1].start, tokens[1].end - tokens[1].start), u"mama"_s);
    EXPECT_EQ(tokens[2].wordClass, WordClass::punctuation);
    EXPECT_EQ(text.mid(tokens[3].start, tokens[3].end - tokens[3].start), u"dijo"_s);
}

} // namespace
} // namespace tessaro
