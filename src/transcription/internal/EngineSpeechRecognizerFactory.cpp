#include "transcription/internal/EngineSpeechRecognizerFactory.h"

#include "transcription/SpeechModelStore.h"
#include "transcription/internal/WhisperLanguageIdentifier.h"
#include "transcription/internal/PocketSphinxRecognizer.h"
#include "transcription/internal/TranscriptionLogging.h"
#include "transcription/internal/WhisperLanguages.h"

#include <QSettings>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString whisperLanguage(const SpeechLocale& locale)
{
    return whisperLanguageCode(locale.languageCode().value_or(QString()));
}

// The recogniser language of one of whisper's codes. whisper writes Chinese as one language;
// the recogniser languages tell its two scripts apart, so its answer counts as simplified Chinese.
QString recognizerLanguage(const QString& whisperCode)
{
    if (whisperCode == u"zh"_s)
        return QString(kSimplifiedChinese);
    return catalogueLanguageCode(whisperCode);
}

// whisper's ear behind the identifier seam.
class WhisperEar final : public SpokenLanguageIdentifier {
public:
    explicit WhisperEar(std::unique_ptr<WhisperLanguageIdentifier> whisper) : m_whisper(std::move(whisper)) {}

    std::expected<std::vector<LanguageHypothesis>, TranscriptionError> identify(std::span<const float> samples,
                                                                                std::stop_token) override
    {
        auto heard = m_whisper->identify(samples);
        if (!heard)
            return std::unexpected(heard.error());
        std::vector<LanguageHypothesis> hypotheses;
        hypotheses.reserve(heard->size());
        for (const LanguageProbability& language : *heard)
            hypotheses.push_back({recognizerLanguage(language.code), language.probability});
        return hypotheses;
    }

private:
    std::unique_ptr<WhisperLanguageIdentifier> m_whisper;
};

} // namespace

EngineSpeechRecognizerFactory::EngineSpeechRecognizerFactory(WhisperModelPath whisperModel, WhisperDecoding decoding)
    : m_whisperModel(std::move(whisperModel)), m_decoding(decoding)
{
}

std::optional<QString> EngineSpeechRecognizerFactory::installedWhisperModel()
{
    QSettings defaults;
    const SpeechModelStore store(defaultSpeechModels(defaults));
    const auto model = store.activeModel(defaults);
    return model ? std::optional(store.path(*model)) : std::nullopt;
}

std::expected<std::unique_ptr<SpeechRecognizer>, TranscriptionError>
EngineSpeechRecognizerFactory::create(const TranscriptionEngineChoice& choice, const QStringList& vocabulary)
{
    if (choice.engine == TranscriptionEngine::dictation) {
        auto sphinx = PocketSphinxRecognizer::create(PocketSphinxModel::installed(), vocabulary);
        if (!sphinx)
            return std::unexpected(sphinx.error());
        return std::unique_ptr<SpeechRecognizer>(std::move(*sphinx));
    }
    const std::optional<QString> model = m_whisperModel();
    if (!model)
        return std::unexpected(TranscriptionError::transcriptionFailed(u"no speech model is installed"_s));
    // An unknown language is reported as the user chose it, in the underscore form ("fr_CA").
    const WhisperLanguageChoice language{whisperLanguage(choice.locale),
                                         QString(choice.locale.identifier()).replace(u'-', u'_')};
    auto whisper = WhisperRecognizer::load(*model, language, vocabulary, m_decoding);
    if (!whisper)
        return std::unexpected(whisper.error());
    return std::unique_ptr<SpeechRecognizer>(std::move(*whisper));
}

std::unique_ptr<SpokenLanguageIdentifier> EngineSpeechRecognizerFactory::languageIdentifier()
{
    const std::optional<QString> model = m_whisperModel();
    if (!model)
        return nullptr;
    auto whisper = WhisperLanguageIdentifier::load(*model);
    if (!whisper) {
        qCWarning(lcTranscription, "No se pudo cargar el modelo de voz para detectar el idioma: %s",
                  qUtf8Printable(whisper.error().errorDescription()));
        return nullptr;
    }
    return std::make_unique<WhisperEar>(std::move(*whisper));
}

} // namespace tessaro
