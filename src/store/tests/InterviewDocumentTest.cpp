#include "store/InterviewDocument.h"
#include "store/Meeting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using InterviewRoles::Exchange;

std::shared_ptr<Meeting> newMeeting()
{
    return std::make_shared<Meeting>(QUuid::createUuid(), u"Interview"_s, QDateTime::currentDateTimeUtc(),
                                     std::nullopt, MeetingMode::inPerson, MeetingStatus::ready, std::nullopt,
                                     std::nullopt, std::nullopt, false);
}

InterviewDocument sampleDocument()
{
    return InterviewDocument{
        {u"She leads the team."_s, u"They ship \u00E9t\u00E9 releases."_s},
        {{u"We ship every week without fail"_s, 12.5}, {u"Quality comes first in everything"_s, std::nullopt}},
        QDateTime(QDate(2026, 3, 4), QTime(9, 30, 15, 250), QTimeZone::utc()),
        u"2-1-15-11"_s};
}

TEST(InterviewDocument_Json, RoundTripsEveryField)
{
    // Given
    const InterviewDocument document = sampleDocument();

    // When
    const QByteArray json = document.toJson();
    const auto decoded = InterviewDocument::fromJson(json);

    // Then
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, document);
    EXPECT_FALSE(json.contains('\n'));
}

TEST(InterviewDocument_Json, WritesTheDefinedKeysAndReferenceDate)
{
    // Given a document made one day after the reference date
    InterviewDocument document = sampleDocument();
    document.generatedAt = QDateTime(QDate(2001, 1, 2), QTime(0, 0), QTimeZone::utc());

    // When
    const QJsonObject object = QJsonDocument::fromJson(document.toJson()).object();

    // Then
    EXPECT_EQ(object.value(u"generatedAt"_s).toDouble(), 86400.0);
    EXPECT_EQ(object.value(u"sourceSignature"_s).toString(), u"2-1-15-11"_s);
    EXPECT_EQ(object.value(u"summary"_s).toArray().size(), 2);
    const QJsonArray quotes = object.value(u"quotes"_s).toArray();
    ASSERT_EQ(quotes.size(), 2);
    EXPECT_EQ(quotes[0].toObject().value(u"start"_s).toDouble(), 12.5);
    EXPECT_FALSE(quotes[1].toObject().contains(u"start"_s));
}

struct JsonCase {
    const char* name;
    QByteArray json;
    bool decodes;
};

class InterviewDocument_Decode : public testing::TestWithParam<JsonCase> {};

TEST_P(InterviewDocument_Decode, NeedsAllFourKeys)
{
    EXPECT_EQ(InterviewDocument::fromJson(GetParam().json).has_value(), GetParam().decodes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InterviewDocument_Decode,
    testing::Values(
        JsonCase{"complete", R"({"summary":["A"],"quotes":[{"text":"q","start":3}],"generatedAt":5,"sourceSignature":"1-1-2-1"})", true},
        JsonCase{"quoteWithoutStart", R"({"summary":[],"quotes":[{"text":"q"}],"generatedAt":5,"sourceSignature":"s"})", true},
        JsonCase{"noSignature", R"({"summary":[],"quotes":[],"generatedAt":5})", false},
        JsonCase{"noSummary", R"({"quotes":[],"generatedAt":5,"sourceSignature":"s"})", false},
        JsonCase{"noQuotes", R"({"summary":[],"generatedAt":5,"sourceSignature":"s"})", false},
        JsonCase{"noDate", R"({"summary":[],"quotes":[],"sourceSignature":"s"})", false},
        JsonCase{"quoteWithoutText", R"({"summary":[],"quotes":[{"start":1}],"generatedAt":5,"sourceSignature":"s"})", false},
        JsonCase{"dateAsText", R"({"summary":[],"quotes":[],"generatedAt":"x","sourceSignature":"s"})", false},
        JsonCase{"sentenceNotText", R"({"summary":[1],"quotes":[],"generatedAt":5,"sourceSignature":"s"})", false},
        JsonCase{"notJson", "{summary", false}, JsonCase{"empty", "", false}),
    [](const testing::TestParamInfo<JsonCase>& info) { return info.param.name; });

TEST(InterviewDocument_Storage, SavesLoadsAndClears)
{
    // Given
    auto meeting = newMeeting();
    const InterviewDocument document = sampleDocument();

    // When / Then
    EXPECT_EQ(InterviewDocument::load(*meeting), std::nullopt);
    InterviewDocument::save(document, *meeting);
    EXPECT_EQ(InterviewDocument::load(*meeting), document);
    InterviewDocument::save(std::nullopt, *meeting);
    EXPECT_EQ(meeting->interviewDocumentStorage, u""_s);
    meeting->interviewDocumentStorage = u"{\"summary\":[]}"_s;
    EXPECT_EQ(InterviewDocument::load(*meeting), std::nullopt);
}

TEST(InterviewDocument_Signature, CountsExchangesQuestionsAndCharacters)
{
    // Given an opening answer "Yes", then "Why?" answered "Because."
    const std::vector<Exchange> exchanges{
        Exchange{QUuid::createUuid(), u""_s, std::nullopt, u"Yes"_s, 0.0},
        Exchange{QUuid::createUuid(), u"Why?"_s, 1.0, u"Because."_s, 2.0},
    };

    // Then
    EXPECT_EQ(InterviewDocument::signatureOf(exchanges), u"2-1-15-11"_s);
    EXPECT_EQ(InterviewDocument::signatureOf({}), u"0-0-0-0"_s);
    // A user-perceived character counts once, however many code units it takes.
    EXPECT_EQ(InterviewDocument::signatureOf({Exchange{QUuid::createUuid(), u"e\u0301?"_s, 0.0,
                                                       u"\U0001F44D"_s, 1.0}}),
              u"1-1-3-1"_s);
}

TEST(InterviewDocument_Signature, GoesStaleWhenThePairingChanges)
{
    // Given a document made from the automatic pairing
    auto meeting = newMeeting();
    meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Why?"_s, 0, 1,
                                                                        Speaker::unknown, 1, false));
    meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Because."_s, 1, 2,
                                                                        Speaker::unknown, 2, false));
    InterviewDocument document = sampleDocument();
    document.sourceSignature = InterviewDocument::signatureOf(InterviewRoles::exchanges(*meeting));
    EXPECT_TRUE(document.isCurrent(*meeting));

    // When the other speaker becomes the interviewer
    meeting->interviewerKey = u"speaker:2"_s;

    // Then
    EXPECT_FALSE(document.isCurrent(*meeting));
}

} // namespace
} // namespace tessaro
