#include "recording/tests/doubles/RecordedTrack.h"

#include "recording/internal/CafTrackWriter.h"

namespace tessaro::testing {

std::expected<void, QString> writeRecordedTrack(const QString& path, int sampleRate, std::span<const float> samples)
{
    auto writer = CafTrackWriter::create(path, sampleRate);
    if (!writer)
        return std::unexpected(writer.error());
    if (auto written = writer->append(samples); !written)
        return std::unexpected(written.error().message());
    writer->close();
    return {};
}

} // namespace tessaro::testing
