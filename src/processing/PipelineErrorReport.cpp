#include "processing/PipelineErrorReport.h"

#include "store/DiagnosticJson.h"
#include "store/ProcessingErrorMessages.h"
#include "store/StoredValue.h"

#include <QStringList>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QString kReportHeading = u"Velmora error detail"_s;

QString reportOf(const std::optional<QString>& storedDetail, const std::optional<QString>& reason,
                 const QString& stageName, const Meeting& meeting, const DiagnosticEnvironment& environment)
{
    if (const auto detail = PipelineErrorDetail::decoded(storedDetail))
        return errorReport(*detail, meeting.id);
    return unrecordedErrorReport(stageName, reason, meeting, environment);
}

} // namespace

QString failureReasonText(ProcessingErrorKind kind, PipelineErrorStage stage)
{
    const ProcessingErrorMessage message = userMessage(kind, stage);
    return message.title + u' ' + message.advice;
}

QString errorReport(const PipelineErrorDetail& detail, const QUuid& meetingID)
{
    QStringList lines{
        kReportHeading,
        u"Stage: "_s + (detail.stage ? rawValue(*detail.stage) : u"unknown"_s),
        u"Error: "_s + detail.domain + u" (code "_s + QString::number(detail.code) + u')',
        u"Kind: "_s + rawValue(detail.kind),
        u"Type: "_s + detail.errorType,
    };
    if (detail.part)
        lines.append(u"Failed part: "_s + *detail.part);
    if (detail.failedParts)
        lines.append(u"Missing parts: "_s + detail.failedParts->join(u", "_s));
    if (detail.appState)
        lines.append(u"App state: "_s + rawValue(*detail.appState));
    lines.append(u"Model: "_s + detail.model.value_or(u"n/a"_s));
    lines.append(u"App version: "_s + detail.appVersion);
    lines.append(u"OS: "_s + detail.osVersion);
    lines.append(u"Date: "_s + diagnosticJson::dateText(detail.occurredAt));
    lines.append(u"Meeting ID: "_s + uuidText(meetingID));
    return lines.join(u'\n');
}

QString unrecordedErrorReport(const QString& stageName, const std::optional<QString>& reason, const Meeting& meeting,
                              const DiagnosticEnvironment& environment)
{
    const QStringList lines{
        kReportHeading,
        u"Stage: "_s + stageName,
        u"Error: not recorded (processed by an earlier version)"_s,
        u"Status: "_s + rawValue(meeting.status),
        u"Reason: "_s + reason.value_or(u"n/a"_s),
        u"App version: "_s + environment.appVersion,
        u"OS: "_s + environment.osVersion,
        u"Date: "_s + diagnosticJson::dateText(meeting.updatedAt),
        u"Meeting ID: "_s + uuidText(meeting.id),
    };
    return lines.join(u'\n');
}

QString errorDetailReport(const Meeting& meeting, const DiagnosticEnvironment& environment)
{
    return reportOf(meeting.errorDetailStorage, meeting.failureReason, u"unknown"_s, meeting, environment);
}

QString speakersErrorDetailReport(const Meeting& meeting, const DiagnosticEnvironment& environment)
{
    return reportOf(meeting.speakersErrorDetailStorage, meeting.speakersFailureReason, u"speakers"_s, meeting,
                    environment);
}

} // namespace tessaro
