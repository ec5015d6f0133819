#include "processing/ProcessingCoordinator.h"

#include "processing/internal/PipelineContext.h"
#include "processing/internal/PipelineMeetingHelpers.h"
#include "processing/internal/PipelineStages.h"
#include "processing/internal/ProcessingLogging.h"
#include "store/PersistenceStore.h"
#include "transcription/LanguageCatalog.h"

#include <qcoro/qcorosignal.h>

#include <QFileInfo>
#include <QMetaObject>

namespace tessaro {

using namespace Qt::StringLiterals;


ProcessingCoordinator::ProcessingCoordinator(ProcessingServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_checkpoints(m_services.fileStore)
    , m_failures(*m_services.store, *m_services.errorLog, m_services.diagnostics)
{
}

ProcessingCoordinator::~ProcessingCoordinator()
{
    // The engines stop soon after; the runs themselves must have ended before the coordinator goes.
    for (auto& [id, task] : m_tasks)
        task.stop.request_stop();
}

ProcessingCoordinator::RunningTask* ProcessingCoordinator::task(const QUuid& meetingID)
{
    const auto found = m_tasks.find(meetingID);
    return found == m_tasks.end() ? nullptr : &found->second;
}

const ProcessingCoordinator::RunningTask* ProcessingCoordinator::task(const QUuid& meetingID) const
{
    const auto found = m_tasks.find(meetingID);
    return found == m_tasks.end() ? nullptr : &found->second;
}

bool ProcessingCoordinator::isCurrentRun(const QUuid& meetingID, quint64 run) const
{
    const RunningTask* running = task(meetingID);
    return running && running->run == run;
}

bool ProcessingCoordinator::isProcessing(const QUuid& meetingID) const
{
    return m_tasks.contains(meetingID);
}

void ProcessingCoordinator::process(const QUuid& meetingID)
{
    if (m_tasks.contains(meetingID))
        return;
    auto meeting = m_services.store->meeting(meetingID);
    if (!meeting || !*meeting) {
        qCWarning(lcProcessing).noquote() << u"No se encontró la reunión %1 para procesarla."_s.arg(meetingID.toString(QUuid::WithoutBraces));
        return;
    }
    process(*meeting);
}

void ProcessingCoordinator::process(const std::shared_ptr<Meeting>& meeting)
{
    if (m_tasks.contains(meeting->id))
        return;
    startTask(newTask(TaskKind::process, meeting));
}

QCoro::Task<> ProcessingCoordinator::processAndWait(std::shared_ptr<Meeting> meeting)
{
    const QUuid id = meeting->id;
    process(meeting);
    while (m_tasks.contains(id))
        co_await qCoro(this, &ProcessingCoordinator::tasksChanged);
}

void ProcessingCoordinator::cancel(const QUuid& meetingID)
{
    RunningTask* running = task(meetingID);
    if (!running)
        return;
    running->userCancelled = true;
    running->stop.request_stop();
}

void ProcessingCoordinator::retry(const std::shared_ptr<Meeting>& meeting)
{
    meeting->set(&Meeting::failureReason, std::optional<QString>());
    meeting->set(&Meeting::errorDetailStorage, std::optional<QString>());
    process(meeting);
}

void ProcessingCoordinator::regenerate(const std::shared_ptr<Meeting>& meeting, bool overwriteEdits)
{
    if (m_tasks.contains(meeting->id) || meeting->segments().empty())
        return;
    RunningTask running = newTask(TaskKind::regenerate, meeting);
    running.overwriteEdits = overwriteEdits;
    startTask(std::move(running));
}

void ProcessingCoordinator::identifySpeakers(const std::shared_ptr<Meeting>& meeting)
{
    if (m_tasks.contains(meeting->id) || !canIdentifySpeakers(*meeting))
        return;
    m_identifyingSpeakers.insert(meeting->id);
    Q_EMIT identifyingSpeakersChanged(meeting->id);
    startTask(newTask(TaskKind::identifySpeakers, meeting));
}

void ProcessingCoordinator::retranscribe(const std::shared_ptr<Meeting>& meeting,
                                         const std::optional<TranscriptionLanguageChoice>& language)
{
    const QString id = meeting->id.toString(QUuid::WithoutBraces);
    if (m_tasks.contains(meeting->id)) {
        qCInfo(lcProcessing).noquote() << u"retranscribe: ya hay un procesamiento en curso para %1; se ignora."_s.arg(id);
        return;
    }
    if (!hasLocalAudio(*meeting)) {
        qCWarning(lcProcessing).noquote() << u"retranscribe: la reunión %1 no tiene audio local."_s.arg(id);
        return;
    }
    qCInfo(lcProcessing).noquote()
        << u"retranscribe: descartando %1 segmentos y re-transcribiendo %2."_s.arg(meeting->segments().size()).arg(id);

    // The transcript, its deliverables and the failure fields stay until the new transcript is
    // stored; what changes now is kept to be given back if the run ends without one.
    RetranscriptionUndo undo{meeting->status,          meeting->language,
                             meeting->languageSourceRaw, meeting->failureReason,
                             meeting->errorDetailStorage, meeting->aiPendingReason,
                             meeting->speakersFailureReason, meeting->speakersErrorDetailStorage};
    if (language && language->kind == TranscriptionLanguageChoice::Kind::automatic) {
        meeting->set(&Meeting::language, std::optional<QString>());
        meeting->setLanguageSource(LanguageSource::detectionRequested);
    } else if (language) {
        meeting->set(&Meeting::language,
                     std::optional<QString>(LanguageCatalog::transcriptionIdentifier(language->code, SpeechLocale::system())));
        meeting->set(&Meeting::languageSourceRaw, std::optional<QString>());
    }
    meeting->set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    saveIgnoringFailure(*m_services.store); // the change stays in the context for the run's saves

    RunningTask running = newTask(TaskKind::process, meeting);
    running.retranscription = undo;
    startTask(std::move(running));
}

bool ProcessingCoordinator::hasLocalAudio(const Meeting& meeting) const
{
    return tessaro::hasLocalAudio(meeting, m_services.fileStore);
}

bool ProcessingCoordinator::canRetranscribe(const Meeting& meeting) const
{
    if (!hasLocalAudio(meeting))
        return false;
    switch (meeting.status) {
    case MeetingStatus::ready:
        return !meeting.segments().empty();
    case MeetingStatus::failed:
        return true;
    default:
        return false;
    }
}

bool ProcessingCoordinator::canIdentifySpeakers(const Meeting& meeting) const
{
    if (meeting.segments().empty())
        return false;
    const auto track = singleCapturedTrack(meeting);
    return track && !track->relativePath.isEmpty()
        && QFileInfo(m_services.fileStore.absolutePath(track->relativePath)).isFile();
}

void ProcessingCoordinator::publishSnapshot(const std::optional<ProcessingSnapshot>& snapshot, const QUuid& meetingID)
{
    const auto current = m_snapshots.find(meetingID);
    if (current == m_snapshots.end() && !snapshot)
        return;
    if (current != m_snapshots.end() && snapshot && current->second == *snapshot)
        return;
    if (snapshot)
        m_snapshots.insert_or_assign(meetingID, *snapshot);
    else
        m_snapshots.erase(current);
    Q_EMIT snapshotChanged(meetingID);
    if (m_onSnapshotChange)
        m_onSnapshotChange(meetingID, snapshot);
}

std::optional<ProcessingCoordinator::Progress> ProcessingCoordinator::progress(const QUuid& meetingID) const
{
    const auto found = m_progress.find(meetingID);
    return found == m_progress.end() ? std::nullopt : std::optional(found->second);
}

std::optional<ProcessingSnapshot> ProcessingCoordinator::snapshot(const QUuid& meetingID) const
{
    const auto found = m_snapshots.find(meetingID);
    return found == m_snapshots.end() ? std::nullopt : std::optional(found->second);
}

std::optional<QDateTime> ProcessingCoordinator::startedAt(const QUuid& meetingID) const
{
    const auto found = m_startedAt.find(meetingID);
    return found == m_startedAt.end() ? std::nullopt : std::optional(found->second);
}

std::optional<AIRunSteps> ProcessingCoordinator::aiSteps(const QUuid& meetingID) const
{
    const auto found = m_aiSteps.find(meetingID);
    return found == m_aiSteps.end() ? std::nullopt : std::optional(found->second);
}

std::optional<AIProcessingModel> ProcessingCoordinator::aiModel(const QUuid& meetingID) const
{
    const auto found = m_aiModels.find(meetingID);
    return found == m_aiModels.end() ? std::nullopt : std::optional(found->second);
}

bool ProcessingCoordinator::isIdentifyingSpeakers(const QUuid& meetingID) const
{
    return m_identifyingSpeakers.contains(meetingID);
}

bool ProcessingCoordinator::isUserCancelled(const QUuid& meetingID) const
{
    const RunningTask* running = task(meetingID);
    return running && running->userCancelled;
}

std::shared_ptr<Meeting> ProcessingCoordinator::runningMeeting(const QUuid& meetingID) const
{
    const RunningTask* running = task(meetingID);
    if (!running || running->kind == TaskKind::identifySpeakers)
        return nullptr;
    return running->meeting;
}

std::optional<quint64> ProcessingCoordinator::runOf(const QUuid& meetingID) const
{
    const RunningTask* running = task(meetingID);
    return running ? std::optional(running->run) : std::nullopt;
}

QStringList ProcessingCoordinator::processingMeetings() const
{
    QStringList ids;
    for (const auto& [id, running] : m_tasks)
        ids.append(id.toString(QUuid::WithoutBraces));
    return ids;
}

QStringList ProcessingCoordinator::identifyingSpeakersMeetings() const
{
    QStringList ids;
    for (const QUuid& id : m_identifyingSpeakers)
        ids.append(id.toString(QUuid::WithoutBraces));
    return ids;
}

void ProcessingCoordinator::setProgress(const QUuid& meetingID, std::optional<Progress> progress)
{
    if (progress)
        m_progress.insert_or_assign(meetingID, *progress);
    else if (!m_progress.erase(meetingID))
        return;
    Q_EMIT progressChanged(meetingID);
}

void ProcessingCoordinator::removeIdentifyingSpeakers(const QUuid& meetingID)
{
    if (m_identifyingSpeakers.erase(meetingID))
        Q_EMIT identifyingSpeakersChanged(meetingID);
}

ProcessingCoordinator::RunningTask ProcessingCoordinator::newTask(TaskKind kind, const std::shared_ptr<Meeting>& meeting)
{
    RunningTask running;
    running.kind = kind;
    running.meeting = meeting;
    return running;
}

void ProcessingCoordinator::startTask(RunningTask running)
{
    const QUuid id = running.meeting->id;
    // Speaker identification on demand is no processing run: the panel's elapsed time leaves it out.
    if (running.kind != TaskKind::identifySpeakers) {
        m_startedAt[id] = QDateTime::currentDateTimeUtc();
        Q_EMIT startedAtChanged(id);
    }
    const quint64 run = m_nextRun++;
    running.run = run;
    m_tasks.insert_or_assign(id, std::move(running));
    Q_EMIT tasksChanged(id);
    // The body begins at the next turn of the event loop, so the task is registered before the
    // run starts; a coordinator gone by then starts nothing.
    QMetaObject::invokeMethod(this, [this, id, run] { runTask(id, run); }, Qt::QueuedConnection);
}

PipelineContext ProcessingCoordinator::contextFor(const RunningTask& running, const QUuid& id)
{
    return PipelineContext{*this, id, running.run, running.stop.get_token(), QDateTime::currentDateTimeUtc(),
                           running.retranscription.has_value()};
}

QCoro::Task<> ProcessingCoordinator::runTask(QUuid id, quint64 run)
{
    const RunningTask* running = task(id);
    if (!running || running->run != run)
        co_return;
    const std::shared_ptr<Meeting> meeting = running->meeting;
    const TaskKind kind = running->kind;
    const bool overwriteEdits = running->overwriteEdits;
    PipelineContext context = contextFor(*running, id);
    switch (kind) {
    case TaskKind::process: {
        // Started, then awaited: GCC 12 destroys the temporaries of a co_await's arguments twice.
        auto running = this->run(context, meeting);
        co_await running;
        finishRun(meeting, id);
        break;
    }
    case TaskKind::regenerate:
        co_await generateDeliverables(context, *meeting, overwriteEdits);
        finishRun(meeting, id);
        break;
    case TaskKind::identifySpeakers:
        co_await identifySpeakersOnDemand(context, *meeting);
        removeIdentifyingSpeakers(id);
        // The cancel mark went with the task: it never reaches a later run.
        m_tasks.erase(id);
        Q_EMIT tasksChanged(id);
        break;
    }
}

void ProcessingCoordinator::finishRun(const std::shared_ptr<Meeting>& meeting, const QUuid& id)
{
    m_tasks.erase(id);
    if (m_progress.erase(id))
        Q_EMIT progressChanged(id);
    if (m_startedAt.erase(id))
        Q_EMIT startedAtChanged(id);
    if (m_aiSteps.erase(id))
        Q_EMIT aiStepsChanged(id);
    if (m_aiModels.erase(id))
        Q_EMIT aiModelChanged(id);
    if (meeting->isDeleted())
        publishSnapshot(std::nullopt, id);
    else
        publishFinalSnapshot(*meeting);
    Q_EMIT tasksChanged(id);
}

void ProcessingCoordinator::publishFinalSnapshot(const Meeting& meeting)
{
    publishSnapshot(finalSnapshot(meeting), meeting.id);
}

std::optional<ProcessingSnapshot> ProcessingCoordinator::finalSnapshot(const Meeting& meeting)
{
    std::optional<ProcessingSnapshot> final;
    switch (meeting.status) {
    case MeetingStatus::failed:
        final = ProcessingSnapshot{ProcessingStage::minutesMissing, std::nullopt, meeting.failureReason, std::nullopt};
        break;
    case MeetingStatus::ready:
        if (meeting.hasTranscript() && !meeting.hasSummary())
            final = ProcessingSnapshot{ProcessingStage::minutesMissing, std::nullopt, meeting.failureReason, std::nullopt};
        else
            final = ProcessingSnapshot{ProcessingStage::ready, std::nullopt, std::nullopt, std::nullopt};
        break;
    default:
        break;
    }
    return final;
}

} // namespace tessaro
