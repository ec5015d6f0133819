#pragma once

#include <QLoggingCategory>

namespace tessaro {
/// The checkpoint session of a generation run.
Q_DECLARE_LOGGING_CATEGORY(lcMapReduceCheckpoint)
}
