#pragma once

#include <QString>

#include <expected>
#include <span>

namespace tessaro::testing {

/// Writes `samples` (-1 ... 1) into a new track file at `path` exactly as a recording writes its
/// tracks (CAF, mono 16-bit PCM), for tests of what reads recordings back. Fails with the reason.
std::expected<void, QString> writeRecordedTrack(const QString& path, int sampleRate, std::span<const float> samples);

} // namespace tessaro::testing
