#include "export/internal/ExportLogging.h"

namespace tessaro {

Q_LOGGING_CATEGORY(lcExport, "com.orvanta.tessaro.Export")

} // namespace tessaro
