#include "recording/CaptureRecords.h"

using namespace Qt::StringLiterals;

namespace tessaro {

QString rawValue(AudioQuality quality)
{
    return quality == AudioQuality::voice ? u"voice"_s : u"high"_s;
}

AudioQuality audioQualityFromRawValue(const QString& raw)
{
    return raw == u"voice"_s ? AudioQuality::voice : AudioQuality::high;
}

int trackSampleRate(AudioQuality quality)
{
    return quality == AudioQuality::voice ? 16000 : 48000;
}

} // namespace tessaro
