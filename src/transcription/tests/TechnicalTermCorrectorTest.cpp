#include "transcription/TechnicalTermCorrector.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// A transcript naming three distinct anchor terms.
const QString threeAnchors = u"Hoy hablamos de Swift, de Xcode y de la WWDC."_s;
/// A transcript naming five distinct anchor terms.
const QString fiveAnchors = u"Swift, SwiftUI, Xcode, iOS y macOS en la keynote."_s;

struct RuleCase {
    const char* name;
    QString transcript;
    QString text;
    QString corrected;
};

class CorrectorRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CorrectorRuleTest, Apply_CorrectsWithTheRulesInForce)
{
    const TechnicalTermCorrector corrector(GetParam().transcript, {});
    EXPECT_EQ(corrector.apply(GetParam().text), GetParam().corrected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectorRuleTest,
    ::testing::Values(
        RuleCase{"alwaysOnRule", QString(), u"Usamos antropic y open ai."_s, u"Usamos Anthropic y OpenAI."_s},
        RuleCase{"foundationModels", QString(), u"el framework fondation models"_s, u"el framework Foundation Models"_s},
        RuleCase{"misheardFramework", QString(), u"un nuevo FRAYWORK"_s, u"un nuevo framework"_s},
        RuleCase{"liquidGlass", QString(), u"el diseño linquid class"_s, u"el diseño Liquid Glass"_s},
        RuleCase{"machineLearning", QString(), u"machine ling models"_s, u"machine learning models"_s},
        RuleCase{"coreMlNeedsAnchors", u"Swift y Xcode"_s, u"core lloy"_s, u"core lloy"_s},
        RuleCase{"coreMlWithAnchors", threeAnchors, u"con core lloy y coredial"_s, u"con Core ML y Core ML"_s},
        RuleCase{"caseSensitiveRowMatches", threeAnchors, u"MLS y WDC"_s, u"MLX y WWDC"_s},
        RuleCase{"caseSensitiveRowSkipsLowerCase", threeAnchors, u"mls y wdc"_s, u"mls y wdc"_s},
        RuleCase{"privateCloud", threeAnchors, u"Private Cloud comput"_s, u"Private Cloud Compute"_s},
        RuleCase{"expoNeedsFive", threeAnchors, u"abre expo"_s, u"abre expo"_s},
        RuleCase{"expoWithFive", fiveAnchors, u"abre expo"_s, u"abre Xcode"_s},
        RuleCase{"expoUnlessReact", fiveAnchors + u" Y también RÉACT."_s, u"abre expo"_s, u"abre expo"_s},
        RuleCase{"expoUnlessExpoGo", fiveAnchors + u" Probamos Expo Go."_s, u"abre expo"_s, u"abre expo"_s},
        RuleCase{"wordBoundaries", QString(), u"overaid antropics"_s, u"overaid antropics"_s},
        RuleCase{"accentedWordBoundary", QString(), u"ñopen ai"_s, u"ñopen ai"_s},
        RuleCase{"emptyText", threeAnchors, QString(), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TechnicalTermCorrector_Anchors, ActiveRowsFollowTheAnchorCount)
{
    // Given a transcript with fewer than three anchors
    const TechnicalTermCorrector few(u"swift swift swift and visionOS"_s, {});

    // Then only the rows with no anchors and no exceptions are in force, in table order
    const auto& table = TechnicalTermCorrector::builtInRules();
    QStringList expected;
    for (const int row : {1, 2, 5, 11, 12, 13, 15, 20})
        expected.append(table[std::size_t(row - 1)].pattern);
    QStringList active;
    for (const auto& rule : few.rules())
        active.append(rule.regex.pattern());
    EXPECT_EQ(active, expected);

    // And with five anchors every row is in force
    EXPECT_EQ(TechnicalTermCorrector(fiveAnchors, {}).rules().size(), 20u);
    EXPECT_EQ(TechnicalTermCorrector(threeAnchors, {}).rules().size(), 18u);
}

TEST(TechnicalTermCorrector_Anchors, WholeWordsOnlyAndEachOnce)
{
    // "ios" inside "iPadOS" and "swift" repeated count nothing more: two anchors, no Core ML
    const TechnicalTermCorrector corrector(u"visionOS, Swift, swift, SWIFT and iPadOS"_s, {});
    EXPECT_EQ(corrector.apply(u"core lloy"_s), u"core lloy"_s);
    // "swift" and "swiftui" are two terms: with "wwdc" that makes three
    const TechnicalTermCorrector three(u"swift swiftui wwdc"_s, {});
    EXPECT_EQ(three.apply(u"core lloy"_s), u"Core ML"_s);
}

struct VocabularyCase {
    const char* name;
    QString term;
    QString text;
    QString corrected;
};

class VocabularyTermTest : public ::testing::TestWithParam<VocabularyCase> {};

TEST_P(VocabularyTermTest, ApplyVocabularyTerm_RestoresNearMisses)
{
    EXPECT_EQ(applyVocabularyTerm(GetParam().term, GetParam().text), GetParam().corrected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VocabularyTermTest,
    ::testing::Values(
        VocabularyCase{"substitution", u"Kubernetes"_s, u"deploy on Kubernates today"_s, u"deploy on Kubernetes today"_s},
        VocabularyCase{"deletion", u"Kubernetes"_s, u"Kuberntes"_s, u"Kubernetes"_s},
        VocabularyCase{"sameKeyLowerCase", u"Kubernetes"_s, u"kubernetes"_s, u"kubernetes"_s},
        VocabularyCase{"sameKeyHyphen", u"Kubernetes"_s, u"Kuber-netes"_s, u"Kuber-netes"_s},
        VocabularyCase{"differentFirstLetter", u"Kubernetes"_s, u"Cubernetes"_s, u"Cubernetes"_s},
        VocabularyCase{"tooFar", u"Kubernetes"_s, u"Kubrnts"_s, u"Kubrnts"_s},
        VocabularyCase{"shortTermOneEdit", u"Orvanta"_s, u"Orbanta and Orvbnta and Obvbnta"_s,
                       u"Orvanta and Orvanta and Obvbnta"_s},
        VocabularyCase{"twoWords", u"Vision Pro"_s, u"the vision pra headset"_s, u"the Vision Pro headset"_s},
        VocabularyCase{"twoWordsNeedWhitespace", u"Vision Pro"_s, u"visionpra"_s, u"visionpra"_s},
        VocabularyCase{"twoWordsAcrossPunctuation", u"Vision Pro"_s, u"vision/pra"_s, u"vision/pra"_s},
        VocabularyCase{"neighboursBothReplaced", u"Kubernetes"_s, u"Kubernates Kubernetis"_s, u"Kubernetes Kubernetes"_s},
        VocabularyCase{"accentsIgnored", u"Álvarez Núñez"_s, u"alvares nunez"_s, u"Álvarez Núñez"_s},
        VocabularyCase{"fewerWordsThanTerm", u"Vision Pro"_s, u"vision"_s, u"vision"_s},
        VocabularyCase{"blankTerm", u"  "_s, u"anything"_s, u"anything"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TechnicalTermCorrector_Vocabulary, OnlyTermsOfMoreThanFourLetters)
{
    // Given terms of four letters or fewer beside a longer one
    const TechnicalTermCorrector corrector(QString(), {{u"Jira"_s, std::nullopt},
                                                       {u"MLX"_s, std::nullopt},
                                                       {u"R2D2"_s, std::nullopt},
                                                       {u" Kubernetes\n"_s, u"k8s"_s}});

    // Then only the longer one, cleaned, is kept and applied
    ASSERT_EQ(corrector.vocabulary().size(), 1u);
    EXPECT_EQ(corrector.vocabulary().front().term, u"Kubernetes"_s);
    EXPECT_EQ(corrector.apply(u"Jiro and MLS on Kubernates"_s), u"Jiro and MLS on Kubernetes"_s);
}

TEST(TechnicalTermCorrector_Vocabulary, ListFormKeepsOrderAndLength)
{
    const TechnicalTermCorrector corrector(QString(), {});
    EXPECT_EQ(corrector.apply(QStringList{u"antropic"_s, QString(), u"hola"_s}),
              (QStringList{u"Anthropic"_s, QString(), u"hola"_s}));
}

TEST(TechnicalTermCorrector_EditDistance, BoundedLevenshtein)
{
    EXPECT_EQ(boundedEditDistance(U"kitten", U"sitting", 5), 3);
    EXPECT_EQ(boundedEditDistance(U"kitten", U"sitting", 2), 3);
    EXPECT_EQ(boundedEditDistance(U"abcdef", U"uvwxyz", 1), 2);
    EXPECT_EQ(boundedEditDistance(U"", U"abc", 1), 3);
    EXPECT_EQ(boundedEditDistance(U"abc", U"", 1), 3);
    EXPECT_EQ(boundedEditDistance(U"same", U"same", 0), 0);
}

struct StatementCase {
    const char* name;
    QString text;
    bool statement;
};

class StatementTest : public ::testing::TestWithParam<StatementCase> {};

TEST_P(StatementTest, IsDecisionOrTaskStatement)
{
    EXPECT_EQ(isDecisionOrTaskStatement(GetParam().text), GetParam().statement);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatementTest,
    ::testing::Values(StatementCase{"spanishDecided", u"Se DECIDIÓ lanzar en marzo."_s, true},
                      StatementCase{"spanishAgreements", u"Se alcanzaron dos acuerdos importantes."_s, true},
                      StatementCase{"spanishTask", u"Quedó como una tarea para Ana."_s, true},
                      StatementCase{"englishAgreed", u"It was agreed to hire two people."_s, true},
                      StatementCase{"englishActionItems", u"Action items were listed."_s, true},
                      StatementCase{"portuguese", u"Ficou decidido que vamos."_s, true},
                      StatementCase{"french", u"Il a été décidé de partir."_s, true},
                      StatementCase{"german", u"Es wurde beschlossen, zu warten."_s, true},
                      StatementCase{"italian", u"È stato deciso di aspettare."_s, true},
                      StatementCase{"japanese", u"担当が割り当てられました"_s, true},
                      StatementCase{"lecture", u"The speaker explained how neural networks learn."_s, false},
                      StatementCase{"decisionAsTopic", u"La charla trató sobre cómo tomar decisiones."_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TechnicalTermCorrector_Sentences, StatementSentencesAreRemoved)
{
    EXPECT_EQ(removingDecisionOrTaskSentences(u"Habló de redes. Se decidió lanzar en marzo! ¿Preguntas?"_s),
              u"Habló de redes. ¿Preguntas?"_s);
    // Closing quotes and parentheses stay with their sentence
    EXPECT_EQ(removingDecisionOrTaskSentences(u"He said \"go.\" It was decided to wait (later.) Fine…"_s),
              u"He said \"go.\" Fine…"_s);
}

TEST(TechnicalTermCorrector_Sentences, UnchangedWhenNothingIsAStatement)
{
    const QString text = u"  Two spaces.  Then   more text  "_s;
    EXPECT_EQ(removingDecisionOrTaskSentences(text), text);
    EXPECT_EQ(removingDecisionOrTaskSentences(QString()), QString());
}

TEST(TechnicalTermCorrector_Sentences, TextWithoutPunctuationIsOneSentence)
{
    EXPECT_EQ(removingDecisionOrTaskSentences(u"it was agreed to wait and see"_s), QString());
    EXPECT_EQ(removingDecisionOrTaskSentences(u"Se decidió esperar. Se acordaron fechas."_s), QString());
}

TEST(TechnicalTermCorrector_Sentences, LinesWithoutPunctuationAreNotLost)
{
    // A heading line without a full stop stays when a later sentence is removed.
    EXPECT_EQ(removingDecisionOrTaskSentences(u"Overview of the talk\nIt was decided to wait."_s),
              u"Overview of the talk"_s);
}

} // namespace
} // namespace tessaro
