#pragma once

#include "transcription/TranscriptionError.h"

#include <QString>
#include <QStringList>

#include <expected>
#include <memory>
#include <span>
#include <vector>

namespace tessaro {

/// One language whisper hears in a stretch of audio, with its probability (0…1).
struct LanguageProbability {
    QString code; ///< whisper's code ("en", "es", "no"…)
    double probability = 0;

    friend bool operator==(const LanguageProbability&, const LanguageProbability&) = default;
};

/// whisper's own language identification of speech, with one model loaded once.
class WhisperLanguageIdentifier {
public:
    /// Every language code whisper knows, in whisper's order (the large-v3 models know all of them,
    /// the other multilingual models all but the last).
    static QStringList languageCodes();

    /// Loads the whisper model at `modelPath` (blocking) to identify with `threads` threads (0 =
    /// whisper's own default, up to four). Fails with `transcriptionFailed` when the file is not a
    /// whisper model.
    static std::expected<std::unique_ptr<WhisperLanguageIdentifier>, TranscriptionError> load(const QString& modelPath,
                                                                                              int threads = 0);

    ~WhisperLanguageIdentifier();

    /// The languages of the model with their probabilities for `samples` (16 kHz mono; the first
    /// 30 s count), most probable first, summing to 1. An English-only model answers English.
    /// Empty for no samples. Blocking: one pass of whisper's encoder.
    std::expected<std::vector<LanguageProbability>, TranscriptionError> identify(std::span<const float> samples);

private:
    struct Model;
    explicit WhisperLanguageIdentifier(std::unique_ptr<Model> model);

    std::unique_ptr<Model> m_model;
};

} // namespace tessaro
