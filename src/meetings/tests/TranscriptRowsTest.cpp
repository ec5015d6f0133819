#include "meetings/view/TranscriptLinesModel.h"
#include "meetings/view/TranscriptRows.h"
#include "meetings/view/TranscriptSpeakersModel.h"
#include "speakers/SpeakerColors.h"
#include "store/Meeting.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

std::shared_ptr<TranscriptSegment> segment(const QString& text, double start, double end, qint64 speaker,
                                           Speaker who = Speaker::unknown)
{
    return std::make_shared<TranscriptSegment>(QUuid::createUuid(), text, start, end, who, speaker, false);
}

std::shared_ptr<MeetingMarker> marker(double at, MarkerKind kind = MarkerKind::important)
{
    return std::make_shared<MeetingMarker>(QUuid::createUuid(), kind, at, std::nullopt, MarkerSource::mac,
                                           QDateTime::currentDateTimeUtc());
}

/// "line:<text>" or "marker:<seconds>" per row, for compact comparisons.
QStringList layout(const std::vector<TranscriptRow>& rows)
{
    QStringList out;
    for (const auto& row : rows) {
        out.append(row.segment ? u"line:"_s + row.segment->text : u"marker:"_s + QString::number(row.marker->offsetSeconds));
    }
    return out;
}

TEST(TranscriptRowsTest, Rows_FollowTimeAndPlaceMarkersBeforeTheLineTheyEndIn)
{
    // Given segments stored out of order and markers inside, at the end of, and after the lines
    Meeting meeting;
    meeting.segmentsStorage.append(segment(u"c"_s, 20, 30, 2));
    meeting.segmentsStorage.append(segment(u"a"_s, 0, 10, 1));
    meeting.segmentsStorage.append(segment(u"b"_s, 10, 20, 1));
    meeting.markersStorage.append(marker(35));
    meeting.markersStorage.append(marker(10));
    meeting.markersStorage.append(marker(12));

    // When the tab lays them out
    const auto rows = transcriptRows(meeting, {});

    // Then lines go by start time, a marker at a line's end precedes that line, a late one trails
    EXPECT_EQ(layout(rows), (QStringList{u"marker:10"_s, u"line:a"_s, u"marker:12"_s, u"line:b"_s, u"line:c"_s,
                                         u"marker:35"_s}));
    // and the speaker header shows at each change of speaker between neighbours
    EXPECT_TRUE(rows[1].showsSpeaker);
    EXPECT_FALSE(rows[3].showsSpeaker);
    EXPECT_TRUE(rows[4].showsSpeaker);
}

TEST(TranscriptRowsTest, Rows_NameSpeakersAsTheTranscriptDoes)
{
    // Given speaker 1 the user without a name, speaker 2 named, and a line without a speaker
    Meeting meeting;
    meeting.segmentsStorage.append(segment(u"mine"_s, 0, 1, 1));
    meeting.segmentsStorage.append(segment(u"hers"_s, 1, 2, 2));
    meeting.segmentsStorage.append(segment(u"nobody"_s, 2, 3, 0));
    meeting.meSpeakerIndex = 1;
    meeting.setSpeakerNames({{2, u"  Ana "_s}});

    const auto rows = transcriptRows(meeting, {});

    EXPECT_TRUE(rows[0].showsAsMe);
    EXPECT_EQ(rows[0].detectedSpeaker, u"You"_s);
    EXPECT_FALSE(rows[1].showsAsMe);
    EXPECT_EQ(rows[1].detectedSpeaker, u"Ana"_s);
    EXPECT_EQ(rows[2].detectedSpeaker, QString());
}

TEST(TranscriptRowsTest, Rows_InAMeetingWhereTheUserSpeaksAloneTheMeSpeakerKeepsItsNumber)
{
    // Given a meeting whose every line is the user's microphone
    Meeting meeting;
    meeting.segmentsStorage.append(segment(u"one"_s, 0, 1, 1, Speaker::me));
    meeting.segmentsStorage.append(segment(u"two"_s, 1, 2, 2, Speaker::me));
    meeting.meSpeakerIndex = 1;

    const auto rows = transcriptRows(meeting, {});

    EXPECT_FALSE(rows[0].showsAsMe);
    EXPECT_EQ(rows[0].detectedSpeaker, u"Speaker 1"_s);
    EXPECT_FALSE(meeting.canMarkSpeakerAsMe(2));
}

TEST(TranscriptRowsTest, Rows_MarkNoiseButNeverAProtectedTerm)
{
    Meeting meeting;
    meeting.segmentsStorage.append(segment(u"We agreed on the budget."_s, 0, 5, 1));
    meeting.segmentsStorage.append(segment(u"1 2 3 4 5 6 7 8 9 10"_s, 5, 8, 1));
    meeting.segmentsStorage.append(segment(u"Thanks for watching!"_s, 8, 9, 1));

    const auto rows = transcriptRows(meeting, {});
    EXPECT_FALSE(rows[0].isPossibleNoise);
    EXPECT_TRUE(rows[1].isPossibleNoise);
    EXPECT_TRUE(rows[2].isPossibleNoise);

    const auto protectedRows = transcriptRows(meeting, {{u"watching"_s}, false});
    EXPECT_FALSE(protectedRows[2].isPossibleNoise);
}

TEST(TranscriptRowsTest, InlineTranslation_NeedsThePreferenceALanguageAndNoWholeTranslation)
{
    Meeting meeting;
    auto line = segment(u"Hola"_s, 0, 1, 1);
    line->translatedText = u"Hello"_s;
    meeting.segmentsStorage.append(line);

    EXPECT_FALSE(showsInlineTranslation(meeting, false, true)); // no translation language
    meeting.transcriptTranslationLanguage = u"en"_s;
    EXPECT_TRUE(showsInlineTranslation(meeting, false, true));
    EXPECT_FALSE(showsInlineTranslation(meeting, false, false));
    EXPECT_FALSE(showsInlineTranslation(meeting, true, true));

    EXPECT_EQ(transcriptRows(meeting, {{}, true})[0].translation, u"Hello"_s);
    EXPECT_EQ(transcriptRows(meeting, {{}, false})[0].translation, QString());
}

TEST(TranscriptLinesModelTest, Model_GivesEveryRoleAndSpeakerColoursOfThePalette)
{
    // Given speakers 1, 2 and 7 and one marker
    Meeting meeting;
    meeting.segmentsStorage.append(segment(u"one"_s, 0, 1, 1));
    meeting.segmentsStorage.append(segment(u"two"_s, 1, 2, 2));
    meeting.segmentsStorage.append(segment(u"seven"_s, 2, 3, 7));
    meeting.markersStorage.append(marker(5, MarkerKind::decision));
    TranscriptLinesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // When the model shows the rows
    model.show(transcriptRows(meeting, {}), [](qint64 speaker) { return speaker == 2; });

    // Then speaker 7 shares speaker 1's colour, speaker 2 takes the second one
    ASSERT_EQ(model.rowCount(), 4);
    const auto colour = [&](int row) { return model.data(model.index(row), TranscriptLinesModel::SpeakerLightColorRole); };
    EXPECT_EQ(colour(2), colour(0));
    EXPECT_EQ(colour(1).value<QColor>(), speakerColors()[1].light);
    EXPECT_TRUE(model.data(model.index(1), TranscriptLinesModel::CanMarkAsMeRole).toBool());
    EXPECT_FALSE(model.data(model.index(0), TranscriptLinesModel::CanMarkAsMeRole).toBool());
    // and the trailing marker answers every role with a typed empty value
    const QModelIndex markerRow = model.index(3);
    EXPECT_TRUE(model.data(markerRow, TranscriptLinesModel::IsMarkerRole).toBool());
    EXPECT_EQ(model.data(markerRow, TranscriptLinesModel::MarkerKindRole).toString(), u"decision"_s);
    EXPECT_EQ(model.data(markerRow, TranscriptLinesModel::MarkerSymbolRole).toString(), u"checkmark.seal"_s);
    EXPECT_EQ(model.data(markerRow, TranscriptLinesModel::MarkerTintTokenRole).toString(), u"done"_s);
    EXPECT_EQ(model.data(model.index(0), TranscriptLinesModel::MarkerSymbolRole).toString(), QString());
    EXPECT_EQ(model.data(markerRow, TranscriptLinesModel::TextRole).toString(), QString());
    EXPECT_FALSE(model.data(markerRow, TranscriptLinesModel::FocusedRole).toBool());

    // When a line is focused, only its row reports it
    model.setFocusedSegment(meeting.orderedSegments()[1]->id);
    EXPECT_TRUE(model.data(model.index(1), TranscriptLinesModel::FocusedRole).toBool());
    EXPECT_FALSE(model.data(model.index(0), TranscriptLinesModel::FocusedRole).toBool());
    EXPECT_EQ(model.rowOf(meeting.orderedSegments()[2]->id), 2);
}

TEST(TranscriptSpeakersModelTest, Pills_OnePerSpeakerInOrderWithThisIsMeWhereItApplies)
{
    Meeting meeting;
    meeting.segmentsStorage.append(segment(u"b"_s, 0, 1, 3));
    meeting.segmentsStorage.append(segment(u"a"_s, 1, 2, 1));
    meeting.segmentsStorage.append(segment(u"none"_s, 2, 3, 0));
    meeting.meSpeakerIndex = 3;
    TranscriptSpeakersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    model.show(meeting);

    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0), TranscriptSpeakersModel::NameRole).toString(), u"Speaker 1"_s);
    EXPECT_TRUE(model.data(model.index(0), TranscriptSpeakersModel::CanMarkAsMeRole).toBool());
    EXPECT_EQ(model.data(model.index(1), TranscriptSpeakersModel::NameRole).toString(), u"You"_s);
    EXPECT_FALSE(model.data(model.index(1), TranscriptSpeakersModel::CanMarkAsMeRole).toBool());
}

} // namespace
} // namespace tessaro
