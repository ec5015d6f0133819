#pragma once

#include <QLoggingCategory>

namespace tessaro {

/// Developer messages of the processing panel and its tray icon.
Q_DECLARE_LOGGING_CATEGORY(lcProcessingPanel)

} // namespace tessaro
