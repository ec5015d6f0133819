#include "processing/CalendarWriteError.h"

#include <QCoreApplication>

namespace tessaro {

QString CalendarWriteError::message() const
{
    const bool reminders = target == CalendarWriteTarget::reminders;
    switch (code) {
    case Code::accessDenied:
        return reminders ? QCoreApplication::translate(
                               "CalendarWriteError", "Velmora doesn't have access to your to-dos. You can allow it in Settings.")
                         : QCoreApplication::translate(
                               "CalendarWriteError", "Velmora doesn't have access to Calendar. You can allow it in Settings.");
    case Code::noDefaultDestination:
        return reminders ? QCoreApplication::translate(
                               "CalendarWriteError",
                               "There is no default to-do list. Create one in your calendar app and try again.")
                         : QCoreApplication::translate(
                               "CalendarWriteError",
                               "There is no default calendar. Create one in the Calendar app and try again.");
    case Code::saveFailed:
        //: %1 is the reason the calendar files gave
        return QCoreApplication::translate("CalendarWriteError", "Could not save: %1").arg(detail);
    }
    return {};
}

} // namespace tessaro
