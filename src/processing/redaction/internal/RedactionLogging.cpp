#include "processing/redaction/internal/RedactionLogging.h"

namespace tessaro {

Q_LOGGING_CATEGORY(lcRedaction, "com.orvanta.tessaro.Redaction")

} // namespace tessaro
