#pragma once

#include <QLoggingCategory>

namespace tessaro {

Q_DECLARE_LOGGING_CATEGORY(lcExport)

} // namespace tessaro
