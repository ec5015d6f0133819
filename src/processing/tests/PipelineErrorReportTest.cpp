#include "processing/PipelineErrorReport.h"

#include "store/ProcessingErrorMessages.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QUuid kMeetingID(u"3f2504e0-4f89-41d3-9a0c-0305e82c3301"_s);
const DiagnosticEnvironment kEnvironment{u"2.0.0 (300)"_s, u"Debian GNU/Linux 12 (bookworm) (kernel 6.1.0-18-amd64)"_s};

PipelineErrorDetail bareDetail()
{
    PipelineErrorDetail detail;
    detail.kind = ProcessingErrorKind::noNetwork;
    detail.domain = u"QNetworkReply"_s;
    detail.code = -1009;
    detail.errorType = u"tessaro.PlatformError"_s;
    detail.appVersion = u"1.4.0 (212)"_s;
    detail.osVersion = u"Debian GNU/Linux 12 (bookworm) (kernel 6.1.0)"_s;
    detail.occurredAt = QDateTime(QDate(2026, 5, 4), QTime(9, 8, 7, 450), Qt::UTC);
    return detail;
}

struct ReportCase {
    const char* name;
    PipelineErrorDetail detail;
    QString expected;
};

PipelineErrorDetail withEverything()
{
    PipelineErrorDetail detail = bareDetail();
    detail.stage = PipelineErrorStage::ai;
    detail.part = u"summary"_s;
    detail.failedParts = QStringList{u"minutes"_s, u"timeline"_s};
    detail.appState = PipelineAppState::background;
    detail.model = u"mixed"_s;
    return detail;
}

PipelineErrorDetail withEmptyParts()
{
    PipelineErrorDetail detail = bareDetail();
    detail.stage = PipelineErrorStage::transcription;
    detail.failedParts = QStringList{};
    detail.model = u"speech-transcriber (es-ES)"_s;
    return detail;
}

class ErrorReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ErrorReportTest, ErrorReport_Detail_GivesTheGoldenText)
{
    EXPECT_EQ(errorReport(GetParam().detail, kMeetingID), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Details, ErrorReportTest,
                         ::testing::Values(ReportCase{"TenLinesWhenBare", bareDetail(),
                                                      u"Velmora error detail\n"
                                                      u"Stage: unknown\n"
                                                      u"Error: QNetworkReply (code -1009)\n"
                                                      u"Kind: noNetwork\n"
                                                      u"Type: tessaro.PlatformError\n"
                                                      u"Model: n/a\n"
                                                      u"App version: 1.4.0 (212)\n"
                                                      u"OS: Debian GNU/Linux 12 (bookworm) (kernel 6.1.0)\n"
                                                      u"Date: 2026-05-04T09:08:07Z\n"
                                                      u"Meeting ID: 3F2504E0-4F89-41D3-9A0C-0305E82C3301"_s},
                                           ReportCase{"ThirteenLinesWhenFull", withEverything(),
                                                      u"Velmora error detail\n"
                                                      u"Stage: ai\n"
                                                      u"Error: QNetworkReply (code -1009)\n"
                                                      u"Kind: noNetwork\n"
                                                      u"Type: tessaro.PlatformError\n"
                                                      u"Failed part: summary\n"
                                                      u"Missing parts: minutes, timeline\n"
                                                      u"App state: background\n"
                                                      u"Model: mixed\n"
                                                      u"App version: 1.4.0 (212)\n"
                                                      u"OS: Debian GNU/Linux 12 (bookworm) (kernel 6.1.0)\n"
                                                      u"Date: 2026-05-04T09:08:07Z\n"
                                                      u"Meeting ID: 3F2504E0-4F89-41D3-9A0C-0305E82C3301"_s},
                                           ReportCase{"EmptyMissingPartsLine", withEmptyParts(),
                                                      u"Velmora error detail\n"
                                                      u"Stage: transcription\n"
                                                      u"Error: QNetworkReply (code -1009)\n"
                                                      u"Kind: noNetwork\n"
                                                      u"Type: tessaro.PlatformError\n"
                                                      u"Missing parts: \n"
                                                      u"Model: speech-transcriber (es-ES)\n"
                                                      u"App version: 1.4.0 (212)\n"
                                                      u"OS: Debian GNU/Linux 12 (bookworm) (kernel 6.1.0)\n"
                                                      u"Date: 2026-05-04T09:08:07Z\n"
                                                      u"Meeting ID: 3F2504E0-4F89-41D3-9A0C-0305E82C3301"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

std::shared_ptr<Meeting> meetingAt(MeetingStatus status)
{
    auto meeting = std::make_shared<Meeting>();
    meeting->id = kMeetingID;
    meeting->status = status;
    meeting->updatedAt = QDateTime(QDate(2026, 6, 1), QTime(18, 30, 5), Qt::UTC);
    return meeting;
}

QString unrecorded(const QString& stage, const QString& status, const QString& reason)
{
    return u"Velmora error detail\n"
           u"Stage: "_s + stage + u"\n"
           u"Error: not recorded (processed by an earlier version)\n"
           u"Status: "_s + status + u"\n"
           u"Reason: "_s + reason + u"\n"
           u"App version: 2.0.0 (300)\n"
           u"OS: Debian GNU/Linux 12 (bookworm) (kernel 6.1.0-18-amd64)\n"
           u"Date: 2026-06-01T18:30:05Z\n"
           u"Meeting ID: 3F2504E0-4F89-41D3-9A0C-0305E82C3301"_s;
}

TEST(MeetingErrorReport, ErrorDetailReport_StoredDetail_ReportsIt)
{
    // Given a failed meeting with a stored detail
    const auto held = meetingAt(MeetingStatus::failed);
    Meeting& meeting = *held;
    meeting.errorDetailStorage = withEverything().encoded();
    meeting.failureReason = u"There's no internet connection. Connect to the internet and tap Retry."_s;

    // When its report is asked for
    // Then it is the detail's report, dated when the failure happened
    EXPECT_EQ(errorDetailReport(meeting, kEnvironment), errorReport(withEverything(), kMeetingID));
}

struct UnrecordedCase {
    const char* name;
    std::optional<QString> storedDetail;
    std::optional<QString> reason;
    QString expected;
};

class UnrecordedReportTest : public ::testing::TestWithParam<UnrecordedCase> {};

TEST_P(UnrecordedReportTest, ErrorDetailReport_NoReadableDetail_GivesTheUnrecordedReport)
{
    // Given a failed meeting whose detail is missing or unreadable
    const auto held = meetingAt(MeetingStatus::failed);
    Meeting& meeting = *held;
    meeting.errorDetailStorage = GetParam().storedDetail;
    meeting.failureReason = GetParam().reason;

    // When its report is asked for
    // Then it names no error, shows the running version and the meeting's last change
    EXPECT_EQ(errorDetailReport(meeting, kEnvironment), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Meetings, UnrecordedReportTest,
    ::testing::Values(UnrecordedCase{"NoDetail", std::nullopt, u"We couldn't transcribe the meeting."_s,
                                     unrecorded(u"unknown"_s, u"failed"_s, u"We couldn't transcribe the meeting."_s)},
                      UnrecordedCase{"DetailNotAnObject", u"[1,2]"_s, std::nullopt,
                                     unrecorded(u"unknown"_s, u"failed"_s, u"n/a"_s)},
                      UnrecordedCase{"DetailNotJson", u"disk full"_s, u"Free up some space."_s,
                                     unrecorded(u"unknown"_s, u"failed"_s, u"Free up some space."_s)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeetingErrorReport, SpeakersErrorDetailReport_OnlyMainFailure_GivesUnrecordedSpeakersReport)
{
    // Given a meeting whose only failure is in the main fields
    const auto held = meetingAt(MeetingStatus::ready);
    Meeting& meeting = *held;
    meeting.errorDetailStorage = withEverything().encoded();
    meeting.failureReason = u"main failure"_s;

    // When its speakers report is asked for
    // Then it is the unrecorded report of the stage "speakers" without a reason
    EXPECT_EQ(speakersErrorDetailReport(meeting, kEnvironment), unrecorded(u"speakers"_s, u"ready"_s, u"n/a"_s));

    // And with a speakers reason but no detail, the reason is shown
    meeting.speakersFailureReason = u"We couldn't identify the speakers."_s;
    EXPECT_EQ(speakersErrorDetailReport(meeting, kEnvironment),
              unrecorded(u"speakers"_s, u"ready"_s, u"We couldn't identify the speakers."_s));
}

TEST(MeetingErrorReport, SpeakersErrorDetailReport_StoredDetail_ReportsIt)
{
    const auto held = meetingAt(MeetingStatus::ready);
    Meeting& meeting = *held;
    PipelineErrorDetail detail = bareDetail();
    detail.stage = PipelineErrorStage::speakers;
    detail.model = u"speaker-diarization"_s;
    meeting.speakersErrorDetailStorage = detail.encoded();

    EXPECT_EQ(speakersErrorDetailReport(meeting, kEnvironment), errorReport(detail, kMeetingID));
}

TEST(FailureReasonText, FailureReasonText_JoinsTitleAndAdviceWithOneBlank)
{
    EXPECT_EQ(failureReasonText(ProcessingErrorKind::noNetwork, PipelineErrorStage::transcription),
              u"There's no internet connection. Connect to the internet and tap Retry."_s);
    for (auto stage : allCases<PipelineErrorStage>()) {
        for (auto kind : allCases<ProcessingErrorKind>()) {
            const ProcessingErrorMessage message = userMessage(kind, stage);
            EXPECT_EQ(failureReasonText(kind, stage), message.title + u' ' + message.advice);
        }
    }
}

TEST(FailureReasonText, FailureReasonText_UnknownKind_TakesTheStageFallback)
{
    EXPECT_EQ(failureReasonText(ProcessingErrorKind::unknown, PipelineErrorStage::speakers),
              u"We couldn't identify the speakers. The transcript and minutes are saved without separating speakers. "
              u"Tap Retry to try again."_s);
}

} // namespace
} // namespace tessaro
