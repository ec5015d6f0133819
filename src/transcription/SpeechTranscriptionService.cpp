#include "transcription/SpeechTranscriptionService.h"

#include "platform/TrackReader.h"
#include "transcription/LanguageCapabilities.h"
#include "transcription/PersonalVocabulary.h"
#include "transcription/SpeechActivity.h"
#include "transcription/SpeechLocales.h"
#include "transcription/internal/SpeechStretches.h"
#include "transcription/internal/TranscriptionLogging.h"

#include <QDateTime>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QStringList cleanedTerms(const QStringList& vocabulary)
{
    std::vector<VocabularyEntry> entries;
    entries.reserve(std::size_t(vocabulary.size()));
    for (const QString& term : vocabulary)
        entries.push_back({term, std::nullopt});
    QStringList terms;
    for (const VocabularyEntry& entry : VocabularyEntry::cleaned(entries))
        terms << entry.term;
    return terms;
}

TranscriptionError cancelled()
{
    return TranscriptionError::transcriptionFailed(u"the transcription was cancelled"_s);
}

} // namespace

SpeechTranscriptionService::SpeechTranscriptionService(ChooseEngine chooseEngine,
                                                       std::shared_ptr<SpeechRecognizerFactory> recognizers,
                                                       SpeechAssets assets)
    : m_chooseEngine(std::move(chooseEngine)), m_recognizers(std::move(recognizers)), m_assets(std::move(assets))
{
}

std::optional<TranscriptionEngineChoice> SpeechTranscriptionService::defaultChooseEngine(const SpeechLocale& requested)
{
    const auto locales = LanguageCapabilities::shared().supportedTranscriptionLocales();
    return TranscriptionEngineChoice::choose(requested, SpeechLocale::system(), locales.speech, locales.dictation);
}

QString SpeechTranscriptionService::segmentText(const QString& text, TranscriptionEngine engine)
{
    const QString trimmed = text.trimmed();
    if (engine == TranscriptionEngine::dictation
        && std::ranges::none_of(trimmed, [](QChar c) { return c.isLetterOrNumber(); }))
        return {};
    return trimmed;
}

std::expected<std::vector<TranscriptSegmentDTO>, TranscriptionError>
SpeechTranscriptionService::transcribe(const QString& audioPath, const std::optional<SpeechLocale>& locale,
                                       Speaker speaker, const QStringList& vocabulary, const Progress& progress,
                                       std::stop_token stop)
{
    const SpeechLocale requested = locale.value_or(SpeechLocale::system());
    const std::optional<TranscriptionEngineChoice> choice = m_chooseEngine(requested);
    if (!choice) {
        qCWarning(lcSpeechTranscription, "Sin locale soportado para %s.", qUtf8Printable(requested.identifier()));
        return std::unexpected(TranscriptionError::languageUnavailable(QString(requested.identifier()).replace(u'-', u'_')));
    }
    qCInfo(lcSpeechTranscription, "Locale pedido %s → resuelto %s (%s).", qUtf8Printable(requested.identifier()),
           qUtf8Printable(choice->locale.identifier()), qUtf8Printable(rawValue(choice->engine)));

    {
        QSettings defaults;
        const std::unique_ptr<SpeechAssetInventory> inventory = m_assets.inventory(defaults);
        reserveAssets(choice->locale, defaults, *inventory);
        if (const auto request = inventory->installationRequest(choice->locale)) {
            if (auto installed = m_assets.install(*request, stop); !installed)
                return std::unexpected(installed.error());
        }
        recordTranscription(choice->locale, defaults, QDateTime::currentDateTimeUtc());
    }

    // First pass: where the voice is. Only the block levels stay in memory.
    auto levels = BlockLevels::measure(audioPath, stop);
    if (stop.stop_requested())
        return std::unexpected(cancelled());
    if (!levels)
        return std::unexpected(TranscriptionError::audioUnreadable(levels.error()));
    const double duration = levels->duration;
    if (duration < minimumDuration)
        return std::vector<TranscriptSegmentDTO>{};

    const QStringList terms = cleanedTerms(vocabulary);
    auto recognizer = m_recognizers->create(*choice, terms);
    if (!recognizer)
        return std::unexpected(recognizer.error());
    if (!terms.isEmpty())
        qCInfo(lcSpeechTranscription, "Vocabulario contextual: %ld términos.", long(terms.size()));

    const std::vector<TimeRange> voiced =
        SpeechActivity::voicedRanges(levels->levels, BlockLevels::kBlockSeconds, duration);
    const std::vector<TimeRange> stretches = speechStretches(levels->levels, voiced, duration, kMaxSpeechStretchSeconds);

    // Second pass: decode the stretches in order, skipping the silence between them.
    auto reader = TrackReader::open(audioPath, kSpeechSampleRate);
    if (!reader)
        return std::unexpected(TranscriptionError::audioUnreadable(reader.error()));
    std::vector<TranscriptSegmentDTO> segments;
    std::vector<float> samples;
    std::size_t position = 0;
    for (const TimeRange& stretch : stretches) {
        if (stop.stop_requested())
            return std::unexpected(cancelled());
        const auto first = std::size_t(std::llround(stretch.start * kSpeechSampleRate));
        const auto last = std::size_t(std::llround(stretch.end * kSpeechSampleRate));
        if (first > position) {
            auto skipped = reader->skip(first - position);
            if (!skipped)
                return std::unexpected(TranscriptionError::audioUnreadable(skipped.error()));
            position += *skipped;
        }
        samples.resize(last > position ? last - position : 0);
        auto read = reader->read(samples);
        if (!read)
            return std::unexpected(TranscriptionError::audioUnreadable(read.error()));
        samples.resize(*read);
        const double offset = double(position) / kSpeechSampleRate;
        position += *read;
        if (samples.empty())
            break;
        auto results = (*recognizer)->recognize(samples, offset, stop);
        if (stop.stop_requested())
            return std::unexpected(cancelled());
        if (!results)
            return std::unexpected(results.error());
        for (const RecognizedSpeech& result : *results) {
            const QString text = segmentText(result.text, choice->engine);
            if (text.isEmpty())
                continue;
            segments.push_back({text, result.start, result.end, speaker, 0, std::nullopt});
            if (progress)
                progress(std::min(result.end / duration, 1.0));
        }
    }
    return segments;
}

} // namespace tessaro
