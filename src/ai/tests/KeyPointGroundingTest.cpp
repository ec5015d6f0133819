#include "ai/TranscriptGrounding.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct KeyPointsCase {
    const char* name;
    QStringList points;
    std::optional<double> duration;
    QStringList expected;
};

class ValidKeyPointsTest : public ::testing::TestWithParam<KeyPointsCase> {};

TEST_P(ValidKeyPointsTest, ValidKeyPoints_DropsFragmentsAndOrdersByTime)
{
    EXPECT_EQ(TranscriptGrounding::validKeyPoints(GetParam().points, GetParam().duration), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidKeyPointsTest,
    ::testing::Values(
        KeyPointsCase{"fragmentsDropped",
                      {u"y luego el plan"_s, u"[01:00] y luego el plan"_s, u"El plan sigue…"_s, u"[02:00] El plan..."_s,
                       u"El plan sigue"_s},
                      std::nullopt, {u"El plan sigue"_s}},
        KeyPointsCase{"emptyAndTimeOnlyDropped", {u"  \n "_s, u"[01:00]  "_s}, std::nullopt, {}},
        KeyPointsCase{"hourTimeWithDash", {u"[1:02:03] - Cierre del trimestre"_s}, std::nullopt,
                      {u"[1:02:03] Cierre del trimestre"_s}},
        KeyPointsCase{"timeRewritten", {u"(5:07): Inicio"_s}, std::nullopt, {u"[05:07] Inicio"_s}},
        KeyPointsCase{"linesCollapsed", {u"[00:10] Uno\ndos"_s}, std::nullopt, {u"[00:10] Uno dos"_s}},
        KeyPointsCase{"orderedByTime", {u"[03:00] Tercero"_s, u"[01:00] Primero"_s}, std::nullopt,
                      {u"[01:00] Primero"_s, u"[03:00] Tercero"_s}},
        KeyPointsCase{"untimedFollowsItsPredecessor",
                      {u"Antes de todo"_s, u"[03:00] Tercero"_s, u"Tras el tercero"_s, u"[01:00] Primero"_s},
                      std::nullopt,
                      {u"Antes de todo"_s, u"[01:00] Primero"_s, u"[03:00] Tercero"_s, u"Tras el tercero"_s}},
        KeyPointsCase{"timePastTheEndLosesItsTime",
                      {u"[05:00] Quinto minuto"_s, u"[12:00] Más allá del final"_s, u"[02:00] Segundo minuto"_s}, 600,
                      {u"[02:00] Segundo minuto"_s, u"[05:00] Quinto minuto"_s, u"Más allá del final"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

ValidTimelineEntry chapter(double seconds, const QString& label, std::optional<QString> detail = std::nullopt)
{
    return {seconds, label, TimelineEntryKind::topic, std::move(detail)};
}

TEST(KeyPointGrounding_GroundedKeyPoints, NearRepeatsOfTheSameMinuteKeepTheFirst)
{
    // Given two points of the same minute with mostly the same words (one in the plural), and the
    // same two points in different minutes
    const QStringList sameMinute{u"[01:05] Presupuesto de campañas digitales aprobado"_s,
                                 u"[01:40] Presupuestos de campaña digital aprobados hoy"_s,
                                 u"[04:00] Contrataciones del equipo técnico"_s};
    const QStringList otherMinutes{u"[01:05] Presupuesto de campañas digitales aprobado"_s,
                                   u"[02:40] Presupuestos de campaña digital aprobados hoy"_s,
                                   u"[04:00] Contrataciones del equipo técnico"_s};

    // Then only the first of the same minute stays; in different minutes both stay
    EXPECT_EQ(TranscriptGrounding::groundedKeyPoints(sameMinute, {}, std::nullopt),
              (QStringList{sameMinute[0], sameMinute[2]}));
    EXPECT_EQ(TranscriptGrounding::groundedKeyPoints(otherMinutes, {}, std::nullopt), otherMinutes);
}

TEST(KeyPointGrounding_GroundedKeyPoints, DifferentSubjectsOfOneMinuteStay)
{
    const QStringList points{u"[01:05] Presupuesto aprobado"_s, u"[01:40] Contrataciones congeladas"_s,
                             u"[01:50] Oficina nueva"_s};
    EXPECT_EQ(TranscriptGrounding::groundedKeyPoints(points, {}, std::nullopt), points);
}

TEST(KeyPointGrounding_GroundedKeyPoints, TenPointsSpreadToEight)
{
    // Given ten timed points that pass every check
    QStringList points;
    for (int i = 0; i < 10; ++i)
        points << u"[%1:00] Tema distinto número %2"_s.arg(i, 2, 10, QLatin1Char('0')).arg(QChar(u'A' + i));

    // Then the points at positions 0, 1, 2, 3, 5, 6, 7 and 8 stay
    QStringList expected;
    for (const int position : {0, 1, 2, 3, 5, 6, 7, 8})
        expected << points[position];
    EXPECT_EQ(TranscriptGrounding::groundedKeyPoints(points, {}, std::nullopt), expected);
}

TEST(KeyPointGrounding_GroundedKeyPoints, ThinListToppedUpFromTheTimeline)
{
    // Given one timed point and a grounded timeline of twenty chapters, none at the point's second
    std::vector<ValidTimelineEntry> timeline;
    for (int i = 0; i < 20; ++i)
        timeline.push_back(chapter(i * 60 + 30, u"Capítulo %1"_s.arg(i), i == 4 ? std::optional(u"Con detalle."_s) : std::nullopt));
    const QStringList points{u"[05:00] Punto del modelo"_s};

    // When grounded
    const QStringList grounded = TranscriptGrounding::groundedKeyPoints(points, timeline, std::nullopt);

    // Then chapters 0, 4, 8, 12 and 16 join it, all ordered by time
    EXPECT_EQ(grounded, (QStringList{u"[00:30] Capítulo 0"_s, u"[04:30] Capítulo 4: Con detalle."_s,
                                     u"[05:00] Punto del modelo"_s, u"[08:30] Capítulo 8"_s, u"[12:30] Capítulo 12"_s,
                                     u"[16:30] Capítulo 16"_s}));
}

TEST(KeyPointGrounding_GroundedKeyPoints, TopUpSkipsChaptersAtThePointsSeconds)
{
    // Given two points at the seconds of two of three chapters
    const std::vector<ValidTimelineEntry> timeline{chapter(60, u"Uno"_s), chapter(120, u"Dos"_s), chapter(180, u"Tres"_s)};
    const QStringList points{u"[01:00] Primer punto"_s, u"[02:00] Segundo punto"_s};

    // Then only the third chapter is added
    EXPECT_EQ(TranscriptGrounding::groundedKeyPoints(points, timeline, std::nullopt),
              (QStringList{points[0], points[1], u"[03:00] Tres"_s}));
}

TEST(KeyPointGrounding_GroundedKeyPoints, ThreePointsAreNotToppedUp)
{
    const QStringList points{u"[01:00] Uno"_s, u"[02:00] Dos"_s, u"[03:00] Tres"_s};
    EXPECT_EQ(TranscriptGrounding::groundedKeyPoints(points, {chapter(240, u"Cuatro"_s)}, std::nullopt), points);
}

TEST(KeyPointGrounding_GroundedKeyPoints, NothingAndNoTimelineStaysEmpty)
{
    EXPECT_TRUE(TranscriptGrounding::groundedKeyPoints({}, {}, std::nullopt).isEmpty());
}

} // namespace
} // namespace tessaro
