#include "speakers/internal/SpeakersLogging.h"

namespace tessaro {
Q_LOGGING_CATEGORY(lcSpeakers, "com.orvanta.tessaro.Speakers")
}
