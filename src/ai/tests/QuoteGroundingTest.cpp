#include "ai/TranscriptGrounding.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const std::vector<TranscriptSegmentDTO> quotedTranscript{
    {u"Buenos días, empezamos."_s, 0, 4, Speaker::me, 0, std::nullopt},
    {u"El presupuesto de marketing baja un diez por ciento."_s, 4, 9, Speaker::remote, 2, u"Lucía"_s},
    {u"Y la campaña de otoño"_s, 9, 12, Speaker::unknown, 0, std::nullopt},
    {u"sale en septiembre, sin excusas."_s, 12, 15, Speaker::unknown, 0, std::nullopt},
    {u"¡Qué buena noticia!"_s, 15, 17, Speaker::remote, 3, u"   "_s},
};

KeyQuoteDTO quote(const QString& text, std::optional<QString> speaker = std::nullopt)
{
    return {text, std::move(speaker)};
}

struct QuoteCase {
    const char* name;
    std::vector<KeyQuoteDTO> quotes;
    std::vector<ValidQuote> expected;
};

class ValidQuotesTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(ValidQuotesTest, ValidQuotes_KeepsQuotesSaidWordForWord)
{
    EXPECT_EQ(TranscriptGrounding::validQuotes(GetParam().quotes, quotedTranscript), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidQuotesTest,
    ::testing::Values(
        QuoteCase{"twoWordsDropped", {quote(u"Buenos días"_s)}, {}},
        QuoteCase{"threeWordsKept", {quote(u"Buenos días, empezamos"_s)},
                  {{u"Buenos días, empezamos"_s, u"You"_s, 0}}},
        QuoteCase{"caseAccentsAndQuotesIgnored", {quote(u"  “el PRESUPUESTO de márketing baja”  "_s)},
                  {{u"el PRESUPUESTO de márketing baja"_s, u"Lucía"_s, 4}}},
        QuoteCase{"changedWordDropped", {quote(u"El presupuesto de ventas baja"_s)}, {}},
        QuoteCase{"addedWordDropped", {quote(u"El presupuesto de marketing ya baja"_s)}, {}},
        QuoteCase{"partialWordDropped", {quote(u"presupuesto de market"_s)}, {}},
        QuoteCase{"repeatKeyDropped",
                  {quote(u"baja un diez por ciento"_s), quote(u"Baja un diez, por ciento."_s)},
                  {{u"baja un diez por ciento"_s, u"Lucía"_s, 4}}},
        QuoteCase{"middleOfSegmentGetsSegmentStart", {quote(u"diez por ciento"_s)}, {{u"diez por ciento"_s, u"Lucía"_s, 4}}},
        QuoteCase{"runsIntoNextSegment", {quote(u"campaña de otoño sale en septiembre"_s)},
                  {{u"campaña de otoño sale en septiembre"_s, std::nullopt, 9}}},
        QuoteCase{"modelSpeakerWins", {quote(u"sale en septiembre"_s, u" Marta\nGómez "_s)},
                  {{u"sale en septiembre"_s, u"Marta Gómez"_s, 12}}},
        QuoteCase{"blankModelSpeakerIsAbsent", {quote(u"Qué buena noticia"_s, u"   "_s)},
                  {{u"Qué buena noticia"_s, u"Speaker 3"_s, 15}}},
        QuoteCase{"leadingTagsRemoved", {quote(u"[00:15] [Lucía] \"¡Qué buena noticia!\""_s)},
                  {{u"¡Qué buena noticia!"_s, u"Speaker 3"_s, 15}}},
        QuoteCase{"innerMarksKept", {quote(u"*Qué buena noticia*"_s)}, {{u"*Qué buena noticia*"_s, u"Speaker 3"_s, 15}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuoteGrounding_ValidQuotes, QuoteNotFoundIsCheckedAgainAndDroppedAgain)
{
    // Given a quote that was never said, written twice, and then one that was
    const std::vector<KeyQuoteDTO> quotes{quote(u"Nunca dijimos esto"_s), quote(u"nunca dijimos esto"_s),
                                          quote(u"Buenos días, empezamos"_s)};

    // Then only the said one stays
    const auto kept = TranscriptGrounding::validQuotes(quotes, quotedTranscript);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].text, u"Buenos días, empezamos"_s);
}

TEST(QuoteGrounding_ValidQuotes, StopsAtFiveAcceptedQuotes)
{
    // Given seven quotes that were all said
    std::vector<TranscriptSegmentDTO> segments;
    std::vector<KeyQuoteDTO> quotes;
    for (int i = 0; i < 7; ++i) {
        const QString sentence = u"Frase número %1 dicha aquí"_s.arg(i);
        segments.push_back({sentence, i * 10.0, i * 10.0 + 5, Speaker::me, 0, std::nullopt});
        quotes.push_back(quote(sentence));
    }

    // Then the first five stay, in the model's order
    const auto kept = TranscriptGrounding::validQuotes(quotes, segments);
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept.back().offsetSeconds, 40);
}

TEST(QuoteGrounding_ValidQuotes, NoSegmentsAcceptNoQuote)
{
    EXPECT_TRUE(TranscriptGrounding::validQuotes({quote(u"Buenos días, empezamos"_s)}, {}).empty());
}

TEST(QuoteGrounding_ValidQuotes, SegmentsWithoutWordsAreSkippedInTheIndex)
{
    // Given a segment of punctuation between two said sentences
    const std::vector<TranscriptSegmentDTO> segments{{u"Primera parte dicha"_s, 0, 2, Speaker::me, 0, std::nullopt},
                                                     {u"…"_s, 2, 3, Speaker::me, 0, std::nullopt},
                                                     {u"Segunda parte dicha"_s, 3, 5, Speaker::remote, 0, std::nullopt}};

    // Then a quote of the third segment gets the third segment's time and speaker
    const auto kept = TranscriptGrounding::validQuotes({quote(u"Segunda parte dicha"_s)}, segments);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], (ValidQuote{u"Segunda parte dicha"_s, u"Others"_s, 3}));
}

} // namespace
} // namespace tessaro
