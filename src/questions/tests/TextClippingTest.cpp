#include "questions/TextClipping.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

constexpr qsizetype unlimited = std::numeric_limits<qsizetype>::max();

// "e" followed by a combining acute accent: one character of two code units.
const QString combiningE = u"e\u0301"_s;
// A waving hand with a skin-tone modifier: one character of four code units.
const QString toneHand = u"\U0001F44B\U0001F3FD"_s;
// A family joined by zero-width joiners: one character.
const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;

struct ClipRow {
    const char* name;
    QString text;
    qsizetype limit;
    QString expected;
};

std::ostream& operator<<(std::ostream& out, const ClipRow& row) { return out << row.name; }

class CollapsedAndClippedTest : public ::testing::TestWithParam<ClipRow> {};

TEST_P(CollapsedAndClippedTest, CollapsesAndClips)
{
    EXPECT_EQ(collapsedAndClipped(GetParam().text, GetParam().limit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollapsedAndClippedTest,
    ::testing::Values(
        ClipRow{"emptyLinesVanish", u"a\n\nb"_s, 10, u"a b"_s},
        ClipRow{"longerIsClipped", u"abcdefghij"_s, 5, u"abcd…"_s},
        ClipRow{"exactlyTheLimitStays", u"abcde"_s, 5, u"abcde"_s},
        ClipRow{"limitOneIsEllipsis", u"ab"_s, 1, u"…"_s},
        ClipRow{"limitZeroIsEllipsis", u"ab"_s, 0, u"…"_s},
        ClipRow{"emptyStaysEmpty", QString(), 0, QString()},
        ClipRow{"crLfIsOneBreak", u"a\r\nb"_s, 10, u"a b"_s},
        ClipRow{"everyBreakKind", u"a\u000Bb\u000Cc\rd\u0085e\u2028f\u2029g"_s, unlimited, u"a b c d e f g"_s},
        ClipRow{"spacesAndTabsTrimmedAtEnds", u" \t a b \t\n"_s, unlimited, u"a b"_s},
        ClipRow{"innerSpacesKept", u"a  b"_s, unlimited, u"a  b"_s},
        ClipRow{"spacesAroundBreakKept", u"a \n b"_s, unlimited, u"a   b"_s},
        ClipRow{"clippedAfterCollapsing", u"ab\ncd\nef"_s, 4, u"ab …"_s},
        ClipRow{"combiningAccentCountsOnce", u"caf"_s + combiningE + u"s"_s, 5, u"caf"_s + combiningE + u"s"_s},
        ClipRow{"combiningAccentNeverCut", u"caf"_s + combiningE + u"s!"_s, 5, u"caf"_s + combiningE + u"…"_s},
        ClipRow{"emojiWithModifierCountsOnce", toneHand + toneHand + toneHand, 3, toneHand + toneHand + toneHand},
        ClipRow{"emojiWithModifierNeverCut", toneHand + toneHand + toneHand + u"x"_s, 3, toneHand + toneHand + u"…"_s},
        ClipRow{"joinedFamilyCountsOnce", family + u"ab"_s, 2, family + u"…"_s}));

class ClippedAtWordTest : public ::testing::TestWithParam<ClipRow> {};

TEST_P(ClippedAtWordTest, ClipsAtAWord)
{
    EXPECT_EQ(clippedAtWord(GetParam().text, GetParam().limit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClippedAtWordTest,
    ::testing::Values(
        ClipRow{"cutAfterWordAndComma", u"The budget was approved, pending review"_s, 30, u"The budget was approved…"_s},
        ClipRow{"shortTextUnchanged", u"  Hola, ¿qué tal?  "_s, 30, u"  Hola, ¿qué tal?  "_s},
        ClipRow{"singleLongWord", u"Supercalifragilistic"_s, 6, u"Super…"_s},
        ClipRow{"singleLongWordLosesPunctuation", u"abc.defghij"_s, 5, u"abc…"_s},
        ClipRow{"limitOneFirstCharacterNoEllipsis", u"Hello"_s, 1, u"H"_s},
        ClipRow{"limitOneKeepsWholeCluster", toneHand + u"ab"_s, 1, toneHand},
        ClipRow{"limitZeroIsEmpty", u"Hello"_s, 0, QString()},
        ClipRow{"negativeLimitIsEmpty", u"Hello"_s, -3, QString()},
        ClipRow{"leadingPunctuationTrimmed", u"¿Cuándo se aprobó el presupuesto anual?"_s, 20, u"Cuándo se aprobó…"_s},
        ClipRow{"trailingFullStopBeforeCut", u"Done. Then more words"_s, 8, u"Done…"_s},
        ClipRow{"tabIsWhitespace", u"one\ttwo three"_s, 8, u"one…"_s},
        ClipRow{"lineBreakIsWhitespace", u"one\ntwo three"_s, 8, u"one…"_s},
        ClipRow{"combiningAccentNeverCut", u"ab"_s + combiningE + combiningE + u"cd"_s, 4, u"ab"_s + combiningE + u"…"_s},
        ClipRow{"cutBeforeEmojiAfterSpace", u"hi "_s + toneHand + toneHand + u" there"_s, 6, u"hi…"_s},
        ClipRow{"emojiNeverCut", toneHand + toneHand + toneHand + toneHand + u" x"_s, 4, toneHand + toneHand + toneHand + u"…"_s},
        ClipRow{"emojiAtCutEdgeKeptWhole", toneHand + toneHand + toneHand, 2, toneHand + u"…"_s}));

} // namespace
} // namespace tessaro
