#include "transcription/internal/WhisperLanguages.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(WhisperLanguagesTest, WhisperLocales_OfferCatalogueVariantsAndBareCodes)
{
    // Given whisper's English, Norwegian, Finnish and Latin
    const QList<SpeechLocale> locales = whisperLocales({u"en"_s, u"no"_s, u"fi"_s, u"la"_s});

    // Then English comes in its nine variants, Norwegian as the catalogue's Bokmål, Finnish by its
    // default identifier and Latin by its bare code
    QStringList identifiers;
    for (const SpeechLocale& locale : locales)
        identifiers.append(locale.identifier());
    EXPECT_EQ(identifiers.size(), 12);
    EXPECT_EQ(identifiers.first(), u"en-AU"_s);
    EXPECT_TRUE(identifiers.contains(u"en-GB"_s));
    EXPECT_EQ(identifiers.mid(9), (QStringList{u"nb-NO"_s, u"fi-FI"_s, u"la"_s}));
}

} // namespace
} // namespace tessaro
