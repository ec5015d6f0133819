#pragma once

#include <QLoggingCategory>

namespace tessaro {

/// Developer messages of the sensitive-data redactor.
Q_DECLARE_LOGGING_CATEGORY(lcRedaction)

} // namespace tessaro
