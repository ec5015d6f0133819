#pragma once

#include "transcription/SpeechRecognizer.h"
#include "transcription/TextLanguageIdentifier.h"
#include "transcription/TranscriptionEngine.h"

#include <QStringList>

#include <expected>
#include <memory>
#include <span>
#include <stop_token>
#include <vector>

namespace tessaro {

/// Tells which language a stretch of speech is in from the audio itself.
class SpokenLanguageIdentifier {
public:
    virtual ~SpokenLanguageIdentifier() = default;

    /// The probability of every language the engine knows for `samples` (16 kHz mono, at most
    /// `kMaxSpeechStretchSeconds`), most probable first; codes as the catalogue's recogniser
    /// languages. Blocking. Fails with `transcriptionFailed`.
    virtual std::expected<std::vector<LanguageHypothesis>, TranscriptionError>
    identify(std::span<const float> samples, std::stop_token stop) = 0;
};

/// Builds the speech engines: one recognizer per transcription, loaded for the chosen engine and
/// locale. Thread-safe: transcriptions on several threads each create their own.
class SpeechRecognizerFactory {
public:
    virtual ~SpeechRecognizerFactory() = default;

    /// A recognizer of `choice`'s engine in its locale that favours the `vocabulary` terms
    /// (already cleaned). Blocking: loads a model. Fails with `transcriptionFailed`.
    virtual std::expected<std::unique_ptr<SpeechRecognizer>, TranscriptionError>
    create(const TranscriptionEngineChoice& choice, const QStringList& vocabulary) = 0;

    /// An identifier of the spoken language, or none when no engine installed here can tell
    /// languages apart by ear (no whisper model).
    virtual std::unique_ptr<SpokenLanguageIdentifier> languageIdentifier() = 0;
};

} // namespace tessaro
