#include "processing/WatchPreprocessing.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// A record as a companion device writes it: one silence cut, two speech stretches, a speaker
/// change, a marker with a keyword and one without, sizes above 32 bits.
const QByteArray deviceFile = R"({
  "originalDuration": 25.5,
  "timeMap": {"entries": [{"trimmedStart": 0, "originalStart": 2, "duration": 10},
                          {"trimmedStart": 10, "originalStart": 20, "duration": 5}]},
  "speechSegments": [{"start": 2, "end": 11.5}, {"start": 20, "end": 25}],
  "speakerChanges": [{"t": 21.25, "score": 0.8}],
  "autoMarkers": [{"t": 4, "kind": "decision", "reason": "keyword", "keyword": "decidimos"},
                  {"t": 22, "kind": "important", "reason": "emphasis"},
                  {"t": 23, "kind": "note", "reason": "emphasis", "keyword": null}],
  "preprocessing": {"trimmedSeconds": 10.5, "originalBytes": 5000000000, "transferredBytes": 4294967297}
})";

QByteArray withReplaced(const QByteArray& from, const QByteArray& to)
{
    QByteArray bytes = deviceFile;
    EXPECT_TRUE(bytes.contains(from)) << from.constData();
    return bytes.replace(from, to);
}

TEST(WatchPreprocessing_Decode, ReadsEveryField)
{
    // When the device's file is decoded
    const auto record = WatchPreprocessing::decode(deviceFile);

    // Then every field holds its value, large sizes without loss
    ASSERT_TRUE(record);
    EXPECT_DOUBLE_EQ(record->originalDuration, 25.5);
    EXPECT_EQ(record->timeMap, (SilenceTimeMap{{{0, 2, 10}, {10, 20, 5}}}));
    EXPECT_TRUE(record->timeMap.isValid());
    EXPECT_EQ(record->speechSegments, (QList<TimeRange>{{2, 11.5}, {20, 25}}));
    EXPECT_EQ(record->speakerChanges, (std::vector<SpeakerChange>{{21.25, 0.8}}));
    ASSERT_EQ(record->autoMarkers.size(), 3u);
    EXPECT_EQ(record->autoMarkers[0].keyword, u"decidimos"_s);
    EXPECT_EQ(record->autoMarkers[1].keyword, std::nullopt);
    EXPECT_EQ(record->autoMarkers[2].keyword, std::nullopt);
    EXPECT_EQ(record->autoMarkers[1].kind, u"important"_s);
    EXPECT_EQ(record->preprocessing, (WatchPreprocessing::Stats{10.5, 5'000'000'000, 4'294'967'297}));
}

TEST(WatchPreprocessing_Encode, RoundTripsAndOmitsAbsentKeywords)
{
    // Given a decoded record
    const auto record = WatchPreprocessing::decode(deviceFile);
    ASSERT_TRUE(record);

    // When it is encoded and read back
    const QByteArray bytes = record->encoded();
    const auto again = WatchPreprocessing::decode(bytes);

    // Then it is equal, and a marker without keyword writes no "keyword" key
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *record);
    const QJsonObject markerWithout =
        QJsonDocument::fromJson(bytes).object().value(u"autoMarkers"_s).toArray().at(1).toObject();
    EXPECT_FALSE(markerWithout.contains(u"keyword"_s));
    EXPECT_EQ(QJsonDocument::fromJson(bytes).object().value(u"preprocessing"_s).toObject().value(u"originalBytes"_s).toInteger(),
              5'000'000'000);
}

TEST(WatchPreprocessing_Equality, EveryFieldCounts)
{
    const auto record = *WatchPreprocessing::decode(deviceFile);
    auto changed = record;
    changed.autoMarkers[0].keyword = std::nullopt;
    EXPECT_NE(changed, record);
    changed = record;
    changed.preprocessing.transferredBytes += 1;
    EXPECT_NE(changed, record);
    changed = record;
    changed.timeMap.entries.pop_back();
    EXPECT_NE(changed, record);
    changed = record;
    changed.speakerChanges.front().score = 0.7;
    EXPECT_NE(changed, record);
}

struct BrokenCase {
    const char* name;
    QByteArray bytes;
};

class WatchPreprocessingBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(WatchPreprocessingBrokenTest, DoesNotDecode)
{
    EXPECT_FALSE(WatchPreprocessing::decode(GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WatchPreprocessingBrokenTest,
    ::testing::Values(
        BrokenCase{"missingTransferredBytes", withReplaced(R"(, "transferredBytes": 4294967297)", "")},
        BrokenCase{"missingOriginalDuration", withReplaced(R"("originalDuration": 25.5,)", "")},
        BrokenCase{"missingSpeechSegments", withReplaced(R"("speechSegments": [{"start": 2, "end": 11.5}, {"start": 20, "end": 25}],)", "")},
        BrokenCase{"rangeWithoutEnd", withReplaced(R"({"start": 20, "end": 25})", R"({"start": 20})")},
        BrokenCase{"changeWithoutScore", withReplaced(R"(, "score": 0.8)", "")},
        BrokenCase{"markerWithoutReason", withReplaced(R"(, "reason": "emphasis"})", "}")},
        BrokenCase{"keywordNotText", withReplaced(R"("keyword": "decidimos")", R"("keyword": 3)")},
        BrokenCase{"fractionalBytes", withReplaced(R"("originalBytes": 5000000000)", R"("originalBytes": 5.5)")},
        BrokenCase{"bytesAsText", withReplaced(R"("originalBytes": 5000000000)", R"("originalBytes": "5000000000")")},
        BrokenCase{"mapEntryWithoutDuration", withReplaced(R"(, "duration": 5})", "}")},
        BrokenCase{"notJson", "{\"originalDuration\": "},
        BrokenCase{"notAnObject", "[]"},
        BrokenCase{"empty", QByteArray()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WatchPreprocessing_Decode, EmptyTimeMapDecodesButIsNotValid)
{
    // Given a record whose map has no entries
    const auto record = WatchPreprocessing::decode(
        withReplaced(R"([{"trimmedStart": 0, "originalStart": 2, "duration": 10},
                          {"trimmedStart": 10, "originalStart": 20, "duration": 5}])",
                     "[]"));

    // Then it decodes, its map is no hint for diarization and leaves transcript times alone
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->timeMap.isValid());
    const std::vector<TranscriptSegmentDTO> segments{{u"hola"_s, 3, 4, Speaker::me, 0, std::nullopt}};
    EXPECT_EQ(record->timeMap.originalSegments(segments), segments);
}

TEST(WatchPreprocessing_Load, FromTheMeetingFolder)
{
    // Given a meeting folder with the device's file, and one without
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString withFile = folder.filePath(u"with"_s);
    const QString without = folder.filePath(u"without"_s);
    ASSERT_TRUE(QDir().mkpath(withFile) && QDir().mkpath(without));
    QFile file(QDir(withFile).filePath(u"watch-preprocessing.json"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(deviceFile);
    file.close();

    // Then the first reads and the second counts as no record
    const auto record = WatchPreprocessing::load(withFile);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->preprocessing.originalBytes, 5'000'000'000);
    EXPECT_FALSE(WatchPreprocessing::load(without));
}

TEST(WatchPreprocessing_Load, UnreadableFileCountsAsNoRecord)
{
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(u"watch-preprocessing.json"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(withReplaced(R"(, "transferredBytes": 4294967297)", ""));
    file.close();
    EXPECT_FALSE(WatchPreprocessing::load(folder.path()));
}

TEST(WatchPreprocessing_Hints, KeepSegmentsAndInstantsAndAWellFormedMap)
{
    // Given the device's record, and the same record with a damaged time map
    const auto record = WatchPreprocessing::decode(deviceFile);
    const auto damaged = WatchPreprocessing::decode(withReplaced(R"("duration": 5})", R"("duration": 0})"));
    ASSERT_TRUE(record);
    ASSERT_TRUE(damaged);
    // When
    const DiarizationHints hints = record->diarizationHints();
    const DiarizationHints damagedHints = damaged->diarizationHints();
    // Then
    EXPECT_EQ(hints.speechSegments, (std::vector<TimeRange>{{2, 11.5}, {20, 25}}));
    EXPECT_EQ(hints.speakerChanges, std::vector<double>{21.25});
    EXPECT_EQ(hints.timeMap, record->timeMap);
    EXPECT_EQ(damagedHints.speechSegments, hints.speechSegments);
    EXPECT_EQ(damagedHints.speakerChanges, hints.speakerChanges);
    EXPECT_FALSE(damagedHints.timeMap.has_value());
}

} // namespace
} // namespace tessaro
