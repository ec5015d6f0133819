#include "transcription/internal/PocketSphinxRecognizer.h"

#include "transcription/internal/PocketSphinxLog.h"
#include "transcription/internal/DecodedSegment.h"
#include "transcription/internal/TranscriptionLogging.h"

#include <pocketsphinx.h>
#include <sphinxbase/ngram_model.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// PocketSphinx takes 16-bit samples; a quarter of a second between two looks at the stop token.
constexpr std::size_t kChunkSamples = kSpeechSampleRate / 4;

int16 toSample(float value)
{
    return int16(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

// `reason` is marked for translation where it is written.
TranscriptionError failure(const char* reason)
{
    return TranscriptionError::transcriptionFailed(QCoreApplication::translate("PocketSphinxRecognizer", reason));
}

} // namespace

void PocketSphinxRecognizer::ConfigFree::operator()(cmd_ln_s* config) const
{
    cmd_ln_free_r(config);
}

void PocketSphinxRecognizer::DecoderFree::operator()(ps_decoder_s* decoder) const
{
    ps_free(decoder);
}

std::expected<std::unique_ptr<PocketSphinxRecognizer>, TranscriptionError>
PocketSphinxRecognizer::create(const PocketSphinxModel& model, const QStringList& vocabulary)
{
    routePocketSphinxLog();
    if (const QStringList missing = model.missingFiles(); !missing.isEmpty()) {
        qCWarning(lcTranscription) << "Faltan archivos del modelo de PocketSphinx:" << missing;
        return std::unexpected(TranscriptionError::transcriptionFailed(
            QCoreApplication::translate("PocketSphinxRecognizer", "The English speech model is not installed (%1 is missing).")
                .arg(missing.constFirst())));
    }

    const QByteArray acoustic = model.acousticModel.toLocal8Bit();
    const QByteArray language = model.languageModel.toLocal8Bit();
    const QByteArray dictionary = model.dictionary.toLocal8Bit();
    // Silence is kept in the feature stream: dropping it would shift every word time after a pause.
    Config config(cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", acoustic.constData(), "-lm", language.constData(),
                              "-dict", dictionary.constData(), "-samprate", "16000", "-remove_silence", "no",
                              static_cast<const char*>(nullptr)));
    if (!config)
        return std::unexpected(failure(QT_TRANSLATE_NOOP("PocketSphinxRecognizer", "The English speech model could not be configured.")));
    Decoder decoder(ps_init(config.get()));
    if (!decoder) {
        qCWarning(lcTranscription) << "PocketSphinx no pudo cargar el modelo de" << model.acousticModel;
        return std::unexpected(failure(QT_TRANSLATE_NOOP("PocketSphinxRecognizer", "The English speech model could not be loaded.")));
    }
    std::unique_ptr<PocketSphinxRecognizer> recognizer(new PocketSphinxRecognizer(std::move(config), std::move(decoder)));
    recognizer->addVocabulary(vocabulary);
    return recognizer;
}

PocketSphinxRecognizer::PocketSphinxRecognizer(Config config, Decoder decoder)
    : m_config(std::move(config))
    , m_decoder(std::move(decoder))
{
}

PocketSphinxRecognizer::~PocketSphinxRecognizer() = default;

void PocketSphinxRecognizer::addVocabulary(const QStringList& vocabulary)
{
    if (vocabulary.isEmpty())
        return;
    ngram_model_t* languageModel = ps_get_lm(m_decoder.get(), ps_get_search(m_decoder.get()));
    if (!languageModel)
        return;

    // The dictionary is lower case; its entries keep inner apostrophes and hyphens ("pint-sized").
    static const QRegularExpression separators(u"[^\\p{L}\\p{N}'-]+"_s);
    int pronounceable = 0;
    int words = 0;
    for (const QString& term : vocabulary) {
        for (const QString& word : term.toLower().split(separators, Qt::SkipEmptyParts)) {
            ++words;
            const QByteArray utf8 = word.toUtf8();
            char* phones = ps_lookup_word(m_decoder.get(), utf8.constData());
            if (!phones)
                continue;
            ckd_free(phones);
            // Gives a word the language model lacks the chance of an average word; a word it
            // already has keeps its own.
            if (ngram_model_add_word(languageModel, utf8.constData(), 1.0f) >= 0)
                ++pronounceable;
        }
    }
    qCInfo(lcTranscription) << "Vocabulario de PocketSphinx:" << pronounceable << "de" << words
                                  << "palabras en el diccionario.";
    if (pronounceable == 0)
        return;
    // The search holds its own view of the model; setting the model again rebuilds it.
    ngram_model_retain(languageModel);
    const QByteArray search(ps_get_search(m_decoder.get()));
    ps_set_lm(m_decoder.get(), search.constData(), languageModel);
    ps_set_search(m_decoder.get(), search.constData());
    ngram_model_free(languageModel);
}

std::expected<std::vector<RecognizedSpeech>, TranscriptionError>
PocketSphinxRecognizer::recognize(std::span<const float> samples, double offset, std::stop_token stop)
{
    if (samples.empty() || stop.stop_requested())
        return std::vector<RecognizedSpeech>{};
    ps_decoder_t* decoder = m_decoder.get();
    if (ps_start_utt(decoder) < 0)
        return std::unexpected(failure(QT_TRANSLATE_NOOP("PocketSphinxRecognizer", "PocketSphinx could not start decoding.")));

    std::vector<int16> chunk(kChunkSamples);
    std::size_t decoded = 0;
    while (decoded < samples.size() && !stop.stop_requested()) {
        const std::span<const float> part = samples.subspan(decoded, std::min(kChunkSamples, samples.size() - decoded));
        std::ranges::transform(part, chunk.begin(), toSample);
        if (ps_process_raw(decoder, chunk.data(), part.size(), FALSE, FALSE) < 0) {
            ps_end_utt(decoder);
            return std::unexpected(failure(QT_TRANSLATE_NOOP("PocketSphinxRecognizer", "PocketSphinx could not decode the audio.")));
        }
        decoded += part.size();
    }
    if (ps_end_utt(decoder) < 0)
        return std::unexpected(failure(QT_TRANSLATE_NOOP("PocketSphinxRecognizer", "PocketSphinx could not finish decoding.")));

    const double frameRate = double(cmd_ln_int32_r(m_config.get(), "-frate"));
    std::vector<DecodedSegment> segments;
    // The decoder keeps counting frames from one utterance to the next; its path starts with the
    // utterance's opening silence, so the first segment's frame is where this stretch begins.
    std::optional<int> firstFrame;
    for (ps_seg_t* segment = ps_seg_iter(decoder); segment; segment = ps_seg_next(segment)) {
        int startFrame = 0;
        int endFrame = 0;
        ps_seg_frames(segment, &startFrame, &endFrame);
        if (!firstFrame)
            firstFrame = startFrame;
        segments.push_back({QString::fromUtf8(ps_seg_word(segment)), (startFrame - *firstFrame) / frameRate,
                            (endFrame + 1 - *firstFrame) / frameRate});
    }
    return speechPieces(segments, offset, double(decoded) / kSpeechSampleRate);
}

} // namespace tessaro
