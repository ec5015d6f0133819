#include "meetingviews/internal/MeetingViewsLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcMeetingViews, "com.orvanta.tessaro.MeetingViews")
}
