#include "transcription/internal/WhisperLanguageIdentifier.h"

#include "transcription/SpeechRecognizer.h"
#include "transcription/internal/TranscriptionLogging.h"
#include "transcription/internal/WhisperContext.h"

#include <whisper.h>

#include <QCoreApplication>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

struct WhisperLanguageIdentifier::Model {
    WhisperContextPointer context;
    int threads;
};

QStringList WhisperLanguageIdentifier::languageCodes()
{
    QStringList codes;
    for (int id = 0; id <= whisper_lang_max_id(); ++id)
        codes.append(QString::fromLatin1(whisper_lang_str(id)));
    return codes;
}

std::expected<std::unique_ptr<WhisperLanguageIdentifier>, TranscriptionError>
WhisperLanguageIdentifier::load(const QString& modelPath, int threads)
{
    auto context = loadWhisperContext(modelPath);
    if (!context)
        return std::unexpected(context.error());
    auto model = std::make_unique<Model>(Model{std::move(*context), threads > 0 ? threads : whisperThreadCount()});
    return std::unique_ptr<WhisperLanguageIdentifier>(new WhisperLanguageIdentifier(std::move(model)));
}

WhisperLanguageIdentifier::WhisperLanguageIdentifier(std::unique_ptr<Model> model)
    : m_model(std::move(model))
{
}

WhisperLanguageIdentifier::~WhisperLanguageIdentifier() = default;

std::expected<std::vector<LanguageProbability>, TranscriptionError>
WhisperLanguageIdentifier::identify(std::span<const float> samples)
{
    if (samples.empty())
        return std::vector<LanguageProbability>{};
    whisper_context* context = m_model->context.get();
    const int known = whisperModelLanguageCount(context);
    if (known == 1)
        return std::vector<LanguageProbability>{{u"en"_s, 1.0}};

    const auto window = samples.first(std::min<size_t>(samples.size(), size_t(kMaxSpeechStretchSeconds * kSpeechSampleRate)));
    const int threads = m_model->threads;
    std::vector<float> probabilities(size_t(whisper_lang_max_id() + 1), 0.0f);
    if (whisper_pcm_to_mel(context, window.data(), int(window.size()), threads) != 0
        || whisper_lang_auto_detect(context, 0, threads, probabilities.data()) < 0) {
        qCWarning(lcTranscription, "whisper no pudo identificar el idioma del audio");
        return std::unexpected(TranscriptionError::transcriptionFailed(
            QCoreApplication::translate("WhisperLanguageIdentifier", "The speech engine could not identify the language.")));
    }

    // whisper scores its whole language table; past the model's own languages those scores belong
    // to other special tokens, so they are left out and the rest renormalised.
    double total = 0;
    for (int id = 0; id < known; ++id)
        total += probabilities[size_t(id)];
    std::vector<LanguageProbability> languages;
    for (int id = 0; id < known; ++id)
        languages.push_back({QString::fromLatin1(whisper_lang_str(id)),
                             total > 0 ? probabilities[size_t(id)] / total : 1.0 / known});
    std::stable_sort(languages.begin(), languages.end(),
                     [](const auto& a, const auto& b) { return a.probability > b.probability; });
    return languages;
}

} // namespace tessaro
