#include "meetings/view/DetailTabsLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcDetailTabs, "com.orvanta.tessaro.Meetings.Detail")
}
