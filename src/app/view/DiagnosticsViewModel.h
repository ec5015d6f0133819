#pragma once

#include "app/FileReveal.h"
#include "app/view/DiagnosticsEventsModel.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

class PipelineErrorLog;
class SystemInformation;

/// The diagnostics screen: the latest processing failures, this computer's facts, and
/// saving or deleting the pipeline error log.
class DiagnosticsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application with its services")

    /// The newest failures first, at most `shownEventCount`; filled by reload().
    Q_PROPERTY(tessaro::DiagnosticsEventsModel* events READ events CONSTANT)
    /// True when at least one failure is shown; export and clear are enabled only then.
    Q_PROPERTY(bool hasEvents READ hasEvents NOTIFY hasEventsChanged)
    /// The failure of the last export or clearing; empty after a success or a cancelled export.
    Q_PROPERTY(QString actionError READ actionError NOTIFY actionErrorChanged)
    /// The running version, "<version> (<build>)".
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    /// The maker and model of this computer.
    Q_PROPERTY(QString device READ device CONSTANT)
    /// The operating system's name and version.
    Q_PROPERTY(QString system READ system CONSTANT)
    /// The note under the failures: how many are shown and what the log leaves out.
    Q_PROPERTY(QString footnote READ footnote CONSTANT)
    /// Where the save dialog proposes to write the export: the documents folder and the export's name.
    Q_PROPERTY(QUrl proposedExportUrl READ proposedExportUrl CONSTANT)

public:
    /// How many of the newest failures are shown.
    static constexpr int shownEventCount = 20;

    /// Shows `log`; `reveal` selects a saved export in the file manager.
    DiagnosticsViewModel(PipelineErrorLog& log, const SystemInformation& system, QString appVersion,
                         FileRevealer reveal, QObject* parent = nullptr);

    DiagnosticsEventsModel* events() const { return m_events; }
    bool hasEvents() const { return m_hasEvents; }
    const QString& actionError() const { return m_actionError; }
    const QString& appVersion() const { return m_appVersion; }
    const QString& device() const { return m_device; }
    const QString& system() const { return m_system; }
    QString footnote() const;
    QUrl proposedExportUrl() const;

    /// Reads the log again; the screen calls it each time it is shown.
    Q_INVOKABLE void reload();
    /// Saves a copy of the log at `destination` (a local file), replacing a file there, and
    /// shows it in the file manager.
    Q_INVOKABLE void exportTo(const QUrl& destination);
    /// The amber of `actionError` in a colour scheme, darker than the warning token so that it
    /// reads on the screen's glass. Pure: bindings pass Theme.dark and Theme.highContrast.
    Q_INVOKABLE QColor actionErrorColor(bool dark, bool highContrast) const;
    /// The user closed the save dialog without choosing: the last message goes away.
    Q_INVOKABLE void cancelExport();
    /// Deletes the log after the user confirmed, then reads it again.
    Q_INVOKABLE void clearLog();

Q_SIGNALS:
    void hasEventsChanged();
    void actionErrorChanged();

private:
    void setHasEvents(bool value);
    void setActionError(const QString& value);

    PipelineErrorLog& m_log;
    const FileRevealer m_reveal;
    DiagnosticsEventsModel* const m_events;
    const QString m_appVersion;
    const QString m_device;
    const QString m_system;
    bool m_hasEvents = false;
    QString m_actionError;
};

} // namespace tessaro
