#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tessaro::testing {

/// A real folder of iCalendar files written by a test, removed with the object.
class CalendarFolder {
public:
    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    /// One VEVENT; `times` holds its DTSTART/DTEND lines, `extra` any further lines.
    static QString event(const QString& uid, const QString& summary, const QString& times, const QString& extra = {})
    {
        return QStringLiteral("BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20260301T000000Z\r\nSUMMARY:%2\r\n%3\r\n%4END:VEVENT\r\n")
            .arg(uid, summary, times, extra.isEmpty() ? QString() : extra + QStringLiteral("\r\n"));
    }

    /// DTSTART and DTEND lines in iCalendar date-time form ("20260401T090000Z", or floating without "Z").
    static QString span(const QString& start, const QString& end)
    {
        return QStringLiteral("DTSTART:%1\r\nDTEND:%2").arg(start, end);
    }

    /// Writes raw bytes to a file of the folder; false when it cannot be written.
    bool writeFile(const QString& name, const QByteArray& content) const
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    /// Writes a VCALENDAR with calendar-level `header` lines and the given events.
    bool writeCalendar(const QString& name, const QString& header, const QString& events) const
    {
        const QString calendar = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tests//EN\r\n")
                                 + (header.isEmpty() ? QString() : header + QStringLiteral("\r\n")) + events
                                 + QStringLiteral("END:VCALENDAR\r\n");
        return writeFile(name, calendar.toUtf8());
    }

private:
    QTemporaryDir m_folder;
};

} // namespace tessaro::testing
