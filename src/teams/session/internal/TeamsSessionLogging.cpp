#include "teams/session/internal/TeamsSessionLogging.h"

namespace tessaro::teams {
Q_LOGGING_CATEGORY(lcTeamsSession, "com.orvanta.tessaro.TeamsSession")
}
