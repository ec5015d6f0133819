#include "store/MeetingMarker.h"
#include "store/MeetingTranslation.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct MarkerTextCase {
    const char* name;
    std::optional<QString> explanationTitle;
    std::optional<QString> note;
    std::optional<MeetingTranslation::Marker> entry;
    QString expectedTitle;
    std::optional<QString> expectedNote;
};

class MeetingTranslation_MarkerTexts : public ::testing::TestWithParam<MarkerTextCase> {};

TEST_P(MeetingTranslation_MarkerTexts, FollowTheMarkersOwnTextsFirst)
{
    // Given
    MeetingMarker marker;
    marker.kindRaw = u"question"_s;
    marker.explanationTitle = GetParam().explanationTitle;
    marker.note = GetParam().note;
    MeetingTranslation translation;
    if (GetParam().entry)
        translation.markers[marker.id] = *GetParam().entry;

    // When / Then
    EXPECT_EQ(translation.markerTitle(marker), GetParam().expectedTitle);
    EXPECT_EQ(translation.markerNote(marker), GetParam().expectedNote);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeetingTranslation_MarkerTexts,
    ::testing::Values(
        MarkerTextCase{"TranslatedExplanationTitle", u"Budget"_s, u"n"_s,
                       MeetingTranslation::Marker{u"Presupuesto"_s, {}, {}, u"nota"_s}, u"Presupuesto"_s, u"nota"_s},
        MarkerTextCase{"ExplanationTitleWithoutEntry", u"Budget"_s, {}, std::nullopt, u"Budget"_s, std::nullopt},
        MarkerTextCase{"EmptyTitleFallsToTranslatedNote", u""_s, u"Send deck"_s,
                       MeetingTranslation::Marker{u"Ignored"_s, {}, {}, u"Enviar"_s}, u"Enviar"_s, u"Enviar"_s},
        MarkerTextCase{"NoteWithEntryLackingNote", {}, u"Send deck"_s,
                       MeetingTranslation::Marker{u"T"_s, {}, {}, {}}, u"Send deck"_s, std::nullopt},
        MarkerTextCase{"NoNoteIgnoresTranslatedNote", {}, {}, MeetingTranslation::Marker{{}, {}, {}, u"nota"_s},
                       u"Question"_s, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeetingTranslation_MarkerExplanation, SaidAndWhyNeedTheMarkersOwn)
{
    // Given
    MeetingMarker marker;
    marker.explanationSaid = u"We ship Friday"_s;
    MeetingTranslation translation;
    translation.markers[marker.id] = {{}, u"Enviamos el viernes"_s, u"Fecha"_s, {}};

    // Then: a translated "why" without the marker's own one is not shown
    EXPECT_EQ(translation.markerSaid(marker), u"Enviamos el viernes"_s);
    EXPECT_EQ(translation.markerWhy(marker), std::nullopt);

    // When the entry has no "said"
    translation.markers[marker.id].said.reset();
    EXPECT_EQ(translation.markerSaid(marker), u"We ship Friday"_s);
}

TEST(MeetingTranslation_Lookups, FirstEntryWithTheIDWins)
{
    // Given
    const QUuid id = QUuid::createUuid();
    MeetingTranslation translation;
    translation.decisions = {{QUuid::createUuid(), u"other"_s, {}}, {id, u"first"_s, {}}, {id, u"second"_s, {}}};
    translation.actionItems = {{id, u"tarea"_s, {}, {}, Priority::low}, {id, u"otra"_s, {}, {}, Priority::low}};
    translation.segments = {{id, u"uno"_s}, {id, u"dos"_s}};

    // Then
    ASSERT_NE(translation.decision(id), nullptr);
    EXPECT_EQ(translation.decision(id)->statement, u"first"_s);
    EXPECT_EQ(translation.decision(QUuid::createUuid()), nullptr);
    EXPECT_EQ(translation.actionItemText(id), u"tarea"_s);
    EXPECT_EQ(translation.segmentText(id), u"uno"_s);
    EXPECT_EQ(translation.topic(id), nullptr) << "no translated minutes";
}

} // namespace
} // namespace tessaro
