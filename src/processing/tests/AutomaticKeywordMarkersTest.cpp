#include "processing/internal/AutomaticKeywordMarkers.h"

#include "processing/WatchPreprocessing.h"
#include "store/ModelContainerStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// A meeting in a real store whose transcript says things at given times, with or without the
/// companion device's preprocessing file in its folder.
class AutomaticKeywordMarkersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_files = std::make_unique<FileStore>(FileStore::create(m_folder.path()).value());
        m_store = ModelContainerStore::open(*m_files, {false, false, m_folder.filePath(u"meetings.store"_s)}).value();
        QSettings().remove(u"autoMarkerKeywords"_s);
    }

    void TearDown() override { QSettings().remove(u"autoMarkerKeywords"_s); }

    void setKeywords(const QStringList& keywords) { QSettings().setValue(u"autoMarkerKeywords"_s, keywords); }

    std::shared_ptr<Meeting> meetingSaying(const std::vector<std::pair<double, QString>>& said, bool fromWatch)
    {
        auto meeting = std::make_shared<Meeting>();
        for (const auto& [start, text] : said) {
            meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(QUuid::createUuid(), text, start,
                                                                                start + 2, Speaker::unknown, 0, false));
        }
        m_store->context().insert(meeting);
        EXPECT_TRUE(m_store->save().has_value());
        if (fromWatch)
            writePreprocessing(meeting->id, WatchPreprocessing{}.encoded());
        return meeting;
    }

    void writePreprocessing(const QUuid& meetingID, const QByteArray& bytes)
    {
        QFile file(QDir(m_files->directory(meetingID).value()).filePath(WatchPreprocessing::fileName.toString()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    qsizetype addMarkers(Meeting& meeting) const
    {
        return AutomaticKeywordMarkers(*m_files, AutoMarkerKeywords{}).addTo(meeting);
    }

    static std::vector<double> automaticOffsets(const Meeting& meeting)
    {
        std::vector<double> offsets;
        for (const auto& marker : meeting.markers()) {
            if (marker->isAutomatic())
                offsets.push_back(marker->offsetSeconds);
        }
        return offsets;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<ModelContainerStore> m_store;
};

TEST_F(AutomaticKeywordMarkersTest, MarksAKeywordMomentOfAWatchRecording)
{
    // Given a watch recording that says the keyword at 65 s
    setKeywords({u"Presupuesto"_s});
    auto meeting = meetingSaying({{12, u"Hola a todos"_s}, {65, u"Revisamos el presupuesto del año"_s}}, true);

    // When the markers are added and saved
    EXPECT_EQ(addMarkers(*meeting), 1);
    ASSERT_TRUE(m_store->save().has_value());

    // Then one important automatic marker at 65 s names the keyword
    ASSERT_EQ(meeting->markers().size(), 1u);
    const auto& marker = *meeting->markers().front();
    EXPECT_DOUBLE_EQ(marker.offsetSeconds, 65);
    EXPECT_EQ(marker.kind(), MarkerKind::important);
    EXPECT_EQ(marker.source, u"autoWatch"_s);
    EXPECT_EQ(marker.note, u"Keyword: Presupuesto"_s);
}

TEST_F(AutomaticKeywordMarkersTest, AMacRecordingGetsNoMarkers)
{
    // Given a meeting recorded here, without the preprocessing file, that says the keyword
    setKeywords({u"presupuesto"_s});
    auto meeting = meetingSaying({{65, u"el presupuesto"_s}}, false);

    // Then nothing is marked
    EXPECT_EQ(addMarkers(*meeting), 0);
    EXPECT_TRUE(meeting->markers().empty());
}

TEST_F(AutomaticKeywordMarkersTest, AnUnreadablePreprocessingFileCountsAsNone)
{
    setKeywords({u"presupuesto"_s});
    auto meeting = meetingSaying({{65, u"el presupuesto"_s}}, false);
    writePreprocessing(meeting->id, "{\"timeMap\": 3}");

    EXPECT_EQ(addMarkers(*meeting), 0);
    EXPECT_TRUE(meeting->markers().empty());
}

struct WordRow {
    const char* name;
    QString said;
    bool marked;
};

class AutomaticKeywordMarkers_Words : public AutomaticKeywordMarkersTest,
                                      public ::testing::WithParamInterface<WordRow> {};

TEST_P(AutomaticKeywordMarkers_Words, MatchWholeWordsIgnoringCaseAndAccents)
{
    setKeywords({u"presupuesto"_s});
    auto meeting = meetingSaying({{65, GetParam().said}}, true);
    EXPECT_EQ(addMarkers(*meeting), GetParam().marked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, AutomaticKeywordMarkers_Words,
                         ::testing::Values(WordRow{"Plain", u"el presupuesto"_s, true},
                                           WordRow{"UpperCase", u"EL PRESUPUESTO"_s, true},
                                           WordRow{"Accented", u"el presupuésto"_s, true},
                                           WordRow{"Punctuated", u"¿presupuesto?"_s, true},
                                           WordRow{"Plural", u"los presupuestos"_s, false},
                                           WordRow{"InsideAWord", u"antepresupuesto"_s, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutomaticKeywordMarkersTest, OneKeywordIsMarkedAtMostOncePerTwentySeconds)
{
    // Given the keyword said at 10 s, 25 s and 31 s
    setKeywords({u"budget"_s});
    auto meeting = meetingSaying({{25, u"budget again"_s}, {10, u"the budget"_s}, {31, u"budget once more"_s}}, true);

    // Then 25 s is too close to 10 s, while 31 s is 21 s after it
    EXPECT_EQ(addMarkers(*meeting), 2);
    EXPECT_EQ(automaticOffsets(*meeting), (std::vector<double>{10, 31}));
}

TEST_F(AutomaticKeywordMarkersTest, OneSegmentMarksEachKeywordItSays)
{
    setKeywords({u"budget"_s, u"release"_s});
    auto meeting = meetingSaying({{40, u"The release needs budget"_s}}, true);

    EXPECT_EQ(addMarkers(*meeting), 2);
    EXPECT_EQ(automaticOffsets(*meeting), (std::vector<double>{40, 40}));
}

struct EarlierMarkerRow {
    const char* name;
    double offset;
    QString source;
    std::optional<QString> note;
    bool markedAgain;
};

class AutomaticKeywordMarkers_Earlier : public AutomaticKeywordMarkersTest,
                                        public ::testing::WithParamInterface<EarlierMarkerRow> {};

TEST_P(AutomaticKeywordMarkers_Earlier, AnEarlierAutomaticMarkerOfTheKeywordHoldsItsMoment)
{
    // Given a watch recording saying the keyword at 65 s, with a marker already there
    setKeywords({u"Presupuesto"_s});
    auto meeting = meetingSaying({{65, u"el presupuesto"_s}}, true);
    meeting->markersStorage.append(std::make_shared<MeetingMarker>(QUuid::createUuid(), MarkerKind::important,
                                                                   GetParam().offset, GetParam().note,
                                                                   *fromRawValue<MarkerSource>(GetParam().source),
                                                                   QDateTime::currentDateTimeUtc()));

    // Then the moment is marked again only when that marker does not stand for it
    EXPECT_EQ(addMarkers(*meeting), GetParam().markedAgain ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AutomaticKeywordMarkers_Earlier,
    ::testing::Values(EarlierMarkerRow{"HalfASecondBefore", 64.5, u"autoWatch"_s, u"Keyword: presupuesto"_s, false},
                      EarlierMarkerRow{"ASecondBefore", 64.0, u"autoWatch"_s, u"Keyword: Presupuesto"_s, true},
                      EarlierMarkerRow{"NamesAnotherKeyword", 65, u"autoWatch"_s, u"Keyword: release"_s, true},
                      EarlierMarkerRow{"WithoutNote", 65, u"autoWatch"_s, std::nullopt, true},
                      EarlierMarkerRow{"PlacedByHand", 65, u"mac"_s, u"Keyword: Presupuesto"_s, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutomaticKeywordMarkersTest, RunningTwiceAddsMarkersOnlyOnce)
{
    // Given a watch recording whose keyword moments were marked and saved
    setKeywords({u"survey"_s, u"schedule"_s});
    auto meeting = meetingSaying({{5, u"the survey"_s}, {50, u"our schedule"_s}}, true);
    EXPECT_EQ(addMarkers(*meeting), 2);
    ASSERT_TRUE(m_store->save().has_value());

    // When the step runs again over the same transcript
    const qsizetype again = addMarkers(*meeting);

    // Then nothing is added
    EXPECT_EQ(again, 0);
    EXPECT_EQ(meeting->markers().size(), 2u);
}

TEST_F(AutomaticKeywordMarkersTest, NoKeywordsOrNoTranscriptMarkNothing)
{
    auto silent = meetingSaying({}, true);
    setKeywords({u"budget"_s});
    EXPECT_EQ(addMarkers(*silent), 0);

    QSettings().remove(u"autoMarkerKeywords"_s);
    auto talking = meetingSaying({{3, u"the budget"_s}}, true);
    EXPECT_EQ(addMarkers(*talking), 0);
    EXPECT_TRUE(talking->markers().empty());
}

} // namespace
} // namespace tessaro
