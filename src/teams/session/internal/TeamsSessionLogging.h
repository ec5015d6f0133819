#pragma once

#include <QLoggingCategory>

namespace tessaro::teams {
Q_DECLARE_LOGGING_CATEGORY(lcTeamsSession)
}
