#pragma once

#include "processing/CalendarWriteError.h"
#include "processing/MeetingCalendarExport.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <variant>

namespace tessaro {

class CalendarWriter;
class MeetingDetailViewModel;

/// Sends a meeting's tasks to the user's reminders (one, or every task still without one) and
/// dated tasks and follow-ups to the calendar, after the user checked the event. The identifiers
/// that come back are kept on the task or follow-up, so nothing is sent twice from here. One write
/// at a time: while one runs, every other request returns at once. Outcomes reach the screen's
/// alerts: the notice after "Add all", the error alert, or the access-is-off alert.
class MeetingTaskExport final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with its meeting screen")

    /// The actions are offered: the application can write reminders and events.
    Q_PROPERTY(bool available READ available CONSTANT)
    /// A write runs; every export control is disabled.
    Q_PROPERTY(bool adding READ adding NOTIFY addingChanged)
    /// An event waits for the user's check in the add-to-calendar sheet.
    Q_PROPERTY(bool hasCalendarRequest READ hasCalendarRequest NOTIFY calendarRequestChanged)
    Q_PROPERTY(QString requestTitle READ requestTitle NOTIFY calendarRequestChanged)
    Q_PROPERTY(QDateTime requestStart READ requestStart NOTIFY calendarRequestChanged)
    Q_PROPERTY(QDateTime requestEnd READ requestEnd NOTIFY calendarRequestChanged)

public:
    /// Writes through `writer` (none: the actions are not offered); the writer outlives the export.
    MeetingTaskExport(MeetingDetailViewModel& screen, CalendarWriter* writer, QObject* parent = nullptr);

    bool available() const { return m_writer != nullptr; }
    bool adding() const { return m_adding; }
    bool hasCalendarRequest() const { return m_request.has_value(); }
    QString requestTitle() const;
    QDateTime requestStart() const;
    QDateTime requestEnd() const;

    /// Adds a reminder for every task without one, then reports how many were added.
    Q_INVOKABLE void addAllPendingToReminders();
    /// Adds a reminder for one task (by identifier) unless it has one already.
    Q_INVOKABLE void addToReminders(const QString& taskID);
    /// Proposes a calendar event for a dated task without one; the sheet shows it.
    Q_INVOKABLE void proposeCalendarEvent(const QString& taskID);
    /// Proposes a calendar event for a dated follow-up without one.
    Q_INVOKABLE void proposeFollowUpEvent(const QString& followUpID);
    /// The sheet's Add: the event with the user's title and times (an end before the start
    /// becomes the start). The sheet closes.
    Q_INVOKABLE void confirmCalendarEvent(const QString& title, const QDateTime& start, const QDateTime& end);
    /// The sheet's Cancel.
    Q_INVOKABLE void cancelCalendarEvent();

Q_SIGNALS:
    void addingChanged();
    void calendarRequestChanged();

private:
    using Source = std::variant<std::shared_ptr<ActionItem>, std::shared_ptr<FollowUp>>;
    struct Request {
        Source source;
        MeetingCalendarExport::EventDraft draft;
    };

    static QCoro::Task<> runAddAll(QPointer<MeetingTaskExport> self, CalendarWriter& writer,
                                   std::shared_ptr<Meeting> meeting);
    static QCoro::Task<> runAddOne(QPointer<MeetingTaskExport> self, CalendarWriter& writer,
                                   std::shared_ptr<Meeting> meeting, std::shared_ptr<ActionItem> item);
    static QCoro::Task<> runAddEvent(QPointer<MeetingTaskExport> self, CalendarWriter& writer, Request request);

    bool begin();
    void finish();
    void stampAndSave();
    void report(const CalendarWriteError& error, int added);
    void setRequest(std::optional<Request> request);

    MeetingDetailViewModel& m_screen;
    CalendarWriter* const m_writer;
    bool m_adding = false;
    std::optional<Request> m_request;
};

} // namespace tessaro
