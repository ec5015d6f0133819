#pragma once

#include "transcription/SpeechAssets.h"
#include "transcription/SpeechRecognizerFactory.h"

#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace tessaro::testing {

/// What a scripted recognizer answers for one stretch (its samples and its offset).
using RecognizerScript = std::function<std::expected<std::vector<RecognizedSpeech>, TranscriptionError>(
    std::span<const float> samples, double offset, std::stop_token stop)>;

/// One stretch handed to a scripted recognizer.
struct RecognizedStretch {
    double offset = 0;
    std::size_t samples = 0;
};

/// Speech engines that answer from a script and remember what they were asked.
class ScriptedSpeechRecognizerFactory final : public SpeechRecognizerFactory {
public:
    /// By default every stretch gives one result "speech" over the whole stretch.
    static std::expected<std::vector<RecognizedSpeech>, TranscriptionError>
    wholeStretch(std::span<const float> samples, double offset, std::stop_token);

    RecognizerScript script = wholeStretch;
    std::optional<TranscriptionError> createFailure;
    /// When set, the factory has an ear for languages that answers this for every window.
    std::optional<std::expected<std::vector<LanguageHypothesis>, TranscriptionError>> heard;

    std::expected<std::unique_ptr<SpeechRecognizer>, TranscriptionError>
    create(const TranscriptionEngineChoice& choice, const QStringList& vocabulary) override;
    std::unique_ptr<SpokenLanguageIdentifier> languageIdentifier() override;

    std::vector<TranscriptionEngineChoice> choices() const;
    std::vector<QStringList> vocabularies() const;
    std::vector<RecognizedStretch> stretches() const;
    std::vector<std::size_t> identifiedSamples() const;

    void recordStretch(RecognizedStretch stretch);
    void recordIdentified(std::size_t samples);

private:
    mutable std::mutex m_mutex;
    std::vector<TranscriptionEngineChoice> m_choices;
    std::vector<QStringList> m_vocabularies;
    std::vector<RecognizedStretch> m_stretches;
    std::vector<std::size_t> m_identified;
};

/// Speech assets that remember their calls ("reserve <id>", "request <id>", "install <model>")
/// and can ask for a model to be installed or fail the installation.
class ScriptedSpeechAssets {
public:
    std::optional<ModelDescriptor> request;
    std::optional<TranscriptionError> installFailure;

    SpeechAssets assets();
    QStringList calls() const;

private:
    struct Log {
        std::mutex mutex;
        QStringList calls;
    };
    std::shared_ptr<Log> m_log = std::make_shared<Log>();
};

} // namespace tessaro::testing
