#include "processing/internal/TranscriptionStage.h"

#include "processing/MeetingProcessor.h"
#include "processing/ProcessingCoordinator.h"
#include "processing/WatchPreprocessing.h"
#include "processing/internal/ProcessingLogging.h"
#include "processing/internal/PipelineContext.h"
#include "processing/internal/PipelineMeetingHelpers.h"
#include "processing/internal/PipelineStages.h"
#include "processing/internal/TranscriptionLanguage.h"
#include "processing/internal/TranscriptionTracks.h"
#include "transcription/LanguageCatalog.h"
#include "transcription/PersonalVocabulary.h"
#include "transcription/TranscriptSegments.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

using TranscriptionOutcome = std::expected<std::vector<TranscriptSegmentDTO>, TranscriptionError>;

// Logging lives outside the coroutines: their frames cannot hold the logging macros' local types.

void logTrackTranscribed(const QString& relativePath, std::size_t segmentCount)
{
    qCInfo(lcProcessing, "Transcripción de %s: %lld segmentos.", qUtf8Printable(relativePath), qlonglong(segmentCount));
}

void logDetectedLanguage(const QUuid& meetingID, const LanguageDetection& detection)
{
    qCInfo(lcProcessing, "Idioma de %s: %s (%s).", qUtf8Printable(meetingID.toString(QUuid::WithoutBraces).toUpper()),
           qUtf8Printable(detection.identifier), detection.isFallback ? "fallback" : "detected");
}

} // namespace

TranscriptionStage::TranscriptionStage(Services services)
    : m_services(std::move(services))
{
}

QCoro::Task<TranscriptionStage::Result<std::vector<TranscriptSegmentDTO>>>
TranscriptionStage::transcribe(std::shared_ptr<Meeting> meeting, std::stop_token stop, TrackProgress progress)
{
    const std::shared_ptr<Recording> recording = latestRecording(*meeting);
    if (!recording) {
        co_return std::unexpected(PipelineError(TranscriptionError::audioUnreadable(
            QCoreApplication::translate("TranscriptionStage", "The meeting has no recording."))));
    }
    const std::vector<std::shared_ptr<AudioTrack>> tracks = tracksToTranscribe(*recording);
    const Result<SpeechLocale> locale = co_await transcriptionLocale(meeting, tracks, stop);
    if (!locale)
        co_return std::unexpected(locale.error());

    QStringList vocabulary;
    for (const VocabularyEntry& entry : fetchVocabularyEntries(&m_services.store->context()))
        vocabulary << entry.term;
    const auto preprocessing = WatchPreprocessing::load(m_services.files.folderPath(meeting->id));
    const std::optional<SilenceTimeMap> timeMap =
        preprocessing ? std::optional(preprocessing->timeMap) : std::nullopt;

    std::vector<std::vector<TranscriptSegmentDTO>> perTrack;
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        if (stop.stop_requested())
            co_return std::unexpected(PipelineError(RequestCancelled{}));
        const AudioTrack& track = *tracks[index];
        const QString path = m_services.files.absolutePath(track.relativePath);
        const Speaker speaker = trackSpeaker(track.kind, tracks.size());
        const TranscriptionService::Progress report = progress ? progress(int(index), int(tracks.size())) : nullptr;
        // The worker holds copies of what it reads, so that a run dropped while it works leaves it nothing dangling.
        QFuture<TranscriptionOutcome> work = QtConcurrent::run(
            [service = m_services.transcription, path, locale = *locale, speaker, vocabulary, report, stop] {
                return service->transcribe(path, locale, speaker, vocabulary, report, stop);
            });
        TranscriptionOutcome transcribed = co_await work;
        // The engine ends a stopped track with an error of its own: that is the stop, not a failure.
        if (stop.stop_requested())
            co_return std::unexpected(PipelineError(RequestCancelled{}));
        if (!transcribed)
            co_return std::unexpected(PipelineError(transcribed.error()));
        logTrackTranscribed(track.relativePath, transcribed->size());
        perTrack.push_back(onOriginalTimeline(std::move(*transcribed), timeMap));
    }
    co_return merged(perTrack);
}

QCoro::Task<TranscriptionStage::Result<SpeechLocale>>
TranscriptionStage::transcriptionLocale(std::shared_ptr<Meeting> meeting,
                                        std::vector<std::shared_ptr<AudioTrack>> tracks, std::stop_token stop)
{
    const LanguageEnvironment& environment = m_services.environment;
    const auto plan = TranscriptionLanguage::plan(*meeting, *m_services.defaults, environment.deviceLocale);
    if (!plan.locale)
        co_return co_await detectedLocale(std::move(meeting), std::move(tracks), stop);
    if (plan.settingLanguage) {
        TranscriptionLanguage::store(*meeting, *plan.settingLanguage, std::nullopt, m_services.now());
        saveQuietly();
    }
    co_return *plan.locale;
}

QCoro::Task<TranscriptionStage::Result<SpeechLocale>>
TranscriptionStage::detectedLocale(std::shared_ptr<Meeting> meeting, std::vector<std::shared_ptr<AudioTrack>> tracks,
                                   std::stop_token stop)
{
    const LanguageEnvironment& environment = m_services.environment;
    QStringList files;
    for (const auto& track : tracks) {
        const QString path = m_services.files.absolutePath(track->relativePath);
        if (QFileInfo(path).isFile())
            files << path;
    }
    QSettings& defaults = *m_services.defaults;
    const auto candidates = LanguageCatalog::detectionCandidates(
        defaults, environment.deviceLocale, environment.preferredLanguages,
        TranscriptionLanguage::candidateCount(environment.maximumReservedLocales));
    const QString fallback = LanguageCatalog::automaticTranscriptionIdentifier(defaults, environment.deviceLocale);

    QFuture<std::optional<LanguageDetection>> work =
        QtConcurrent::run([detector = m_services.languageDetector, files, candidates, fallback, stop] {
            return detector->detect(files, candidates, fallback, stop);
        });
    const std::optional<LanguageDetection> detection = co_await work;
    if (!detection || stop.stop_requested())
        co_return std::unexpected(PipelineError(RequestCancelled{}));

    logDetectedLanguage(meeting->id, *detection);
    TranscriptionLanguage::store(*meeting, detection->identifier,
                                 detection->isFallback ? LanguageSource::fallback : LanguageSource::detected,
                                 m_services.now());
    saveQuietly();
    co_return SpeechLocale::fromIdentifier(detection->identifier);
}

bool TranscriptionStage::awaitsLocalAudio(const Meeting& meeting, const FileStore& files)
{
    if (!meeting.segments().empty())
        return false;
    const auto& recordings = meeting.recordingsStorage.items();
    const bool hasTracks = std::any_of(recordings.cbegin(), recordings.cend(),
                                       [](const auto& recording) { return !recording->tracksStorage.items().empty(); });
    return hasTracks && !hasLocalAudio(meeting, files);
}

void TranscriptionStage::saveQuietly()
{
    // The language stays on the meeting in memory; the transcript's save writes it again.
    if (const auto saved = m_services.store->save(); !saved)
        qCWarning(lcProcessing, "No se pudo guardar el idioma de la reunión: %s", qUtf8Printable(saved.error().description()));
}

// The run's entry points.

bool awaitsLocalAudio(PipelineContext& context, const Meeting& meeting)
{
    return TranscriptionStage::awaitsLocalAudio(meeting, context.services().fileStore);
}

QCoro::Task<std::expected<std::vector<TranscriptSegmentDTO>, PipelineError>> transcribe(PipelineContext& context,
                                                                                       Meeting& meeting)
{
    const ProcessingServices& services = context.services();
    // The application's own settings, read on this thread for the length of the stage.
    QSettings defaults;
    TranscriptionStage stage({services.transcription, services.languageDetector, services.fileStore, services.store,
                              &defaults,
                              {SpeechLocale::system(), QLocale::system().uiLanguages(), services.maximumReservedLocales}});
    ProcessingCoordinator& coordinator = context.coordinator;
    TranscriptionStage::TrackProgress progress = [&coordinator, &context](int index, int count) {
        return coordinator.transcriptionProgressReporter(context, index, count);
    };
    co_return co_await stage.transcribe(std::static_pointer_cast<Meeting>(meeting.shared_from_this()), context.stop,
                                        std::move(progress));
}

} // namespace tessaro
