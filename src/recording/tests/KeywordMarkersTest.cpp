#include "recording/KeywordMarkers.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct NormalizeCase {
    const char* name;
    QStringList raw;
    QStringList expected;
};

QStringList numbered(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << u"topic%1"_s.arg(i);
    return words;
}

class KeywordMarkersNormalizeTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(KeywordMarkersNormalizeTest, AutoMarkerKeywords_Normalize_CollapsesCutsAndDeduplicates)
{
    // Given
    const NormalizeCase& c = GetParam();

    // When / Then
    EXPECT_EQ(AutoMarkerKeywords::normalize(c.raw), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, KeywordMarkersNormalizeTest,
    ::testing::Values(
        NormalizeCase{"FoldedDuplicatesAndWhitespace",
                      {u"Budget"_s, u"  budget  "_s, u"BÚDGET"_s, u"next   steps"_s},
                      {u"Budget"_s, u"next steps"_s}},
        NormalizeCase{"TabsAndLineBreaks", {u"\tfollow\n up \r\n"_s}, {u"follow up"_s}},
        NormalizeCase{"EmptyEntriesSkipped", {u""_s, u"   "_s, u"risk"_s}, {u"risk"_s}},
        NormalizeCase{"FullWidthFoldsLikeAscii", {u"ＲＩＳＫ"_s, u"risk"_s}, {u"ＲＩＳＫ"_s}},
        NormalizeCase{"ThirtyOneKeepsThirty", numbered(31), numbered(30)},
        NormalizeCase{"CutToFortyCharacters", {QString(50, u'a')}, {QString(40, u'a')}},
        NormalizeCase{"CutCountsPerceivedCharacters",
                      {QString(39, u'x') + u"e\u0301é"_s},
                      {QString(39, u'x') + u"e\u0301"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DetectCase {
    const char* name;
    QStringList keywords;
    std::vector<TranscriptLine> segments;
    std::vector<std::pair<double, QString>> expected; ///< (t, keyword)
};

class KeywordMarkersDetectTest : public ::testing::TestWithParam<DetectCase> {};

TEST_P(KeywordMarkersDetectTest, AutoMarkerKeywords_Detect_MarksWholeWordsOncePerInterval)
{
    // Given
    const DetectCase& c = GetParam();

    // When
    const std::vector<AutoMarker> markers =
        AutoMarkerKeywords::detect(c.keywords, c.segments, AutoMarkerKeywords::defaultRepeatInterval);

    // Then
    std::vector<std::pair<double, QString>> found;
    for (const AutoMarker& marker : markers) {
        EXPECT_EQ(marker.kind, u"important"_s);
        EXPECT_EQ(marker.reason, u"keyword"_s);
        ASSERT_TRUE(marker.keyword.has_value());
        found.emplace_back(marker.t, *marker.keyword);
    }
    EXPECT_EQ(found, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Transcripts, KeywordMarkersDetectTest,
    ::testing::Values(
        DetectCase{"NoKeywords", {}, {{u"budget"_s, 1}}, {}},
        DetectCase{"WordBoundaries",
                   {u"plan"_s},
                   {{u"the plan."_s, 1}, {u"plan-b"_s, 30}, {u"planning"_s, 60}, {u"plan2"_s, 90}},
                   {{1, u"plan"_s}, {30, u"plan"_s}}},
        DetectCase{"DiacriticsAndCaseIgnored", {u"cafe"_s}, {{u"Café?"_s, 0}, {u"CAFÉ"_s, 40}}, {{0, u"cafe"_s}, {40, u"cafe"_s}}},
        DetectCase{"SuppressedHitDoesNotMoveTheWindow",
                   {u"budget"_s},
                   {{u"budget"_s, 10}, {u"budget"_s, 25}, {u"budget"_s, 35}},
                   {{10, u"budget"_s}, {35, u"budget"_s}}},
        DetectCase{"ExactlyTheIntervalMarksAgain",
                   {u"budget"_s},
                   {{u"budget"_s, 10}, {u"budget"_s, 30}},
                   {{10, u"budget"_s}, {30, u"budget"_s}}},
        DetectCase{"TwoKeywordsInListOrder",
                   {u"risk"_s, u"budget"_s},
                   {{u"budget risk budget"_s, 5}},
                   {{5, u"risk"_s}, {5, u"budget"_s}}},
        DetectCase{"SegmentsOutOfOrder",
                   {u"risk"_s},
                   {{u"risk"_s, 90}, {u"risk"_s, 10}, {u"risk"_s, 50}},
                   {{10, u"risk"_s}, {50, u"risk"_s}, {90, u"risk"_s}}},
        DetectCase{"LaterMatchCountsAfterAFalseOne",
                   {u"plan"_s},
                   {{u"planning the plan"_s, 3}},
                   {{3, u"plan"_s}}},
        DetectCase{"SeveralWordsNeedOneSpace",
                   {u"next  steps"_s},
                   {{u"next   steps"_s, 0}, {u"Next steps!"_s, 30}},
                   {{30, u"next steps"_s}}},
        DetectCase{"LongKeywordMatchedInItsCutForm",
                   {QString(50, u'z')},
                   {{QString(40, u'z') + u" end"_s, 7}},
                   {{7, QString(40, u'z')}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeywordMarkersTest, AutoMarker_Json_OmitsAbsentKeyword)
{
    // Given
    const AutoMarker withKeyword{12.5, u"important"_s, u"keyword"_s, u"budget"_s};
    const AutoMarker withoutKeyword{3, u"important"_s, u"emphasis"_s, std::nullopt};

    // When
    const QJsonObject full = withKeyword.toJson();
    const QJsonObject bare = withoutKeyword.toJson();

    // Then
    EXPECT_EQ(full.keys(), (QStringList{u"keyword"_s, u"kind"_s, u"reason"_s, u"t"_s}));
    EXPECT_EQ(full.value(u"keyword"_s).toString(), u"budget"_s);
    EXPECT_FALSE(bare.contains(u"keyword"_s));
}

class KeywordMarkersSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear()
    {
        QSettings().clear();
        QSettings(QCoreApplication::organizationName(), u"com.orvanta.tessaro.shared"_s).clear();
    }
};

TEST_F(KeywordMarkersSettingsTest, AutoMarkerKeywords_Keywords_ReadsTheTextListOnly)
{
    // Given / When / Then: absent
    EXPECT_EQ(AutoMarkerKeywords{}.keywords(), QStringList());

    // Given / When / Then: not a list of texts
    QSettings().setValue(u"autoMarkerKeywords"_s, 42);
    EXPECT_EQ(AutoMarkerKeywords{}.keywords(), QStringList());

    // Given / When / Then: a list, normalised
    QSettings().setValue(u"autoMarkerKeywords"_s, QStringList{u" Budget "_s, u"budget"_s, u"risk"_s});
    EXPECT_EQ(AutoMarkerKeywords{}.keywords(), (QStringList{u"Budget"_s, u"risk"_s}));
}

TEST_F(KeywordMarkersSettingsTest, AutoMarkerKeywords_Keywords_ReadsTheNamedSuite)
{
    // Given
    QSettings(QCoreApplication::organizationName(), u"com.orvanta.tessaro.shared"_s)
        .setValue(u"autoMarkerKeywords"_s, QStringList{u"deadline"_s});
    QSettings().setValue(u"autoMarkerKeywords"_s, QStringList{u"risk"_s});

    // When
    const QStringList fromSuite = AutoMarkerKeywords{u"com.orvanta.tessaro.shared"_s}.keywords();

    // Then
    EXPECT_EQ(fromSuite, QStringList{u"deadline"_s});
}

} // namespace
} // namespace tessaro
