#include "ai/TranscriptGrounding.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// What the minutes already say: topics, summary and one chapter.
const QStringList notesSources{u"Presupuesto de marketing"_s, u"La campaña digital recibe más presupuesto"_s,
                          u"Contratación de dos ingenieros"_s, u"El equipo revisa el calendario de lanzamiento"_s};

struct RestatementCase {
    const char* name;
    QString notes;
    bool restatement;
};

class RestatementTest : public ::testing::TestWithParam<RestatementCase> {};

TEST_P(RestatementTest, IsRestatement_DropsNotesThatAddNothing)
{
    EXPECT_EQ(TranscriptGrounding::isRestatement(GetParam().notes, notesSources), GetParam().restatement);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestatementTest,
    ::testing::Values(
        // content words: campañas, digitales, presupuestos, ingenieros: all found, allowing plurals.
        RestatementCase{"allWordsFoundWithPlurals", u"Campañas digitales, presupuestos y ingenieros."_s, true},
        // four of five found: calendario, lanzamiento, equipo, marketing; not found: proveedores.
        RestatementCase{"fourOfFiveFound", u"Calendario, lanzamiento, equipo, marketing y proveedores."_s, true},
        // three of four found: calendario, lanzamiento, equipo; not found: proveedores.
        RestatementCase{"threeOfFourFound", u"Calendario, lanzamiento, equipo y proveedores."_s, false},
        RestatementCase{"onlyStopWords", u"Y de la, para el... ¿que?"_s, true},
        RestatementCase{"threeDifferentTimes", u"Hitos nuevos: 01:00, 05:30 y 1:10:00 del proveedor."_s, true},
        RestatementCase{"twoDifferentTimes", u"Hitos nuevos del proveedor en 01:00 y 05:30."_s, false},
        RestatementCase{"sameTimeTwiceCountsOnce", u"Proveedor nuevo en 01:00, 01:00 y 05:30."_s, false},
        RestatementCase{"markerLabelThenLowercase", u"Importante: y luego el proveedor nuevo"_s, true},
        RestatementCase{"markerLabelThenSentence", u"Decisión — Proveedor nuevo elegido"_s, false},
        RestatementCase{"leadingTimeThenLowercase", u"[02:00] y el proveedor nuevo"_s, true},
        RestatementCase{"ellipsis", u"Proveedor nuevo elegido…"_s, true},
        RestatementCase{"newContent", u"Auditoría externa pendiente del proveedor."_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotesGrounding_GroundedNotes, LinesOfRepeatedSentencesDisappear)
{
    // Given notes whose second line only repeats the sources, and a first line with one new sentence
    const QString notes = u"La campaña digital recibe presupuesto. Auditoría externa del proveedor pendiente.\n\n"
                          u"Contratación de ingenieros.\n"
                          u"Oficina nueva en Lisboa."_s;

    // Then the repeated sentences go and the other lines keep their order
    EXPECT_EQ(TranscriptGrounding::groundedNotes(notes, notesSources),
              u"Auditoría externa del proveedor pendiente.\nOficina nueva en Lisboa."_s);
}

TEST(NotesGrounding_GroundedNotes, RestatementOrNothingLeftIsNone)
{
    EXPECT_EQ(TranscriptGrounding::groundedNotes(u"Campañas digitales y presupuestos."_s, notesSources), std::nullopt);
    // Under 80 % repeated as a whole, but every sentence at 60 % or more.
    EXPECT_EQ(TranscriptGrounding::groundedNotes(u"Calendario, lanzamiento, equipo y proveedores."_s, notesSources),
              std::nullopt);
}

TEST(NotesGrounding_MinutesNotesSources, GathersTheSourcesInOrder)
{
    const MinutesDTO minutes{u"Acta"_s, {u"Ana"_s}, {{u"Tema"_s, {u"Punto 1"_s, u"Punto 2"_s}}}, {u"Decisión"_s}, u"Notas"_s};
    const SummaryDTO summary{u"Resumen"_s, {u"Viñeta"_s}};
    const TakeawaysDTO takeaways{{u"Idea"_s}, {u"Aplicar"_s}, {u"Recurso"_s}};
    const std::vector<ValidTimelineEntry> timeline{{10, u"Capítulo"_s, TimelineEntryKind::topic, u"Detalle"_s},
                                                   {20, u"Otro"_s, TimelineEntryKind::topic, std::nullopt}};

    EXPECT_EQ(TranscriptGrounding::minutesNotesSources(minutes, summary, takeaways, timeline),
              (QStringList{u"Tema"_s, u"Punto 1"_s, u"Punto 2"_s, u"Resumen"_s, u"Viñeta"_s, u"Idea"_s, u"Aplicar"_s,
                           u"Capítulo"_s, u"Detalle"_s, u"Otro"_s, QString()}));
}

// Marked moments

MarkedMomentExplanationDTO moment(std::vector<double> offsets, const QString& title, const QString& said,
                                  const QString& why)
{
    return {std::move(offsets), title, said, why};
}

TEST(NotesGrounding_ValidMarkedMoments, IncompleteExplanationsGo)
{
    const std::vector<MarkedMomentExplanationDTO> moments{
        moment({}, u"Sin momentos"_s, u"Dijo algo."_s, u"Importa."_s),
        moment({10}, u"Sin lo dicho"_s, u"  "_s, u"Importa."_s),
        moment({20}, u"Sin el porqué"_s, u"Dijo algo."_s, QString()),
        moment({30}, u"[00:30] \"\""_s, u"Dijo algo."_s, u"Importa."_s),
        moment({40, 45}, u"**Completo**"_s, u"Dijo algo.\nY más."_s, u"Importa. Mucho."_s),
    };
    EXPECT_EQ(TranscriptGrounding::validMarkedMoments(moments),
              (std::vector<MarkedMomentExplanationDTO>{moment({40, 45}, u"Completo"_s, u"Dijo algo. Y más."_s, u"Importa."_s)}));
}

TEST(NotesGrounding_ValidMarkedMoments, LongSaidPartKeepsTwoSentencesCutTo320)
{
    // Given a said part of three long sentences
    const QString sentence = QString(u"Palabra "_s).repeated(25).trimmed() + u'.';
    const auto valid = TranscriptGrounding::validMarkedMoments(
        {moment({5}, u"Momento"_s, sentence + u' ' + sentence + u' ' + sentence, u"Porque sí."_s)});

    // Then two sentences remain, cut at a word to at most 320 characters with an ellipsis
    ASSERT_EQ(valid.size(), 1u);
    EXPECT_LE(valid[0].said.size(), 320);
    EXPECT_TRUE(valid[0].said.startsWith(sentence + u' '));
    EXPECT_TRUE(valid[0].said.endsWith(u"Palabra…"_s));
}

// Title

struct TitleCase {
    const char* name;
    std::optional<QString> title;
    std::optional<QString> expected;
};

class CleanedTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(CleanedTitleTest, CleanedTitle_ShortCleanPhrase)
{
    EXPECT_EQ(TranscriptGrounding::cleanedTitle(GetParam().title), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CleanedTitleTest,
    ::testing::Values(TitleCase{"none", std::nullopt, std::nullopt},
                      TitleCase{"nineWordsKeepSix", u"Uno dos tres cuatro cinco seis siete ocho nueve"_s,
                                u"Uno dos tres cuatro cinco seis"_s},
                      TitleCase{"quotationMarks", u"“Plan de lanzamiento”"_s, u"Plan de lanzamiento"_s},
                      TitleCase{"markdownEmphasis", u"**Plan de `lanzamiento`**"_s, u"Plan de lanzamiento"_s},
                      TitleCase{"trailingColon", u"Presupuesto 2026:"_s, u"Presupuesto 2026"_s},
                      TitleCase{"dashesAround", u"— Revisión trimestral —"_s, u"Revisión trimestral"_s},
                      TitleCase{"linesAndTabs", u"Plan\n\tde\tventas"_s, u"Plan de ventas"_s},
                      TitleCase{"innerApostropheRemoved", u"L'équipe produit"_s, u"Léquipe produit"_s},
                      TitleCase{"onlyQuotationMarks", u"“” \"\" «»"_s, std::nullopt},
                      TitleCase{"empty", QString(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
