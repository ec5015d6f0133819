#pragma once

#include "transcription/TranscriptionError.h"

#include <QString>

#include <expected>
#include <span>
#include <stop_token>
#include <vector>

namespace tessaro {

/// The audio every speech engine takes: mono floats in −1…1 at this rate.
inline constexpr int kSpeechSampleRate = 16000;
/// The longest stretch handed to `SpeechRecognizer::recognize` at once (whisper's window).
inline constexpr double kMaxSpeechStretchSeconds = 30.0;

/// One final result of a speech engine; times in seconds from the start of the track.
struct RecognizedSpeech {
    QString text;
    double start = 0;
    double end = 0;

    friend bool operator==(const RecognizedSpeech&, const RecognizedSpeech&) = default;
};

/// A speech engine loaded for one language, transcribing the stretches of one track in order.
/// An instance serves one transcription at a time, on any one thread; make one per call.
class SpeechRecognizer {
public:
    virtual ~SpeechRecognizer() = default;

    /// The final results of one stretch of audio (at most `kMaxSpeechStretchSeconds` long)
    /// that begins `offset` seconds into the track, in order and in track time. When `stop`
    /// is requested it returns what it has so far. Fails with `transcriptionFailed`.
    virtual std::expected<std::vector<RecognizedSpeech>, TranscriptionError>
    recognize(std::span<const float> samples, double offset, std::stop_token stop) = 0;
};

} // namespace tessaro
