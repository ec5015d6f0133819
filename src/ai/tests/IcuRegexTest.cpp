#include "ai/internal/GroundingPatterns.h"
#include "platform/IcuRegex.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(IcuRegex_Compile, EveryFixedPatternCompiles)
{
    for (const GroundingPatterns::Source& source : GroundingPatterns::sources()) {
        const auto compiled = IcuRegex::compile(source.pattern, source.matching);
        EXPECT_TRUE(compiled.has_value()) << source.name.toStdString() << ": "
                                          << (compiled ? std::string() : compiled.error().toStdString());
    }
    EXPECT_EQ(GroundingPatterns::generalAudienceQuestions().size(), 17u);
    EXPECT_EQ(GroundingPatterns::presentationAudienceQuestions().size(), 7u);
}

TEST(IcuRegex_Compile, BrokenPatternReportsWhy)
{
    const auto compiled = IcuRegex::compile(u"(unclosed"_s);
    ASSERT_FALSE(compiled.has_value());
    EXPECT_TRUE(compiled.error().startsWith(u"U_REGEX_"_s)) << compiled.error().toStdString();
}

TEST(IcuRegex_Find, PositionsAndGroupsInUtf16Units)
{
    // Given a text with a character outside the basic plane before the match
    const IcuRegex regex = IcuRegex::fixed(uR"((\p{L}+)-(\d+)?)"_s);
    const QString text = u"😀 Año-"_s;

    // Then the match's positions count UTF-16 units and a group that took no part is empty
    const auto match = regex.find(text);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->start, 3);
    EXPECT_EQ(match->end, 7);
    EXPECT_EQ(match->captured(1), u"Año"_s);
    EXPECT_EQ(match->captured(2), QString());
    EXPECT_EQ(match->captured(9), QString());
}

TEST(IcuRegex_Find, CaseInsensitiveMatching)
{
    const auto regex = IcuRegex::compile(u"reunión"_s, IcuRegex::Case::insensitive);
    ASSERT_TRUE(regex);
    EXPECT_TRUE(regex->containsMatch(u"La REUNIÓN de hoy"_s));
    EXPECT_FALSE(IcuRegex::fixed(u"reunión"_s).containsMatch(u"La REUNIÓN de hoy"_s));
}

TEST(IcuRegex_MatchAtStart, OnlyAtTheStart)
{
    const IcuRegex regex = IcuRegex::fixed(uR"(\d+)"_s);
    EXPECT_EQ(regex.matchAtStart(u"12 y 34"_s)->captured(), u"12"_s);
    EXPECT_FALSE(regex.matchAtStart(u"y 34"_s));
}

TEST(IcuRegex_FindAll, EveryMatchEvenEmptyOnes)
{
    const IcuRegex sentence = GroundingPatterns::sentence();
    QStringList sentences;
    for (const RegexMatch& match : sentence.findAll(u"Uno. ¿Dos? Tres"_s))
        sentences << match.captured();
    EXPECT_EQ(sentences, (QStringList{u"Uno."_s, u"¿Dos?"_s, u"Tres"_s}));
    EXPECT_EQ(IcuRegex::fixed(u"x*"_s).findAll(u"ab"_s).size(), 3u);
}

TEST(IcuRegex_ReplacedAll, ReplacementIsLiteral)
{
    const IcuRegex regex = IcuRegex::fixed(uR"(\d)"_s);
    EXPECT_EQ(regex.replacedAll(u"a1b2"_s, u"$0\\"_s), u"a$0\\b$0\\"_s);
    EXPECT_EQ(regex.replacedAll(u"sin cifras"_s, u"#"_s), u"sin cifras"_s);
    EXPECT_EQ(regex.replacedAll(u"12"_s, QString()), QString());
}

} // namespace
} // namespace tessaro
