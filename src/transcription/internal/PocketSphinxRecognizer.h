#pragma once

#include "transcription/SpeechRecognizer.h"
#include "transcription/internal/PocketSphinxModel.h"

#include <QStringList>

#include <expected>
#include <memory>

struct cmd_ln_s;
struct ps_decoder_s;

namespace tessaro {

/// US English speech recognition with PocketSphinx, ready with no download. Each stretch is
/// decoded as one utterance; the results are the sentences between the pauses it finds.
class PocketSphinxRecognizer final : public SpeechRecognizer {
public:
    /// Loads `model` (about a second of work; blocking). Words of `vocabulary` that the
    /// dictionary can pronounce become recognisable even where the language model lacks them;
    /// words it cannot pronounce are left out, as PocketSphinx has no way to guess one. Fails
    /// with `transcriptionFailed` when model files are missing or PocketSphinx refuses them.
    static std::expected<std::unique_ptr<PocketSphinxRecognizer>, TranscriptionError>
    create(const PocketSphinxModel& model, const QStringList& vocabulary = {});

    ~PocketSphinxRecognizer() override;
    PocketSphinxRecognizer(const PocketSphinxRecognizer&) = delete;
    PocketSphinxRecognizer& operator=(const PocketSphinxRecognizer&) = delete;

    /// Decodes `samples` (blocking, a fifth to a quarter of their duration here); `stop` is checked
    /// between quarter-second chunks.
    std::expected<std::vector<RecognizedSpeech>, TranscriptionError>
    recognize(std::span<const float> samples, double offset, std::stop_token stop) override;

    struct ConfigFree {
        void operator()(cmd_ln_s* config) const;
    };
    struct DecoderFree {
        void operator()(ps_decoder_s* decoder) const;
    };
    using Config = std::unique_ptr<cmd_ln_s, ConfigFree>;
    using Decoder = std::unique_ptr<ps_decoder_s, DecoderFree>;

private:
    PocketSphinxRecognizer(Config config, Decoder decoder);

    void addVocabulary(const QStringList& vocabulary);

    // The decoder keeps a pointer into the configuration, so it is declared after it and freed first.
    Config m_config;
    Decoder m_decoder;
};

} // namespace tessaro
