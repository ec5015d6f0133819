#include "transcription/internal/WhisperRecognizer.h"

#include "transcription/internal/TranscriptionLogging.h"
#include "transcription/internal/WhisperContext.h"
#include "transcription/internal/WhisperDecodingParameters.h"
#include "transcription/internal/WhisperPrompt.h"

#include <whisper.h>

#include <QCoreApplication>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

struct WhisperRecognizer::Model {
    WhisperContextPointer context;
    QByteArray language;
    QString prompt;
    QByteArray promptUtf8;
    WhisperDecoding decoding;
};

std::expected<std::unique_ptr<WhisperRecognizer>, TranscriptionError>
WhisperRecognizer::load(const QString& modelPath, const WhisperLanguageChoice& language, const QStringList& vocabulary,
                        WhisperDecoding decoding)
{
    const QByteArray code = language.code.trimmed().toLower().toUtf8();
    const int languageId = whisper_lang_id(code.constData());
    // whisper_lang_id also takes English names ("german"); only codes are meant here.
    if (languageId < 0 || code != whisper_lang_str(languageId))
        return std::unexpected(TranscriptionError::languageUnavailable(language.identifier));

    auto context = loadWhisperContext(modelPath);
    if (!context)
        return std::unexpected(context.error());
    if (languageId >= whisperModelLanguageCount(context->get())) {
        qCInfo(lcTranscription, "El modelo de whisper no conoce el idioma %s", code.constData());
        return std::unexpected(TranscriptionError::languageUnavailable(language.identifier));
    }

    whisper_context* loaded = context->get();
    const QStringList terms = whisperPromptTerms(
        vocabulary, [loaded](const QString& text) { return whisper_token_count(loaded, text.toUtf8().constData()); },
        whisper_n_text_ctx(loaded) / 4);
    // The service logs the vocabulary it hands over; this says how much of it fits whisper's prompt.
    if (!terms.isEmpty())
        qCDebug(lcTranscription, "Indicación de whisper: %lld términos del vocabulario.", qlonglong(terms.size()));
    const QString prompt = terms.join(u", "_s);

    auto model = std::make_unique<Model>(Model{std::move(*context), code, prompt, prompt.toUtf8(), decoding});
    return std::unique_ptr<WhisperRecognizer>(new WhisperRecognizer(std::move(model)));
}

WhisperRecognizer::WhisperRecognizer(std::unique_ptr<Model> model)
    : m_model(std::move(model))
{
}

WhisperRecognizer::~WhisperRecognizer() = default;

QString WhisperRecognizer::prompt() const
{
    return m_model->prompt;
}

std::expected<std::vector<RecognizedSpeech>, TranscriptionError>
WhisperRecognizer::recognize(std::span<const float> samples, double offset, std::stop_token stop)
{
    if (samples.empty() || stop.stop_requested())
        return std::vector<RecognizedSpeech>{};
    whisper_context* context = m_model->context.get();
    const whisper_full_params params = whisperDecodingParameters(m_model->language, m_model->promptUtf8, m_model->decoding, &stop);
    const int status = whisper_full(context, params, samples.data(), int(samples.size()));
    if (status != 0 && !stop.stop_requested()) {
        qCWarning(lcTranscription, "whisper no pudo transcribir el tramo en %.1f s (código %d)", offset, status);
        return std::unexpected(TranscriptionError::transcriptionFailed(
            QCoreApplication::translate("WhisperRecognizer", "The speech engine stopped with error %1.").arg(status)));
    }

    // whisper's times can run past the audio it was given (it pads to 30 s) and, with an unsure
    // model, backwards; results stay in order and inside the stretch.
    const double end = offset + double(samples.size()) / kSpeechSampleRate;
    std::vector<RecognizedSpeech> results;
    double earliest = offset;
    const int count = whisper_full_n_segments(context);
    for (int i = 0; i < count; ++i) {
        const QString text = QString::fromUtf8(whisper_full_get_segment_text(context, i)).trimmed();
        if (text.isEmpty())
            continue;
        const double start = std::clamp(offset + whisper_full_get_segment_t0(context, i) / 100.0, earliest, end);
        const double finish = std::clamp(offset + whisper_full_get_segment_t1(context, i) / 100.0, start, end);
        results.push_back({text, start, finish});
        earliest = start;
    }
    return results;
}

} // namespace tessaro
