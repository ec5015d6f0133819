#pragma once

#include <QString>

namespace tessaro {

/// The store a calendar write goes to.
enum class CalendarWriteTarget { reminders, calendar };

/// Why a reminder or calendar event could not be written.
struct CalendarWriteError {
    enum class Code {
        accessDenied,         ///< the user's reminders or calendar may not be written
        noDefaultDestination, ///< there is no list or calendar for new items
        saveFailed,           ///< the write itself failed; `detail` says why
    };

    Code code = Code::saveFailed;
    CalendarWriteTarget target = CalendarWriteTarget::reminders;
    /// What the writer reported for `saveFailed`.
    QString detail;

    static CalendarWriteError accessDenied(CalendarWriteTarget target) { return {Code::accessDenied, target, {}}; }
    static CalendarWriteError noDefaultDestination(CalendarWriteTarget target)
    {
        return {Code::noDefaultDestination, target, {}};
    }
    static CalendarWriteError saveFailed(QString detail)
    {
        return {Code::saveFailed, CalendarWriteTarget::reminders, std::move(detail)};
    }

    /// The English message users see.
    QString message() const;

    friend bool operator==(const CalendarWriteError&, const CalendarWriteError&) = default;
};

} // namespace tessaro
