#include "processing/redaction/internal/ContactDetector.h"
#include "processing/redaction/internal/HealthVocabulary.h"
#include "processing/redaction/internal/SensitivePatterns.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(SensitivePatterns_Compile, EveryPatternCompiles)
{
    const std::vector<SensitivePatterns::Source> sources = SensitivePatterns::sources();
    ASSERT_EQ(sources.size(), 24u);
    for (const SensitivePatterns::Source& source : sources) {
        const auto compiled = IcuRegex::compile(source.pattern, source.matching);
        EXPECT_TRUE(compiled.has_value()) << source.name.toStdString() << ": "
                                          << (compiled ? std::string() : compiled.error().toStdString());
    }
    const auto email = IcuRegex::compile(ContactDetector::emailPattern(), IcuRegex::Case::insensitive);
    EXPECT_TRUE(email.has_value()) << (email ? std::string() : email.error().toStdString());
}

TEST(SensitivePatterns_Compile, EveryFieldIsFilled)
{
    const SensitivePatterns patterns = SensitivePatterns::compile();
    for (const auto* field :
         {&patterns.cuit, &patterns.dniDotted, &patterns.dniPlain, &patterns.spanishDNI, &patterns.spanishNIE,
          &patterns.cpfFormatted, &patterns.cpfPlain, &patterns.ssnFormatted, &patterns.ssnPlain, &patterns.rfc,
          &patterns.curp, &patterns.card, &patterns.cbu, &patterns.iban, &patterns.idContext, &patterns.cpfContext,
          &patterns.ssnContext, &patterns.phoneContext, &patterns.sentenceBreak, &patterns.currencyBefore,
          &patterns.currencyAfter, &patterns.dateLike, &patterns.healthWords, &patterns.healthAcronyms})
        EXPECT_TRUE(field->has_value());
}

TEST(HealthVocabulary_Pattern, ListsAndOrder)
{
    EXPECT_EQ(HealthVocabulary::words().size(), 134);
    EXPECT_EQ(HealthVocabulary::acronyms().size(), 10);
    EXPECT_EQ(HealthVocabulary::withoutDiacritics(u"depresión cáncer"_s), u"depresion cancer"_s);

    // Longest first, equal lengths ascending, folded forms added once, spaces as white-space runs.
    EXPECT_EQ(HealthVocabulary::pattern({u"asma"_s, u"cáncer de"_s, u"ab"_s, u"aa"_s, u"asma"_s}, true),
              u"(?<![\\p{L}\\p{N}])(?:cancer\\s+de|cáncer\\s+de|asma|aa|ab)(?:e?s)?(?![\\p{L}\\p{N}])"_s);
    EXPECT_EQ(HealthVocabulary::pattern({u"doctor's note"_s}, false),
              u"(?<![\\p{L}\\p{N}])(?:doctor\\'s\\s+note)(?![\\p{L}\\p{N}])"_s);
}

TEST(SensitivePatterns_Guards, MoneyAndContextWindows)
{
    const SensitivePatterns patterns = SensitivePatterns::compile();
    const QString text = u"US$ 30.567.890"_s;
    EXPECT_TRUE(patterns.isMoney(text, 4, 10));
    EXPECT_TRUE(patterns.isMoney(u"30.567.890 millones"_s, 0, 10));
    EXPECT_FALSE(patterns.isMoney(u"DNI 30.567.890"_s, 4, 10));
    EXPECT_TRUE(patterns.hasContext(u"mi documento es 30567890"_s, 16, patterns.idContext));
    EXPECT_FALSE(patterns.hasContext(u"documento! 30567890"_s, 11, patterns.idContext));
    EXPECT_FALSE(patterns.hasContext(u"mi documento es 30567890"_s, 16, std::nullopt));
}

} // namespace
} // namespace tessaro
