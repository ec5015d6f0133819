#pragma once

#include "processing/PipelineError.h"
#include "store/PipelineErrorEvent.h"
#include "store/PipelineErrorKinds.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace tessaro {

/// What a failure record says about the running program and the computer; the composition
/// root reads both once, tests pass fixed texts.
struct DiagnosticEnvironment {
    /// "<version> (<build>)", with "?" for a part the build did not record.
    QString appVersion;
    /// The operating system's name, version and kernel, on one line.
    QString osVersion;

    /// This computer's operating system with the given application version.
    static DiagnosticEnvironment running(QString appVersion);
    /// "Debian GNU/Linux 12 (bookworm) (kernel 6.1.0-18-amd64)".
    static QString operatingSystemVersion();
};

/// The machine-readable account of one processing failure, kept as JSON on the meeting
/// (`errorDetailStorage`, `speakersErrorDetailStorage`) and sent to the pipeline error log.
struct PipelineErrorDetail {
    std::optional<PipelineErrorStage> stage;
    ProcessingErrorKind kind = ProcessingErrorKind::unknown;
    QString domain;
    qint64 code = 0;
    /// At most `maxErrorTypeLength` characters of `errorDescription` of the error.
    QString errorType;
    /// The deliverable part the failure concerns (AI stage only).
    std::optional<QString> part;
    /// The deliverable parts that failed and were not recovered (AI stage only); never empty
    /// when written by the pipeline.
    std::optional<QStringList> failedParts;
    /// The engine that was working: "speech-transcriber (es-ES)", "speaker-diarization", "onDevice"…
    std::optional<QString> model;
    std::optional<PipelineAppState> appState;
    QString appVersion;
    QString osVersion;
    QDateTime occurredAt = PipelineErrorEvent::distantPast();

    static constexpr qsizetype maxErrorTypeLength = 200;

    bool operator==(const PipelineErrorDetail&) const = default;

    /// A detail of `error` with its kind, domain, code and type filled in, and the application
    /// state given or, failing that, the one a busy model reported; no part, parts or model.
    static PipelineErrorDetail of(const PipelineError& error, std::optional<PipelineErrorStage> stage,
                                  const DiagnosticEnvironment& environment, const QDateTime& occurredAt,
                                  std::optional<PipelineAppState> appState = std::nullopt);

    /// The error's qualified type name, then a point and its case (with the cause of an
    /// `AIProcessingError`); the type name alone for errors without cases. Not shortened.
    static QString errorDescription(const PipelineError& error);

    /// The JSON object: sorted keys, absent optionals left out.
    QJsonObject toJsonObject() const;
    /// The compact JSON text stored on the meeting; none when it cannot be written.
    std::optional<QString> encoded() const;
    /// Reads a stored text leniently, member by member; none for an absent text or one that
    /// is not a JSON object.
    static std::optional<PipelineErrorDetail> decoded(const std::optional<QString>& text);

    /// The pipeline error log's line for this detail on the meeting `meetingID`.
    PipelineErrorEvent logEvent(const QUuid& meetingID, std::optional<double> stageSeconds,
                                std::optional<double> audioSeconds) const;
};

} // namespace tessaro
