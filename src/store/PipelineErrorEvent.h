#pragma once

#include "store/PipelineErrorKinds.h"

#include <QByteArray>
#include <QDateTime>
#include <QUuid>

#include <optional>

namespace tessaro {

/// One failure recorded by the processing pipeline: one line of the pipeline error log.
struct PipelineErrorEvent {
    QUuid meetingID;
    std::optional<PipelineErrorStage> stage;
    ProcessingErrorKind kind = ProcessingErrorKind::unknown;
    QString domain;
    qint64 code = 0;
    QString errorType;
    std::optional<QString> part;
    std::optional<QString> model;
    std::optional<PipelineAppState> appState;
    std::optional<double> stageSeconds;
    std::optional<double> audioSeconds;
    std::optional<BackgroundTaskStep> backgroundTask;
    QString appVersion;
    QDateTime occurredAt;

    bool operator==(const PipelineErrorEvent&) const = default;

    /// One compact JSON object with sorted keys, absent members left out, the date as
    /// ISO 8601 in UTC with whole seconds.
    QByteArray toJsonLine() const;
    /// Lenient reading: none only when the line is no JSON object or has no valid `meetingID`;
    /// any other missing or unreadable key takes its default.
    static std::optional<PipelineErrorEvent> fromJsonLine(const QByteArray& line);

    /// The date that stands for "never": the start of year 1, UTC.
    static QDateTime distantPast();
};

} // namespace tessaro
