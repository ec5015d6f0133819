#pragma once

#include <QString>

#include <functional>

namespace tessaro::testing {

/// Writes a mono 16-bit WAV file of `frames` samples at `rate` Hz, each sample the value of
/// `level(i)` (-1 ... 1) for its index; the path written.
QString writeTrack(const QString& path, int rate, int frames, const std::function<double(int)>& level);

} // namespace tessaro::testing
