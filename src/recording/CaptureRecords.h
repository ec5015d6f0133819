#pragma once

#include "store/MeetingEnums.h"
#include "store/TimeRange.h"

#include <QList>
#include <QString>

namespace tessaro {

/// The recording quality preference ("audioQuality"): the sample rate of the track files.
enum class AudioQuality { voice, high };

/// The stored raw value of a quality: "voice" or "high".
QString rawValue(AudioQuality quality);
/// The quality stored under "audioQuality"; a missing or unknown value counts as `high`.
AudioQuality audioQualityFromRawValue(const QString& raw);
/// Frames per second of the track files: 16,000 for `voice`, 48,000 for `high`.
int trackSampleRate(AudioQuality quality);

/// What a finished capture hands back.
struct CaptureResult {
    /// One track file written by the capture.
    struct Track {
        TrackKind kind = TrackKind::microphone;
        QString filePath;       ///< absolute path of the file
        QString format;         ///< container as the file extension: "caf" for captured tracks
        int sampleRate = 0;     ///< Hz
        int channels = 1;

        friend bool operator==(const Track&, const Track&) = default;
    };

    QList<Track> tracks;        ///< the microphone track first
    double duration = 0;        ///< seconds
    bool wasInterrupted = false;

    friend bool operator==(const CaptureResult&, const CaptureResult&) = default;
};

/// The latest normalised level (0 silence or below -60 dBFS, 1 full scale) of each track.
struct CaptureLevels {
    float mic = 0;
    float system = 0;

    friend bool operator==(const CaptureLevels&, const CaptureLevels&) = default;
};

} // namespace tessaro
