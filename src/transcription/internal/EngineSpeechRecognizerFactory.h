#pragma once

#include "transcription/SpeechRecognizerFactory.h"
#include "transcription/internal/WhisperRecognizer.h"

#include <QString>

#include <functional>
#include <optional>

namespace tessaro {

/// The speech engines of this computer: whisper.cpp with the installed speech model for the
/// `speech` engine (and for telling languages apart by ear), PocketSphinx with Debian's US English
/// model for the `dictation` engine.
class EngineSpeechRecognizerFactory final : public SpeechRecognizerFactory {
public:
    /// The path of the whisper model to use, asked on every creation (a model may be installed or
    /// removed at any time); none when no model is installed. Called from any thread.
    using WhisperModelPath = std::function<std::optional<QString>()>;

    explicit EngineSpeechRecognizerFactory(WhisperModelPath whisperModel = installedWhisperModel,
                                           WhisperDecoding decoding = {});

    /// The active model of the default speech model folder, if any.
    static std::optional<QString> installedWhisperModel();

    std::expected<std::unique_ptr<SpeechRecognizer>, TranscriptionError>
    create(const TranscriptionEngineChoice& choice, const QStringList& vocabulary) override;
    std::unique_ptr<SpokenLanguageIdentifier> languageIdentifier() override;

private:
    const WhisperModelPath m_whisperModel;
    const WhisperDecoding m_decoding;
};

} // namespace tessaro
