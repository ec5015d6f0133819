#include "meetings/internal/MeetingsLogging.h"

namespace tessaro {

Q_LOGGING_CATEGORY(lcMeetings, "com.orvanta.tessaro.Meetings")

} // namespace tessaro
