#include "attachments/internal/AttachmentsLogging.h"

namespace tessaro {

Q_LOGGING_CATEGORY(lcAttachments, "com.orvanta.tessaro.Attachments")

} // namespace tessaro
