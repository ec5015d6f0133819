#pragma once

#include "processing/PipelineErrorDetail.h"
#include "store/Meeting.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace tessaro {

/// The text stored as a meeting's failure reason: the kind's title, one blank and its advice.
QString failureReasonText(ProcessingErrorKind kind, PipelineErrorStage stage);

/// The plain-text report of a recorded failure that the user copies for support (10 to 13 lines).
QString errorReport(const PipelineErrorDetail& detail, const QUuid& meetingID);

/// The report of a meeting whose failure has no readable detail (nine lines).
QString unrecordedErrorReport(const QString& stageName, const std::optional<QString>& reason, const Meeting& meeting,
                              const DiagnosticEnvironment& environment);

/// The report of the meeting's failure: of its stored detail, else the unrecorded report.
QString errorDetailReport(const Meeting& meeting, const DiagnosticEnvironment& environment);
/// The report of the meeting's failed speaker identification.
QString speakersErrorDetailReport(const Meeting& meeting, const DiagnosticEnvironment& environment);

} // namespace tessaro
