#include "transcription/LanguageCapabilities.h"
#include "transcription/LanguageModelAnswers.h"
#include "transcription/internal/LinuxLanguageSources.h"
#include "transcription/tests/doubles/ScriptedLanguageSources.h"

#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Tier = LanguageCatalog::Tier;

using ScriptedSources = testing::ScriptedLanguageSources;

QStringList identifiers(const QList<SpeechLocale>& locales)
{
    QStringList result;
    for (const SpeechLocale& locale : locales)
        result.append(locale.identifier());
    return result;
}

TEST(LanguageCapabilitiesTest, SupportedTranscriptionLocales_NormalisesDictationAndCachesWhenBothAnswer)
{
    // Given a speech list and a dictation list holding unlisted and unknown languages
    ScriptedSources answers;
    answers.speech = {u"en-US"_s, u"ar-SA"_s};
    answers.dictation = {u"ar-SA"_s, u"en-GB"_s, u"und"_s, u"xx-YY"_s, u"es-MX"_s};
    LanguageCapabilities capabilities(answers.sources());

    // When asked twice
    const auto first = capabilities.supportedTranscriptionLocales();
    answers.speech = {u"fr-FR"_s};
    const auto second = capabilities.supportedTranscriptionLocales();

    // Then the dictation list keeps only selectable languages, and the first answer stays
    EXPECT_EQ(identifiers(first.speech), (QStringList{u"en-US"_s, u"ar-SA"_s}));
    EXPECT_EQ(identifiers(first.dictation), (QStringList{u"en-GB"_s, u"es-MX"_s}));
    EXPECT_EQ(second, first);
    EXPECT_EQ(answers.speechAsked, 1);
}

TEST(LanguageCapabilitiesTest, Snapshot_CachesOnlyAfterNonEmptyAnswers)
{
    // Given no speech locales yet (no speech model installed)
    ScriptedSources answers;
    answers.dictation = {u"en-US"_s};
    answers.translation = {u"de"_s};
    LanguageCapabilities capabilities(answers.sources());

    // When asked twice: nothing is cached, both are asked again
    capabilities.snapshot();
    capabilities.snapshot();
    EXPECT_EQ(answers.speechAsked, 2);
    EXPECT_EQ(answers.translationAsked, 2);

    // When the speech list appears but the dictation list empties: translation is cached, the lists are not
    answers.speech = {u"es-ES"_s};
    answers.dictation = {};
    capabilities.snapshot();
    const auto snapshot = capabilities.snapshot();
    EXPECT_EQ(answers.speechAsked, 4);
    EXPECT_EQ(answers.translationAsked, 3);
    EXPECT_EQ(snapshot.translation, QSet<QString>{u"de"_s});
}

TEST(LanguageCapabilitiesTest, Tiers_CombineEngineModelAndTranslation)
{
    ScriptedSources answers;
    answers.speech = {u"en-US"_s, u"fr-FR"_s, u"yue-CN"_s, u"hi-IN"_s, u"ar-SA"_s};
    answers.dictation = {u"en-US"_s, u"pt-BR"_s};
    answers.translation = {u"de"_s, u"ar"_s};
    answers.modelLocales = {u"en-US"_s, u"yue-CN"_s, u"hi-IN"_s, u"ar-SA"_s};
    LanguageCapabilities capabilities(answers.sources());

    const QHash<QString, Tier> tiers = capabilities.tiers(
        {u"en-US"_s, u"en-GB"_s, u"fr-FR"_s, u"yue-CN"_s, u"hi-IN"_s, u"ar-SA"_s, u"pt-BR"_s, u"de-DE"_s, u"und"_s,
         u"en-US"_s});
    const QHash<QString, Tier> expected{
        {u"en-US"_s, Tier::complete},            // engine, model and minutes language
        {u"en-GB"_s, Tier::transcriptionOnly},   // served as en-US, but the model was asked about en-GB
        {u"fr-FR"_s, Tier::transcriptionOnly},   // the model does not write it
        {u"yue-CN"_s, Tier::transcriptionOnly},  // no minutes code
        {u"hi-IN"_s, Tier::transcriptionOnly},
        {u"ar-SA"_s, Tier::transcriptionOnly},   // unlisted: speech engine only
        {u"pt-BR"_s, Tier::transcriptionOnly},   // dictation engine
        {u"de-DE"_s, Tier::translationOnly},
        {u"und"_s, Tier::unsupported},
    };
    EXPECT_EQ(tiers, expected);
}

TEST(LanguageCapabilitiesTest, Tiers_ModelUnavailable_NeverAsksTheModel)
{
    ScriptedSources answers;
    answers.speech = {u"en-US"_s, u"es-ES"_s};
    answers.dictation = {u"en-US"_s};
    answers.modelAvailable = false;
    answers.modelLocales = {u"en-US"_s, u"es-ES"_s};
    LanguageCapabilities capabilities(answers.sources());

    const auto tiers = capabilities.tiers({u"en-US"_s, u"es-ES"_s});
    EXPECT_EQ(tiers.value(u"en-US"_s), Tier::transcriptionOnly);
    EXPECT_EQ(tiers.value(u"es-ES"_s), Tier::transcriptionOnly);
    EXPECT_EQ(answers.modelAsked, 0);
    EXPECT_TRUE(capabilities.tiers({}).isEmpty());
}

TEST(LanguageCapabilitiesTest, ModelSupports_AsksOncePerIdentifier)
{
    ScriptedSources answers;
    answers.modelLocales = {u"en-US"_s};
    LanguageCapabilities capabilities(answers.sources());
    EXPECT_TRUE(capabilities.modelSupports(SpeechLocale::fromIdentifier(u"en_US"_s)));
    EXPECT_TRUE(capabilities.modelSupports(SpeechLocale::fromIdentifier(u"en-US"_s)));
    EXPECT_FALSE(capabilities.modelSupports(SpeechLocale::fromIdentifier(u"en-GB"_s)));
    EXPECT_EQ(answers.modelAsked, 2);
}

TEST(LanguageCapabilitiesTest, ForgetTranscriptionLocales_AsksAgain)
{
    // Given cached lists, after a speech model is installed
    ScriptedSources answers;
    answers.speech = {u"es-ES"_s};
    answers.dictation = {u"en-US"_s};
    LanguageCapabilities capabilities(answers.sources());
    capabilities.snapshot();

    // When the last model is removed and the lists are forgotten
    answers.speech = {};
    capabilities.forgetTranscriptionLocales();

    // Then the next answer no longer offers the speech engine
    EXPECT_TRUE(capabilities.supportedTranscriptionLocales().speech.isEmpty());
    EXPECT_EQ(answers.speechAsked, 2);
}

TEST(LanguageCapabilitiesTest, ForgetLanguageModel_AsksTheModelAgain)
{
    // Given a model that wrote French, asked once
    ScriptedSources answers;
    answers.modelLocales = {u"fr-FR"_s};
    LanguageCapabilities capabilities(answers.sources());
    const SpeechLocale french = SpeechLocale::fromIdentifier(u"fr-FR"_s);
    ASSERT_TRUE(capabilities.modelSupports(french));

    // When another model that does not write it is chosen, and the model's answers are forgotten
    answers.modelLocales = {};
    capabilities.forgetLanguageModel();

    // Then the model is asked again
    EXPECT_FALSE(capabilities.modelSupports(french));
    EXPECT_EQ(answers.modelAsked, 2);
}

TEST(LanguageCapabilitiesTest, LinuxSources_AnswerWithTheLanguageModelsAnswers)
{
    // Given no answers handed over: no model
    setLanguageModelAnswers({});
    LanguageCapabilities::Sources sources = linuxLanguageSources();
    const SpeechLocale french = SpeechLocale::fromIdentifier(u"fr-FR"_s);
    EXPECT_FALSE(sources.modelAvailability());
    EXPECT_FALSE(sources.modelSupportsLocale(french));

    // When the model's module hands over its answers, the same sources give them
    setLanguageModelAnswers({[] { return true; },
                             [](const SpeechLocale& locale) { return locale.identifier().startsWith(u"fr"_s); }});
    EXPECT_TRUE(sources.modelAvailability());
    EXPECT_TRUE(sources.modelSupportsLocale(french));
    EXPECT_FALSE(sources.modelSupportsLocale(SpeechLocale::fromIdentifier(u"nb-NO"_s)));
    setLanguageModelAnswers({});
}

TEST(LanguageCapabilitiesTest, ConcurrentCallers_AllSeeOneCachedAnswer)
{
    ScriptedSources answers;
    answers.speech = {u"es-ES"_s, u"en-US"_s};
    answers.dictation = {u"en-US"_s};
    LanguageCapabilities capabilities(answers.sources());

    QList<QFuture<QHash<QString, Tier>>> calls;
    for (int i = 0; i < 8; ++i)
        calls.append(QtConcurrent::run([&capabilities] { return capabilities.tiers({u"es-ES"_s, u"en-GB"_s}); }));
    for (auto& call : calls)
        EXPECT_EQ(call.result().value(u"en-GB"_s), Tier::transcriptionOnly);
    const int asked = answers.speechAsked;
    capabilities.supportedTranscriptionLocales();
    EXPECT_EQ(answers.speechAsked, asked);
}

TEST(LanguageCapabilitiesTest, MergedLocales_SpeechThenNewDictation)
{
    const auto merged = LanguageCapabilities::mergedLocales(speechLocales({u"en-US"_s, u"es-ES"_s}),
                                                            speechLocales({u"es-ES"_s, u"es-MX"_s, u"es-MX"_s}));
    EXPECT_EQ(identifiers(merged), (QStringList{u"en-US"_s, u"es-ES"_s, u"es-MX"_s, u"es-MX"_s}));
}

} // namespace
} // namespace tessaro
