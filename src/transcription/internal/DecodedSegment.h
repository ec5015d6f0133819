#pragma once

#include "transcription/SpeechRecognizer.h"

#include <QString>

#include <span>
#include <vector>

namespace tessaro {

/// One segment of PocketSphinx's best path: a word, a pronunciation variant ("to(3)") or a
/// filler ("<s>", "<sil>", "[NOISE]"…), with its times in seconds from the start of the audio.
struct DecodedSegment {
    QString token;
    double start = 0;
    double end = 0;
};

/// A pause at least this long ends a result, so results follow the speaker's sentences.
inline constexpr double kSentencePause = 0.5;
/// A result this long ends at the next pause of any length.
inline constexpr double kLongResult = 10.0;

/// The results of one decoded stretch: fillers and silences dropped, variant markers removed,
/// the words split into results at pauses, times moved by `offset` and kept within
/// 0…`duration` of the stretch.
std::vector<RecognizedSpeech> speechPieces(std::span<const DecodedSegment> segments, double offset, double duration);

} // namespace tessaro
