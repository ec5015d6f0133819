#include "transcription/TranscriptionEngine.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(TranscriptionEngineTest, RawValue_RoundTripsExactly)
{
    EXPECT_EQ(rawValue(TranscriptionEngine::speech), u"speech"_s);
    EXPECT_EQ(rawValue(TranscriptionEngine::dictation), u"dictation"_s);
    EXPECT_EQ(transcriptionEngine(u"speech"_s), TranscriptionEngine::speech);
    EXPECT_EQ(transcriptionEngine(u"dictation"_s), TranscriptionEngine::dictation);
    EXPECT_EQ(transcriptionEngine(u"Speech"_s), std::nullopt);
    EXPECT_EQ(transcriptionEngine(u""_s), std::nullopt);
}

TEST(TranscriptionEngineTest, Choose_PrefersSpeechThenDictation)
{
    const auto locales = [](std::initializer_list<const char*> ids) {
        QList<SpeechLocale> list;
        for (const char* id : ids)
            list.append(SpeechLocale::fromIdentifier(QString::fromLatin1(id)));
        return list;
    };
    const SpeechLocale current = SpeechLocale::fromIdentifier(u"en-GB"_s);
    const struct {
        const char* name;
        const char* requested;
        QList<SpeechLocale> speech;
        QList<SpeechLocale> dictation;
        std::optional<TranscriptionEngine> engine;
        const char* locale;
    } cases[] = {
        {"both serve: speech wins", "en-US", locales({"en-US", "es-ES"}), locales({"en-US"}), TranscriptionEngine::speech, "en-US"},
        {"only dictation serves", "en-GB", {}, locales({"en-US"}), TranscriptionEngine::dictation, "en-US"},
        {"speech by language", "es-AR", locales({"es-ES", "es-MX"}), locales({"en-US"}), TranscriptionEngine::speech, "es-ES"},
        {"nobody serves", "de-DE", {}, locales({"en-US"}), std::nullopt, ""},
        {"no language code", "und", locales({"en-US"}), locales({"en-US"}), std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const auto choice = TranscriptionEngineChoice::choose(SpeechLocale::fromIdentifier(QString::fromLatin1(c.requested)),
                                                              current, c.speech, c.dictation);
        ASSERT_EQ(choice.has_value(), c.engine.has_value()) << c.name;
        if (choice) {
            EXPECT_EQ(choice->engine, *c.engine) << c.name;
            EXPECT_EQ(choice->locale.identifier(), QString::fromLatin1(c.locale)) << c.name;
        }
    }
}

TEST(TranscriptionEngineTest, Choice_EqualWhenBothFieldsAre)
{
    const TranscriptionEngineChoice a{TranscriptionEngine::speech, SpeechLocale::fromIdentifier(u"en_US"_s)};
    EXPECT_EQ(a, (TranscriptionEngineChoice{TranscriptionEngine::speech, SpeechLocale::fromIdentifier(u"en-US"_s)}));
    EXPECT_NE(a, (TranscriptionEngineChoice{TranscriptionEngine::dictation, SpeechLocale::fromIdentifier(u"en-US"_s)}));
    EXPECT_NE(a, (TranscriptionEngineChoice{TranscriptionEngine::speech, SpeechLocale::fromIdentifier(u"en-GB"_s)}));
}

} // namespace
} // namespace tessaro
