#include "ai/DeliverableRecords.h"

#include "transcription/TechnicalTermCorrector.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// "antropic" and "open ai" are misheard in every text; the always-on rules repair them.
const QString misheard = u"antropic y open ai"_s;
const QString repaired = u"Anthropic y OpenAI"_s;

/// A result with the misheard terms in every generated text and a narrated decision in the prose.
GeneratedDeliverables misheardDeliverables(RecordingKind kind)
{
    GeneratedDeliverables result;
    result.recordingKind = kind;
    result.summary = {u"Hablamos de "_s + misheard + u". Se decidió migrar."_s,
                      {u"Comparamos "_s + misheard, u"Se decidió usar "_s + misheard}};
    result.minutes = {u"Acta de "_s + misheard,
                      {u"open ai"_s},
                      {{u"Tema "_s + misheard, {u"Punto "_s + misheard, u"It was agreed to use open ai"_s}}},
                      {u"Usar "_s + misheard, u"Migrar a open ai"_s},
                      u"Notas de "_s + misheard + u". Se acordó revisar."_s};
    result.actionItems = {{u"Migrar a open-ai"_s, u"open ai"_s, u"antropic day"_s, Priority::high}};
    result.decisions = {{u"Migrar a openai"_s, u"Por antropic"_s, u"antropic"_s},
                        {u"Usar "_s + misheard, std::nullopt, std::nullopt}};
    result.insights = {{u"¿Y antropic?"_s}, {u"Riesgo open ai"_s}, {u"antropic"_s}};
    result.followUps = {{u"Llamar a antropic"_s, u"open ai day"_s, u"antropic"_s, FollowUpKind::deadline}};
    result.keyQuotes = {{u"dijo antropic"_s, u"open ai"_s}};
    result.timeline = {{u"01:00"_s, u"Tema "_s + misheard, TimelineEntryKind::decision, u"Se decidió algo."_s},
                       {u"02:00"_s, u"Otro antropic"_s, TimelineEntryKind::topic, std::nullopt}};
    result.title = u"Reunión sobre antropic"_s;
    result.takeaways = {{u"Idea "_s + misheard, u"Se decidió probar open ai"_s}, {u"Probar antropic"_s}, {u"Docs de open ai"_s}};
    result.markedMoments = {{{12.5}, u"Momento antropic"_s, u"Dijo antropic. Se decidió probar."_s, u"Importa open ai."_s}};
    result.model = AIProcessingModel::mixed;
    result.failures = {{u"summary"_s, AIProcessingError::contextOverflow(), true, AIProcessingModel::onDevice}};
    result.completedParts = {u"summary"_s};
    return result;
}

class DeliverableCorrectionTest : public ::testing::Test {
protected:
    const TechnicalTermCorrector m_corrector{QString(), {}};
};

TEST_F(DeliverableCorrectionTest, Corrected_WorkMeetingCorrectsEveryGeneratedText)
{
    // Given a work meeting's deliverables
    const GeneratedDeliverables original = misheardDeliverables(RecordingKind::workMeeting);

    // When corrected
    const GeneratedDeliverables corrected = original.corrected(m_corrector);

    // Then every generated text is repaired and nothing narrated is removed
    EXPECT_EQ(corrected.summary.tldr, u"Hablamos de "_s + repaired + u". Se decidió migrar."_s);
    EXPECT_EQ(corrected.summary.bullets, (QStringList{u"Comparamos "_s + repaired, u"Se decidió usar "_s + repaired}));
    EXPECT_EQ(corrected.minutes.title, u"Acta de "_s + repaired);
    EXPECT_EQ(corrected.minutes.participants, QStringList{u"open ai"_s});
    ASSERT_EQ(corrected.minutes.topics.size(), 1u);
    EXPECT_EQ(corrected.minutes.topics[0].title, u"Tema "_s + repaired);
    EXPECT_EQ(corrected.minutes.topics[0].points,
              (QStringList{u"Punto "_s + repaired, u"It was agreed to use OpenAI"_s}));
    EXPECT_EQ(corrected.minutes.notes, u"Notas de "_s + repaired + u". Se acordó revisar."_s);
    ASSERT_EQ(corrected.actionItems.size(), 1u);
    EXPECT_EQ(corrected.actionItems[0].text, u"Migrar a open-ai"_s);
    EXPECT_EQ(corrected.actionItems[0].assignee, u"open ai"_s);
    EXPECT_EQ(corrected.actionItems[0].dueDateText, u"antropic day"_s);
    EXPECT_EQ(corrected.actionItems[0].priority, Priority::high);
    EXPECT_EQ(corrected.insights.questions, QStringList{u"¿Y Anthropic?"_s});
    EXPECT_EQ(corrected.insights.risks, QStringList{u"Riesgo OpenAI"_s});
    EXPECT_EQ(corrected.insights.peopleMentioned, QStringList{u"antropic"_s});
    ASSERT_EQ(corrected.followUps.size(), 1u);
    EXPECT_EQ(corrected.followUps[0].text, u"Llamar a Anthropic"_s);
    EXPECT_EQ(corrected.followUps[0].dateText, u"open ai day"_s);
    EXPECT_EQ(corrected.followUps[0].owner, u"antropic"_s);
    EXPECT_EQ(corrected.followUps[0].kind, FollowUpKind::deadline);
    ASSERT_EQ(corrected.keyQuotes.size(), 1u);
    EXPECT_EQ(corrected.keyQuotes[0].text, u"dijo antropic"_s);
    EXPECT_EQ(corrected.keyQuotes[0].speaker, u"open ai"_s);
    ASSERT_EQ(corrected.timeline.size(), 2u);
    EXPECT_EQ(corrected.timeline[0].timeText, u"01:00"_s);
    EXPECT_EQ(corrected.timeline[0].label, u"Tema "_s + repaired);
    EXPECT_EQ(corrected.timeline[0].kind, TimelineEntryKind::decision);
    EXPECT_EQ(corrected.timeline[0].detail, u"Se decidió algo."_s);
    EXPECT_EQ(corrected.timeline[1].detail, std::nullopt);
    EXPECT_EQ(corrected.title, u"Reunión sobre Anthropic"_s);
    EXPECT_EQ(corrected.takeaways, (TakeawaysDTO{{u"Idea "_s + repaired, u"Se decidió probar OpenAI"_s},
                                                 {u"Probar Anthropic"_s},
                                                 {u"Docs de OpenAI"_s}}));
    EXPECT_EQ(corrected.markedMoments,
              (std::vector<MarkedMomentExplanationDTO>{
                  {{12.5}, u"Momento Anthropic"_s, u"Dijo Anthropic. Se decidió probar."_s, u"Importa OpenAI."_s}}));
    EXPECT_EQ(corrected.model, AIProcessingModel::mixed);
    ASSERT_EQ(corrected.failures.size(), 1u);
    EXPECT_EQ(corrected.failures[0].part, u"summary"_s);
    EXPECT_EQ(corrected.completedParts, QSet<QString>{u"summary"_s});
}

TEST_F(DeliverableCorrectionTest, Corrected_DecisionsRepeatingAnActionItemGo)
{
    // Given decisions and decision lines that repeat the action item "Migrar a open-ai" once corrected
    const GeneratedDeliverables corrected = misheardDeliverables(RecordingKind::workMeeting).corrected(m_corrector);

    // Then only those whose key differs from every action's stay ("open-ai" and "openai" are one key)
    ASSERT_EQ(corrected.decisions.size(), 1u);
    EXPECT_EQ(corrected.decisions[0].statement, u"Usar "_s + repaired);
    EXPECT_EQ(corrected.decisions[0].rationale, std::nullopt);
    EXPECT_EQ(corrected.minutes.decisionsText, QStringList{u"Usar "_s + repaired});
}

TEST_F(DeliverableCorrectionTest, Corrected_RationaleCorrectedOwnerUnchanged)
{
    GeneratedDeliverables deliverables;
    deliverables.decisions = {{u"Elegir proveedor"_s, u"Por antropic"_s, u"antropic"_s}};
    const GeneratedDeliverables corrected = deliverables.corrected(m_corrector);
    ASSERT_EQ(corrected.decisions.size(), 1u);
    EXPECT_EQ(corrected.decisions[0].rationale, u"Por Anthropic"_s);
    EXPECT_EQ(corrected.decisions[0].owner, u"antropic"_s);
}

class PresentationCorrectionTest : public ::testing::TestWithParam<RecordingKind> {};

TEST_P(PresentationCorrectionTest, Corrected_PresentationLosesTasksDecisionsAndTheirNarration)
{
    // Given the deliverables of a talk or lecture
    const TechnicalTermCorrector corrector(QString(), {});

    // When corrected
    const GeneratedDeliverables corrected = misheardDeliverables(GetParam()).corrected(corrector);

    // Then tasks and decisions are gone and narrating sentences and items removed
    EXPECT_TRUE(corrected.actionItems.empty());
    EXPECT_TRUE(corrected.decisions.empty());
    EXPECT_TRUE(corrected.minutes.decisionsText.isEmpty());
    EXPECT_EQ(corrected.summary.tldr, u"Hablamos de "_s + repaired + u'.');
    EXPECT_EQ(corrected.summary.bullets, QStringList{u"Comparamos "_s + repaired});
    EXPECT_EQ(corrected.minutes.topics[0].points, QStringList{u"Punto "_s + repaired});
    EXPECT_EQ(corrected.minutes.notes, u"Notas de "_s + repaired + u'.');
    EXPECT_EQ(corrected.timeline[0].detail, std::nullopt);
    EXPECT_EQ(corrected.takeaways.keyIdeas, QStringList{u"Idea "_s + repaired});
    EXPECT_EQ(corrected.takeaways.toApply, QStringList{u"Probar Anthropic"_s});
    ASSERT_EQ(corrected.markedMoments.size(), 1u);
    EXPECT_EQ(corrected.markedMoments[0].said, u"Dijo Anthropic."_s);
    EXPECT_EQ(corrected.markedMoments[0].why, u"Importa OpenAI."_s);
    EXPECT_EQ(corrected.insights.questions, QStringList{u"¿Y Anthropic?"_s});
}

INSTANTIATE_TEST_SUITE_P(Kinds, PresentationCorrectionTest, ::testing::Values(RecordingKind::talk, RecordingKind::lecture),
                         [](const auto& info) { return info.param == RecordingKind::talk ? "talk" : "lecture"; });

TEST_F(DeliverableCorrectionTest, Corrected_NotesMadeOnlyOfNarrationBecomeAbsent)
{
    GeneratedDeliverables deliverables;
    deliverables.recordingKind = RecordingKind::talk;
    deliverables.minutes.notes = u"Se decidió migrar."_s;
    EXPECT_EQ(deliverables.corrected(m_corrector).minutes.notes, std::nullopt);

    deliverables.minutes.notes = std::nullopt;
    EXPECT_EQ(deliverables.corrected(m_corrector).minutes.notes, std::nullopt);
}

TEST_F(DeliverableCorrectionTest, Corrected_VocabularyTermsRestored)
{
    // Given a corrector with the user's term "Kubernetes"
    const TechnicalTermCorrector corrector(QString(), {{u"Kubernetes"_s, std::nullopt}});
    GeneratedDeliverables deliverables;
    deliverables.summary.tldr = u"Migramos a Kubernetis."_s;
    deliverables.title = QString();

    // Then the near miss is restored and an empty title stays empty
    const GeneratedDeliverables corrected = deliverables.corrected(corrector);
    EXPECT_EQ(corrected.summary.tldr, u"Migramos a Kubernetes."_s);
    EXPECT_EQ(corrected.title, QString());
}

} // namespace
} // namespace tessaro
