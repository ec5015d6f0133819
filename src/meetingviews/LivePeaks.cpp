#include "meetingviews/LivePeaks.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

void LivePeaks::append(float level)
{
    const float clamped = std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 0.0f;
    if (filled != 0 && !bins.isEmpty())
        bins.last() = std::max(bins.last(), clamped);
    else
        bins.append(clamped);
    filled = (filled + 1) % levelsPerBin;
    if (bins.size() <= maximumBins)
        return;

    // Bins grow one at a time, so this runs just after a new bin took its first level: the bins
    // are one more than an even count, and that last bin stays alone holding one level of the
    // doubled size, so it keeps filling instead of a new bin starting early.
    QList<float> merged;
    merged.reserve(bins.size() / 2 + 1);
    for (qsizetype i = 0; i < bins.size(); i += 2)
        merged.append(i + 1 < bins.size() ? std::max(bins[i], bins[i + 1]) : bins[i]);
    bins = std::move(merged);
    levelsPerBin *= 2;
    filled = 1;
}

} // namespace tessaro
