// The AI deliverables stage of a processing run: the model input (noise filter, transcript text,
// markers, vocabulary, context, output language), the routed generation inside the meeting's
// map-reduce checkpoint session, the storing of what came back, and `ready` or `failed`.

#include "ai/FoundationModelsAIService.h"
#include "ai/MapReduceCheckpointSession.h"
#include "ai/PromptContextBlocks.h"
#include "attachments/MeetingDocuments.h"
#include "attachments/MeetingPhotos.h"
#include "processing/ProcessingCoordinator.h"
#include "processing/internal/DeliverableStorage.h"
#include "processing/internal/MinutesLanguageChoice.h"
#include "processing/internal/PipelineContext.h"
#include "processing/internal/PipelineMeetingHelpers.h"
#include "processing/internal/PipelineStages.h"
#include "processing/internal/ProcessingLogging.h"
#include "processing/internal/TranscriptionLanguage.h"
#include "store/PersistenceStore.h"
#include "store/RawValue.h"
#include "transcription/PersonalVocabulary.h"
#include "transcription/TranscriptNoiseFilter.h"
#include "transcription/TranscriptSegments.h"

#include <qcoro/qcorofuture.h>

#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>

namespace tessaro {

namespace {

QByteArray meetingText(const Meeting& meeting)
{
    return meeting.id.toString(QUuid::WithoutBraces).toUpper().toUtf8();
}

/// The speech segments of the transcript: what the noise filter keeps, given the vocabulary.
std::vector<TranscriptSegmentDTO> speechSegments(const QUuid& meetingID, const std::vector<TranscriptSegmentDTO>& segments,
                                                 const std::vector<VocabularyEntry>& vocabulary)
{
    QStringList terms;
    for (const VocabularyEntry& entry : vocabulary)
        terms << entry.term;
    std::vector<TranscriptSegmentDTO> kept = filterNoise(segments, terms);
    if (kept.size() < segments.size()) {
        qCInfo(lcProcessing, "Filtro de ruido en %s: %ld de %ld segmentos fuera de la IA.",
               meetingID.toString(QUuid::WithoutBraces).toUpper().toUtf8().constData(),
               long(segments.size() - kept.size()), long(segments.size()));
    }
    return kept;
}

/// The meeting's markers in time order, as the hint builders take them.
std::vector<AIPrompts::MarkerRecord> markerRecords(const Meeting& meeting)
{
    std::vector<AIPrompts::MarkerRecord> records;
    for (const auto& marker : meeting.orderedMarkers())
        records.push_back({marker->kind(), marker->offsetSeconds, marker->note, marker->isAutomatic()});
    return records;
}

// Tasks below are started into a variable, then awaited: GCC 12 destroys the temporaries of an
// argument list inside a co_await expression twice.

QCoro::Task<LanguageCatalog::Tier> tierOffThread(std::function<LanguageCatalog::Tier(const SpeechLocale&)> tier,
                                                 SpeechLocale locale)
{
    if (!tier)
        co_return LanguageCatalog::Tier::complete;
    QFuture<LanguageCatalog::Tier> future = QtConcurrent::run([tier, locale] { return tier(locale); });
    co_return co_await future;
}

/// The tier of a locale, asked off the GUI thread (the language capabilities may block).
MinutesLanguageChoice::LanguageTierProvider tierProvider(const ProcessingServices& services)
{
    return [tier = services.languageTier](SpeechLocale locale) -> QCoro::Task<LanguageCatalog::Tier> {
        return tierOffThread(tier, std::move(locale));
    };
}

QCoro::Task<std::optional<QString>> minutesLanguage(const ProcessingServices& services, const Meeting& meeting)
{
    QSettings defaults;
    const QString resolved
        = MinutesLanguageChoice::resolvedMinutesLanguage(defaults, MinutesLanguageChoice::applicationLanguage());
    std::function<SpeechLocale(QString)> catalogueLocale = [](QString identifier) {
        QSettings settings;
        return TranscriptionLanguage::catalogueLocale(identifier, settings, SpeechLocale::system());
    };
    auto choice = MinutesLanguageChoice::transcriptionOnlyMinutesLanguage(
        meeting.id, meeting.language, std::move(catalogueLocale), tierProvider(services), resolved);
    co_return co_await choice;
}

/// The route a failure ran on as an error detail names it: an absent route counts as the cloud's.
QString failureModelLabel(const std::optional<AIProcessingModel>& model)
{
    if (model == AIProcessingModel::onDevice || model == AIProcessingModel::mixed)
        return rawValue(*model);
    return rawValue(AIProcessingModel::privateCloudCompute);
}

bool isCancelledGeneration(const PipelineContext& context, const ModelRequestError& error)
{
    return context.isCancelled() || std::holds_alternative<RequestCancelled>(error);
}

void failGeneration(PipelineContext& context, Meeting& meeting, const PipelineError& error, const QString& description,
                    const QDateTime& stageStart)
{
    qCCritical(lcProcessing, "IA fallida en %s: %s", meetingText(meeting).constData(), qUtf8Printable(description));
    const AIProcessingError* processing = error.as<AIProcessingError>();
    const AIProcessingModel route = processing && processing->errorCase == AIProcessingError::Case::cloudUnavailable
        ? AIProcessingModel::privateCloudCompute
        : AIProcessingModel::onDevice;
    context.coordinator.failures().markFailed(meeting, error, std::nullopt, {}, route, stageStart, std::nullopt);
}

QString errorDescription(const ModelRequestError& error)
{
    if (const AIProcessingError* processing = processingError(error))
        return processing->errorDescription();
    return std::holds_alternative<MovedToBackground>(error) ? QStringLiteral("MovedToBackground")
                                                            : QStringLiteral("RequestCancelled");
}

/// A run whose result has a summary and no blocking failure: every recovered failure logged,
/// the meeting `ready` and saved, the checkpoint cleared.
void finishReady(PipelineContext& context, Meeting& meeting, const GeneratedDeliverables& result,
                 MapReduceCheckpointSession& session, const QDateTime& stageStart)
{
    PipelineFailureRecorder& failures = context.coordinator.failures();
    for (const DeliverableFailure& failure : result.failures) {
        PipelineErrorDetail detail
            = failures.detail(failure.error, PipelineErrorStage::ai, failureModelLabel(failure.model));
        detail.part = failure.part;
        detail.failedParts = std::nullopt;
        failures.appendErrorLogEvent(detail, meeting, stageStart);
    }
    meeting.set(&Meeting::status, MeetingStatus::ready);
    meeting.set(&Meeting::failureReason, std::optional<QString>());
    meeting.set(&Meeting::aiPendingReason, std::optional<QString>());
    meeting.set(&Meeting::errorDetailStorage, std::optional<QString>());
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    if (auto saved = context.services().store->save(); !saved) {
        failGeneration(context, meeting, saved.error(), saved.error().description(), stageStart);
        return;
    }
    session.discard();
    qCInfo(lcProcessing, "IA completa en %s: %ld entradas de línea de tiempo.", meetingText(meeting).constData(),
           long(meeting.timeline().size()));
}

// Log lines of the stage's own body, out of the coroutine (whose frame cannot hold the logging
// macros' local types).

void logNoSpeech(const Meeting& meeting)
{
    qCInfo(lcProcessing, "Transcripción sin voz en %s; queda fallida con el motivo.", meetingText(meeting).constData());
}

void logNoSummary(const Meeting& meeting)
{
    qCCritical(lcProcessing, "IA sin resumen en %s; la minuta queda pendiente.", meetingText(meeting).constData());
}

void logIncomplete(const Meeting& meeting, const QString& part)
{
    qCCritical(lcProcessing, "IA incompleta en %s: falló '%s'; la minuta queda pendiente.",
               meetingText(meeting).constData(), qUtf8Printable(part));
}

} // namespace

QCoro::Task<> generateDeliverables(PipelineContext& context, Meeting& meeting, bool overwriteEdits)
{
    ProcessingCoordinator& coordinator = context.coordinator;
    const ProcessingServices& services = context.services();
    const QUuid id = meeting.id;
    const QDateTime stageStart = QDateTime::currentDateTimeUtc();

    meeting.set(&Meeting::status, MeetingStatus::processingAI);
    meeting.set(&Meeting::updatedAt, stageStart);
    saveIgnoringFailure(*services.store);
    coordinator.setProgress(id, ProcessingCoordinator::Progress{MeetingStatus::processingAI, 0.0});
    coordinator.publishSnapshot(ProcessingSnapshot{ProcessingStage::writingMinutes, std::nullopt, std::nullopt,
                                                   std::nullopt},
                                id);

    const std::vector<VocabularyEntry> vocabulary = fetchVocabularyEntries(&services.store->context());
    const std::vector<TranscriptSegmentDTO> segments = speechSegments(id, meeting.transcriptDTOs(), vocabulary);
    const QString transcript = labeledTranscript(segments);
    if (transcript.isEmpty() || !meeting.hasTranscript()) {
        logNoSpeech(meeting);
        coordinator.failures().recordFailure(meeting, PipelineCondition::emptyTranscript,
                                             PipelineErrorStage::transcription,
                                             PipelineFailureRecorder::transcriptionModelLabel(meeting), std::nullopt);
        co_return;
    }

    const auto markers = markerRecords(meeting);
    const std::vector<MarkerHint> hints = AIPrompts::markerHints(markers, segments);
    const std::vector<MarkerHint> explainableHints = AIPrompts::requiredMarkerHints(markers, segments);
    // Reuses a stored checkpoint of this transcript and drops one of another.
    auto session = std::make_unique<MapReduceCheckpointSession>(
        id, transcript, coordinator.checkpoints(), &QDateTime::currentDateTimeUtc,
        coordinator.aiProgressReporter(context), coordinator.aiStepReporter(context),
        coordinator.aiModelReporter(context));

    const QString title = meeting.title;
    auto languageChoice = minutesLanguage(services, meeting);
    const std::optional<QString> transcriptionOnly = co_await languageChoice;
    if (meeting.isDeleted())
        co_return;
    if (context.isCancelled()) {
        handleCancellation(context, meeting, PipelineCondition::backgroundTimeExpired, std::nullopt);
        co_return;
    }

    const std::optional<QString> language = transcriptionOnly ? transcriptionOnly : meeting.language;
    const auto& extra = coordinator.extraInstructions();
    FoundationModelsAIService::Inputs inputs;
    inputs.transcript = transcript;
    inputs.segments = segments;
    inputs.meetingTitle = title;
    inputs.languageCode = language;
    inputs.context = joinedContext(meeting.contextNotes, extra ? extra(id) : std::nullopt);
    inputs.markers = hints;
    inputs.vocabulary = vocabulary;
    inputs.documents = MeetingDocumentText::dtos(meeting);
    inputs.photos = MeetingPhotos::dtos(meeting, services.fileStore);
    inputs.generateTitle = meeting.titleIsAutomatic;
    DeliverableRunContext run;
    run.checkpoint = session.get();
    run.stop = context.stop;
    auto generation = services.ai->generateDeliverables(std::move(inputs), run);
    auto result = co_await generation;
    if (meeting.isDeleted())
        co_return;

    if (!result) {
        if (isCancelledGeneration(context, result.error()))
            handleCancellation(context, meeting, PipelineCondition::backgroundTimeExpired, std::nullopt);
        else
            failGeneration(context, meeting, result.error(), errorDescription(result.error()), stageStart);
        co_return;
    }
    if (context.isCancelled()) {
        handleCancellation(context, meeting, PipelineCondition::backgroundTimeExpired, std::nullopt);
        co_return;
    }

    const bool bothEdited = meeting.summary && meeting.summary->edited && meeting.minutes && meeting.minutes->edited;
    const bool overwriteAllowed = overwriteEdits || !bothEdited;
    const DeliverableStorage::StorageProgress progress{
        [&coordinator, id] {
            coordinator.publishSnapshot(
                ProcessingSnapshot{ProcessingStage::extractingTasks, std::nullopt, std::nullopt, std::nullopt}, id);
        },
        [&coordinator, id] {
            coordinator.publishSnapshot(
                ProcessingSnapshot{ProcessingStage::buildingTimeline, std::nullopt, std::nullopt, std::nullopt}, id);
        },
    };
    DeliverableStorage::storeDeliverables(*result, meeting, segments, explainableHints,
                                          meetingDuration(meeting, segments), language, overwriteEdits, progress);
    recordDeliverableRedactions(context, meeting, language);
    if (overwriteAllowed)
        meeting.set(&Meeting::minutesLanguage, transcriptionOnly);

    const std::optional<DeliverableFailure> blocking = result->primaryFailure();
    if (!meeting.hasSummary()) {
        logNoSummary(meeting);
        const PipelineError error = blocking ? PipelineError(blocking->error) : PipelineError(PipelineCondition::emptySummary);
        coordinator.failures().markFailed(meeting, error, blocking ? std::optional(blocking->part) : std::nullopt,
                                          result->failures, result->model, stageStart, std::nullopt);
        co_return;
    }
    if (overwriteAllowed)
        meeting.set(&Meeting::aiModelRaw, std::optional<QString>(rawValue(result->model)));
    if (blocking) {
        logIncomplete(meeting, blocking->part);
        coordinator.failures().markFailed(meeting, blocking->error, blocking->part, result->failures,
                                          blocking->model.value_or(result->model), stageStart, std::nullopt);
        co_return;
    }
    finishReady(context, meeting, *result, *session, stageStart);
}

} // namespace tessaro
