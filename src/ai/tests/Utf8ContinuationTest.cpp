#include "ai/internal/Utf8Continuation.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

struct ContinuationCase {
    const char* name;
    std::string before; // appended first, piece by piece as a model would
    std::string next;   // the candidate piece
    bool accepted;
    bool completeAfter; // whether the text is complete once `next` is appended (when accepted)
};

class Utf8ContinuationTest : public ::testing::TestWithParam<ContinuationCase> {};

TEST_P(Utf8ContinuationTest, Utf8Continuation_Accepts_WellFormedPiecesOnly)
{
    const ContinuationCase& row = GetParam();
    // Given
    Utf8Continuation text;
    for (char byte : row.before) {
        ASSERT_TRUE(text.accepts(std::string(1, byte))) << "the case's own prefix is well formed";
        text.append(std::string(1, byte));
    }
    // When
    const bool accepted = text.accepts(row.next);
    // Then
    EXPECT_EQ(accepted, row.accepted);
    if (accepted) {
        text.append(row.next);
        EXPECT_EQ(text.complete(), row.completeAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, Utf8ContinuationTest,
    ::testing::Values(
        ContinuationCase{"AsciiAfterNothing", "", "{\"a\":", true, true},
        ContinuationCase{"TwoByteLetterWhole", "", "\xC3\xA9", true, true},
        ContinuationCase{"TwoByteLetterInTwoPieces", "\xC3", "\xA9", true, true},
        ContinuationCase{"ThreeByteFirstHalf", "", "\xE2\x82", true, false},
        ContinuationCase{"ThreeByteSecondHalf", "\xE2\x82", "\xAC", true, true},
        ContinuationCase{"FourByteEmoji", "", "\xF0\x9F\x98\x80", true, true},
        ContinuationCase{"StrayContinuationByte", "", "\x80", false, false},
        ContinuationCase{"AsciiInsideACharacter", "\xC3", "a", false, false},
        ContinuationCase{"NewLeadInsideACharacter", "\xE2\x82", "\xC3\xA9", false, false},
        ContinuationCase{"OverlongTwoByteC0", "", "\xC0\xAF", false, false},
        ContinuationCase{"OverlongTwoByteC1", "", "\xC1", false, false},
        ContinuationCase{"OverlongThreeByte", "\xE0", "\x80", false, false},
        ContinuationCase{"SmallestThreeByte", "\xE0", "\xA0\x80", true, true},
        ContinuationCase{"Surrogate", "\xED", "\xA0\x80", false, false},
        ContinuationCase{"LastBeforeSurrogates", "\xED", "\x9F\xBF", true, true},
        ContinuationCase{"OverlongFourByte", "\xF0", "\x8F", false, false},
        ContinuationCase{"PastLastCodePoint", "\xF4", "\x90\x80\x80", false, false},
        ContinuationCase{"LastCodePoint", "\xF4", "\x8F\xBF\xBF", true, true},
        ContinuationCase{"LeadF5", "", "\xF5\x80\x80\x80", false, false},
        ContinuationCase{"LeadFF", "", "\xFF", false, false},
        ContinuationCase{"EmptyPieceMidCharacter", "\xE2", "", true, false}),
    [](const ::testing::TestParamInfo<ContinuationCase>& info) { return std::string(info.param.name); });

TEST(Utf8ContinuationResetTest, Utf8Continuation_Reset_ForgetsAHalfWrittenCharacter)
{
    // Given
    Utf8Continuation text;
    text.append("\xE2\x82");
    ASSERT_FALSE(text.complete());
    // When
    text.reset();
    // Then
    EXPECT_TRUE(text.complete());
    EXPECT_FALSE(text.accepts("\xAC"));
}

} // namespace
} // namespace tessaro
