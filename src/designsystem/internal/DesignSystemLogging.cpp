#include "designsystem/internal/DesignSystemLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcDesignSystem, "com.orvanta.tessaro.DesignSystem")
}
