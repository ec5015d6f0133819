#include "calendar/internal/CalendarLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcCalendar, "com.orvanta.tessaro.Calendar")
}
