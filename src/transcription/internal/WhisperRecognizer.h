#pragma once

#include "transcription/SpeechRecognizer.h"

#include <QString>
#include <QStringList>

#include <expected>
#include <memory>

namespace tessaro {

/// How whisper decodes.
struct WhisperDecoding {
    /// Decode again at higher temperatures when a window comes out repetitive or unlikely, as
    /// whisper's reference does. Costs up to six decodes of a bad window.
    bool temperatureFallback = true;
    /// Threads for whisper's computations; 0 = whisper's own default (up to four).
    int threads = 0;
};

/// The language whisper decodes in, and the locale the user asked for, which errors name.
struct WhisperLanguageChoice {
    /// A bare whisper code that names itself (implicit, so that a code reads as a choice).
    WhisperLanguageChoice(QString code)
        : code(code)
        , identifier(std::move(code))
    {
    }
    WhisperLanguageChoice(QString code, QString identifier)
        : code(std::move(code))
        , identifier(std::move(identifier))
    {
    }

    QString code;       ///< whisper's code: "en", "es", "no"…
    QString identifier; ///< the requested locale in its underscore form ("fr_CA")
};

/// whisper.cpp as a speech engine: one model loaded once, decoding the stretches of one track in
/// one language, with the personal vocabulary as whisper's initial prompt.
class WhisperRecognizer final : public SpeechRecognizer {
public:
    /// Loads the whisper model at `modelPath` for `language`. Blocking. Fails with
    /// `transcriptionFailed` when the file is not a whisper model and with `languageUnavailable`,
    /// naming the requested identifier, when whisper or the model does not know the language
    /// (English-only models).
    static std::expected<std::unique_ptr<WhisperRecognizer>, TranscriptionError>
    load(const QString& modelPath, const WhisperLanguageChoice& language, const QStringList& vocabulary = {},
         WhisperDecoding decoding = {});

    ~WhisperRecognizer() override;

    /// The initial prompt made of the vocabulary: the terms with their spaces simplified, blank
    /// ones and repeats (ignoring case) left out, in order, joined by ", " while the prompt stays
    /// within a quarter of the model's text context in tokens (112 for the standard models).
    /// Empty when no term is left.
    QString prompt() const;

    /// Decodes one stretch (blocking; seconds per stretch with a real model). Results are trimmed,
    /// non-empty, in order, clamped to the stretch. When `stop` is requested it returns the
    /// results decoded so far.
    std::expected<std::vector<RecognizedSpeech>, TranscriptionError>
    recognize(std::span<const float> samples, double offset, std::stop_token stop) override;

private:
    struct Model;
    explicit WhisperRecognizer(std::unique_ptr<Model> model);

    std::unique_ptr<Model> m_model;
};

} // namespace tessaro
