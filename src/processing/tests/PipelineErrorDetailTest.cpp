#include "processing/PipelineErrorDetail.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kOccurredAt(QDate(2026, 5, 4), QTime(9, 8, 7), Qt::UTC);

PipelineErrorDetail minimalDetail()
{
    PipelineErrorDetail detail;
    detail.kind = ProcessingErrorKind::audioUnreadable;
    detail.domain = u"tessaro.TranscriptionError"_s;
    detail.code = 2;
    detail.errorType = u"tessaro.TranscriptionError.audioUnreadable"_s;
    detail.appVersion = u"1.4.0 (212)"_s;
    detail.osVersion = u"Debian GNU/Linux 12 (bookworm) (kernel 6.1.0)"_s;
    detail.occurredAt = kOccurredAt;
    return detail;
}

PipelineErrorDetail fullDetail()
{
    PipelineErrorDetail detail = minimalDetail();
    detail.stage = PipelineErrorStage::ai;
    detail.kind = ProcessingErrorKind::modelBusy;
    detail.part = u"summary"_s;
    detail.failedParts = QStringList{u"minutes"_s, u"timeline"_s};
    detail.model = u"onDevice"_s;
    detail.appState = PipelineAppState::background;
    return detail;
}

TEST(PipelineErrorDetailJson, PipelineErrorDetail_Encoded_WritesTheSevenKeysInSortedOrder)
{
    // Given a detail with every optional member absent
    // When it is encoded
    const auto text = minimalDetail().encoded();

    // Then exactly the seven always-written keys appear, sorted, compact, with a whole-second UTC date
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, uR"j({"appVersion":"1.4.0 (212)","code":2,"domain":"tessaro.TranscriptionError",)j"
                     uR"j("errorType":"tessaro.TranscriptionError.audioUnreadable","kind":"audioUnreadable",)j"
                     uR"j("occurredAt":"2026-05-04T09:08:07Z","osVersion":"Debian GNU/Linux 12 (bookworm) (kernel 6.1.0)"})j"_s);
}

TEST(PipelineErrorDetailJson, PipelineErrorDetail_Encoded_WritesEveryKeyWhenPresent)
{
    // Given a detail with every member present and a date with milliseconds
    PipelineErrorDetail detail = fullDetail();
    detail.occurredAt = kOccurredAt.addMSecs(640);

    // When it is encoded
    const auto text = detail.encoded();

    // Then the twelve keys come in sorted order, the parts as an array in their order and the date cut to seconds
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, uR"j({"appState":"background","appVersion":"1.4.0 (212)","code":2,)j"
                     uR"j("domain":"tessaro.TranscriptionError","errorType":"tessaro.TranscriptionError.audioUnreadable",)j"
                     uR"j("failedParts":["minutes","timeline"],"kind":"modelBusy","model":"onDevice",)j"
                     uR"j("occurredAt":"2026-05-04T09:08:07Z","osVersion":"Debian GNU/Linux 12 (bookworm) (kernel 6.1.0)",)j"
                     uR"j("part":"summary","stage":"ai"})j"_s);
}

TEST(PipelineErrorDetailJson, PipelineErrorDetail_RoundTrip_GivesAnEqualDetail)
{
    for (const PipelineErrorDetail& detail : {minimalDetail(), fullDetail()}) {
        const auto decoded = PipelineErrorDetail::decoded(detail.encoded());
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, detail) << detail.encoded()->toStdString();
    }
}

TEST(PipelineErrorDetailJson, PipelineErrorDetail_RoundTrip_KeepsAnEmptyPartsList)
{
    // Given a detail whose failed parts are present but empty (only read, never written by the pipeline)
    PipelineErrorDetail detail = minimalDetail();
    detail.failedParts = QStringList{};

    // When it goes through JSON
    const auto decoded = PipelineErrorDetail::decoded(detail.encoded());

    // Then the list stays present and empty
    ASSERT_TRUE(decoded.has_value());
    ASSERT_TRUE(decoded->failedParts.has_value());
    EXPECT_TRUE(decoded->failedParts->isEmpty());
}

TEST(PipelineErrorDetailJson, PipelineErrorDetail_Equality_ComparesEveryMember)
{
    const PipelineErrorDetail detail = fullDetail();
    PipelineErrorDetail other = detail;
    EXPECT_EQ(other, detail);
    other.failedParts = QStringList{u"timeline"_s, u"minutes"_s};
    EXPECT_NE(other, detail) << "lists compare element by element, in order";
    other = detail;
    other.model.reset();
    EXPECT_NE(other, detail) << "an absent and a present optional differ";
    other = detail;
    other.occurredAt = detail.occurredAt.addMSecs(1);
    EXPECT_NE(other, detail) << "dates compare exactly";
}

struct LenientCase {
    const char* name;
    QString text;
    std::function<void(const PipelineErrorDetail&)> check;
};

class PipelineErrorDetailLenientTest : public ::testing::TestWithParam<LenientCase> {};

TEST_P(PipelineErrorDetailLenientTest, PipelineErrorDetail_Decoded_ReadsMemberByMember)
{
    const auto detail = PipelineErrorDetail::decoded(GetParam().text);
    ASSERT_TRUE(detail.has_value());
    GetParam().check(*detail);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PipelineErrorDetailLenientTest,
    ::testing::Values(
        LenientCase{"EmptyObjectTakesDefaults", u"{}"_s,
                    [](const PipelineErrorDetail& detail) {
                        EXPECT_FALSE(detail.stage.has_value());
                        EXPECT_EQ(detail.kind, ProcessingErrorKind::unknown);
                        EXPECT_TRUE(detail.domain.isEmpty());
                        EXPECT_TRUE(detail.errorType.isEmpty());
                        EXPECT_TRUE(detail.appVersion.isEmpty());
                        EXPECT_TRUE(detail.osVersion.isEmpty());
                        EXPECT_EQ(detail.code, 0);
                        EXPECT_FALSE(detail.part || detail.failedParts || detail.model || detail.appState);
                        EXPECT_EQ(detail.occurredAt, PipelineErrorEvent::distantPast());
                    }},
        LenientCase{"UnknownKindReadsAsUnknown", uR"j({"kind":"meltdown","code":7})j"_s,
                    [](const PipelineErrorDetail& detail) {
                        EXPECT_EQ(detail.kind, ProcessingErrorKind::unknown);
                        EXPECT_EQ(detail.code, 7);
                    }},
        LenientCase{"UnknownKindKeepsOtherMembers", uR"j({"kind":"Unknown","domain":"POSIX","part":"summary"})j"_s,
                    [](const PipelineErrorDetail& detail) {
                        EXPECT_EQ(detail.kind, ProcessingErrorKind::unknown);
                        EXPECT_EQ(detail.domain, u"POSIX"_s);
                        EXPECT_EQ(detail.part, u"summary"_s);
                    }},
        LenientCase{"NumericStageIsAbsent", uR"j({"stage":1,"kind":"diskFull"})j"_s,
                    [](const PipelineErrorDetail& detail) {
                        EXPECT_FALSE(detail.stage.has_value());
                        EXPECT_EQ(detail.kind, ProcessingErrorKind::diskFull);
                    }},
        LenientCase{"MisspelledStageIsAbsent", uR"j({"stage":"AI"})j"_s,
                    [](const PipelineErrorDetail& detail) { EXPECT_FALSE(detail.stage.has_value()); }},
        LenientCase{"TextCodeIsZero", uR"j({"code":"-1009","domain":"QNetworkReply"})j"_s,
                    [](const PipelineErrorDetail& detail) {
                        EXPECT_EQ(detail.code, 0);
                        EXPECT_EQ(detail.domain, u"QNetworkReply"_s);
                    }},
        LenientCase{"NegativeCodeRead", uR"j({"code":-1009})j"_s,
                    [](const PipelineErrorDetail& detail) { EXPECT_EQ(detail.code, -1009); }},
        LenientCase{"WrongTypedTextsAreEmptyOrAbsent",
                    uR"j({"domain":5,"errorType":null,"appVersion":[],"osVersion":{},"part":3,"model":false})j"_s,
                    [](const PipelineErrorDetail& detail) {
                        EXPECT_TRUE(detail.domain.isEmpty());
                        EXPECT_TRUE(detail.errorType.isEmpty());
                        EXPECT_TRUE(detail.appVersion.isEmpty());
                        EXPECT_TRUE(detail.osVersion.isEmpty());
                        EXPECT_FALSE(detail.part.has_value());
                        EXPECT_FALSE(detail.model.has_value());
                    }},
        LenientCase{"PartsNotAnArrayAreAbsent", uR"j({"failedParts":"minutes"})j"_s,
                    [](const PipelineErrorDetail& detail) { EXPECT_FALSE(detail.failedParts.has_value()); }},
        LenientCase{"PartsWithANumberAreAbsent", uR"j({"failedParts":["minutes",4]})j"_s,
                    [](const PipelineErrorDetail& detail) { EXPECT_FALSE(detail.failedParts.has_value()); }},
        LenientCase{"UnknownAppStateIsAbsent", uR"j({"appState":"suspended"})j"_s,
                    [](const PipelineErrorDetail& detail) { EXPECT_FALSE(detail.appState.has_value()); }},
        LenientCase{"BadDateIsTheDistantPast", uR"j({"occurredAt":"yesterday"})j"_s,
                    [](const PipelineErrorDetail& detail) {
                        EXPECT_EQ(detail.occurredAt, PipelineErrorEvent::distantPast());
                    }},
        LenientCase{"NumericDateIsTheDistantPast", uR"j({"occurredAt":1700000000})j"_s,
                    [](const PipelineErrorDetail& detail) {
                        EXPECT_EQ(detail.occurredAt, PipelineErrorEvent::distantPast());
                    }},
        LenientCase{"UnknownKeysIgnored", uR"j({"kind":"noNetwork","retries":3})j"_s,
                    [](const PipelineErrorDetail& detail) {
                        EXPECT_EQ(detail.kind, ProcessingErrorKind::noNetwork);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

struct UndecodableCase {
    const char* name;
    std::optional<QString> text;
};

class PipelineErrorDetailUndecodableTest : public ::testing::TestWithParam<UndecodableCase> {};

TEST_P(PipelineErrorDetailUndecodableTest, PipelineErrorDetail_Decoded_GivesNothing)
{
    EXPECT_FALSE(PipelineErrorDetail::decoded(GetParam().text).has_value());
}

INSTANTIATE_TEST_SUITE_P(Texts, PipelineErrorDetailUndecodableTest,
                         ::testing::Values(UndecodableCase{"Absent", std::nullopt}, UndecodableCase{"Empty", u""_s},
                                           UndecodableCase{"Array", u"[]"_s}, UndecodableCase{"Number", u"42"_s},
                                           UndecodableCase{"Truncated", uR"j({"kind":"diskFull")j"_s},
                                           UndecodableCase{"PlainText", u"disk full"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RawValueCase {
    const char* name;
    QString text;
    bool isStage;
    bool isKind;
    bool isAppState;
};

class PipelineErrorRawValueTest : public ::testing::TestWithParam<RawValueCase> {};

TEST_P(PipelineErrorRawValueTest, RawValues_Parse_OnlyExactSpellings)
{
    const RawValueCase& row = GetParam();
    EXPECT_EQ(fromRawValue<PipelineErrorStage>(row.text).has_value(), row.isStage);
    EXPECT_EQ(fromRawValue<ProcessingErrorKind>(row.text).has_value(), row.isKind);
    EXPECT_EQ(fromRawValue<PipelineAppState>(row.text).has_value(), row.isAppState);
}

INSTANTIATE_TEST_SUITE_P(Texts, PipelineErrorRawValueTest,
                         ::testing::Values(RawValueCase{"Watch", u"watch"_s, true, false, false},
                                           RawValueCase{"CapitalWatch", u"Watch"_s, false, false, false},
                                           RawValueCase{"CapitalAI", u"AI"_s, false, false, false},
                                           RawValueCase{"Empty", u""_s, false, false, false},
                                           RawValueCase{"UnknownIsAKind", u"unknown"_s, false, true, false},
                                           RawValueCase{"Background", u"background"_s, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PipelineErrorRawValues, RawValues_EveryCase_ParsesBack)
{
    for (auto stage : allCases<PipelineErrorStage>())
        EXPECT_EQ(fromRawValue<PipelineErrorStage>(rawValue(stage)), stage);
    for (auto kind : allCases<ProcessingErrorKind>())
        EXPECT_EQ(fromRawValue<ProcessingErrorKind>(rawValue(kind)), kind);
    for (auto state : allCases<PipelineAppState>())
        EXPECT_EQ(fromRawValue<PipelineAppState>(rawValue(state)), state);
}

TEST(PipelineErrorDetailLogEvent, PipelineErrorDetail_LogEvent_CarriesTheSharedMembers)
{
    // Given a full detail
    const PipelineErrorDetail detail = fullDetail();
    const QUuid meetingID = QUuid::createUuid();

    // When it becomes a log line
    const PipelineErrorEvent event = detail.logEvent(meetingID, 12.5, 3600.0);

    // Then the members it shares are unchanged, the times are the given ones and no task step is set
    EXPECT_EQ(event.meetingID, meetingID);
    EXPECT_EQ(event.stage, detail.stage);
    EXPECT_EQ(event.kind, detail.kind);
    EXPECT_EQ(event.domain, detail.domain);
    EXPECT_EQ(event.code, detail.code);
    EXPECT_EQ(event.errorType, detail.errorType);
    EXPECT_EQ(event.part, detail.part);
    EXPECT_EQ(event.model, detail.model);
    EXPECT_EQ(event.appState, detail.appState);
    EXPECT_EQ(event.appVersion, detail.appVersion);
    EXPECT_EQ(event.occurredAt, detail.occurredAt);
    EXPECT_EQ(event.stageSeconds, 12.5);
    EXPECT_EQ(event.audioSeconds, 3600.0);
    EXPECT_FALSE(event.backgroundTask.has_value());
    // The line is written with the same writer: failed parts and the system stay out of it
    const QString line = QString::fromUtf8(event.toJsonLine());
    EXPECT_FALSE(line.contains(u"failedParts"_s));
    EXPECT_FALSE(line.contains(u"osVersion"_s));
    EXPECT_TRUE(line.contains(uR"j("occurredAt":"2026-05-04T09:08:07Z")j"_s));
}

} // namespace
} // namespace tessaro
