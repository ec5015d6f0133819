#pragma once

#include <QList>
#include <QStringList>

#include <optional>

namespace tessaro {

/// The level outline of a recording's tracks, for the timeline's bars.
namespace WaveformSampler {

/// Reads every file in blocks (unreadable ones are skipped) and gives `binCount` levels over the
/// length of the longest file: each the largest absolute sample of any file in that stretch,
/// scaled so the loudest is 1 (all 0 for silence). None when no file could be read. Blocks the
/// calling thread for the length of the reading: run it off the screen's thread.
std::optional<QList<float>> peaks(const QStringList& paths, int binCount);

} // namespace WaveformSampler

} // namespace tessaro
