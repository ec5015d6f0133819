#include "processing/view/ProcessingStagesModel.h"

#include "store/Meeting.h"

#include <algorithm>

namespace tessaro {

namespace {

using State = ProcessingStageRow::State;

const ProcessingStageRow* firstIn(const std::vector<ProcessingStageRow>& rows, State state)
{
    const auto found = std::ranges::find(rows, state, &ProcessingStageRow::state);
    return found == rows.end() ? nullptr : &*found;
}

std::optional<ProcessingStage> stageOf(const ProcessingStageRow* row)
{
    return row ? std::optional(row->stage) : std::nullopt;
}

} // namespace

ProcessingStagesModel::ProcessingStagesModel(Clock now, QObject* parent)
    : QObject(parent)
    , m_now(std::move(now))
    , m_rows(this)
{
    m_clockTick.setInterval(1000);
    connect(&m_clockTick, &QTimer::timeout, this, &ProcessingStagesModel::refreshElapsed);
}

void ProcessingStagesModel::setRows(std::vector<ProcessingStageRow> rows)
{
    const std::optional<ProcessingStage> wasCurrent = stageOf(currentRow());
    const std::optional<ProcessingStage> wasFailed = stageOf(failedRow());
    m_shown = std::move(rows);
    refresh();
    if (!m_hasAppeared) {
        m_hasAppeared = true;
        return;
    }
    const std::optional<ProcessingStage> current = stageOf(currentRow());
    if (current && current != wasCurrent)
        announce(title(*current));
    const std::optional<ProcessingStage> failed = stageOf(failedRow());
    if (failed && failed != wasFailed)
        announce(m_failureReason ? title(*failed) + u". " + *m_failureReason : title(*failed));
}

void ProcessingStagesModel::showSnapshot(const ProcessingSnapshot& snapshot, bool alwaysShowsWatchStage)
{
    setRows(snapshot.stageRows(alwaysShowsWatchStage));
}

void ProcessingStagesModel::showFailedMeeting(const Meeting& meeting, bool alwaysShowsWatchStage)
{
    setRows(failedStageRows(meeting, alwaysShowsWatchStage));
}

void ProcessingStagesModel::setStartedAt(std::optional<QDateTime> startedAt)
{
    if (m_startedAt == startedAt)
        return;
    m_startedAt = std::move(startedAt);
    if (m_startedAt)
        m_clockTick.start();
    else
        m_clockTick.stop();
    refreshElapsed();
    Q_EMIT contentChanged();
}

void ProcessingStagesModel::setFailureReason(std::optional<QString> reason)
{
    if (m_failureReason == reason)
        return;
    m_failureReason = std::move(reason);
    Q_EMIT contentChanged();
}

void ProcessingStagesModel::setAiSteps(std::optional<AIRunSteps> steps)
{
    if (m_aiSteps == steps)
        return;
    m_aiSteps = steps;
    refresh();
}

void ProcessingStagesModel::setAsksToKeepAppOpen(bool asks)
{
    if (m_asksToKeepAppOpen == asks)
        return;
    m_asksToKeepAppOpen = asks;
    Q_EMIT contentChanged();
}

void ProcessingStagesModel::setCompact(bool compact)
{
    if (m_compact == compact)
        return;
    m_compact = compact;
    refresh();
    Q_EMIT presentationChanged();
}

void ProcessingStagesModel::setStyle(ProcessingVisualStyle style)
{
    if (m_style == style)
        return;
    m_style = style;
    refresh();
    Q_EMIT presentationChanged();
}

void ProcessingStagesModel::setOnRetry(Action action)
{
    m_onRetry = std::move(action);
    Q_EMIT contentChanged();
}

void ProcessingStagesModel::setOnCancel(Action action)
{
    m_onCancel = std::move(action);
    Q_EMIT contentChanged();
}

QString ProcessingStagesModel::stepText() const
{
    if (m_compact || !currentRow())
        return {};
    //: The running stage's place among the listed stages: %1 its position, %2 stages listed
    return tr("Step %1 of %2").arg(stepPosition()).arg(m_shown.size());
}

QString ProcessingStagesModel::partText() const
{
    const std::optional<AIRunSteps> part = minutesPart();
    if (m_compact || !part)
        return {};
    return ProcessingStageRowListModel::partText(*part);
}

QString ProcessingStagesModel::hint() const
{
    const ProcessingStageRow* current = currentRow();
    if (!current)
        return {};
    if (m_asksToKeepAppOpen)
        return tr("Keep Velmora open so it can finish.");
    switch (current->stage) {
    case ProcessingStage::writingMinutes:
    case ProcessingStage::extractingTasks:
    case ProcessingStage::buildingTimeline:
        return tr("Generating minutes can take a few minutes for long meetings.");
    case ProcessingStage::transcribing:
        return tr("Transcribing takes about half the meeting length.");
    default:
        return {};
    }
}

QString ProcessingStagesModel::failureText() const
{
    return m_failureReason && failedRow() ? *m_failureReason : QString();
}

QString ProcessingStagesModel::accessibilityValue() const
{
    if (const ProcessingStageRow* failed = failedRow())
        //: Spoken for the stage list when a stage failed: %1 the stage's title
        return tr("Failed: %1").arg(title(failed->stage));
    if (const ProcessingStageRow* current = currentRow()) {
        //: Spoken for the stage list while a stage runs: %1 its position, %2 stages listed, %3 its title
        QString value = tr("Step %1 of %2: %3").arg(stepPosition()).arg(m_shown.size()).arg(title(current->stage));
        if (const std::optional<AIRunSteps> part = minutesPart())
            value += u", " + ProcessingStageRowListModel::partText(*part);
        if (current->fraction)
            value += u", " + ProcessingStageRowListModel::percentText(*current->fraction);
        return value;
    }
    if (!m_shown.empty() && std::ranges::all_of(m_shown, [](const auto& row) { return row.state == State::done; }))
        return title(m_shown.back().stage);
    return {};
}

QString ProcessingStagesModel::timerText(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const QString secondsText = QString::number(seconds % 60).rightJustified(2, u'0');
    if (hours == 0)
        return QString::number(minutes) + u':' + secondsText;
    return QString::number(hours) + u':' + QString::number(minutes).rightJustified(2, u'0') + u':' + secondsText;
}

void ProcessingStagesModel::retry()
{
    if (m_onRetry)
        m_onRetry();
}

void ProcessingStagesModel::cancel()
{
    if (m_onCancel)
        m_onCancel();
}

const ProcessingStageRow* ProcessingStagesModel::currentRow() const
{
    return firstIn(m_shown, State::current);
}

const ProcessingStageRow* ProcessingStagesModel::failedRow() const
{
    return firstIn(m_shown, State::failed);
}

std::optional<AIRunSteps> ProcessingStagesModel::minutesPart() const
{
    const ProcessingStageRow* current = currentRow();
    if (!current || current->stage != ProcessingStage::writingMinutes || !m_aiSteps || m_aiSteps->total <= 0)
        return std::nullopt;
    return m_aiSteps;
}

int ProcessingStagesModel::stepPosition() const
{
    const ProcessingStageRow* current = currentRow();
    return current ? int(current - m_shown.data()) + 1 : 0;
}

void ProcessingStagesModel::refresh()
{
    m_rows.show(m_shown, {m_style, m_compact, minutesPart()});
    Q_EMIT contentChanged();
}

void ProcessingStagesModel::refreshElapsed()
{
    QString text;
    if (m_startedAt)
        //: The running clock of a processing run: %1 the time since it started, e.g. 2:05
        text = tr("Elapsed: %1").arg(timerText(m_startedAt->secsTo(m_now())));
    if (text == m_elapsedText)
        return;
    m_elapsedText = text;
    Q_EMIT elapsedTextChanged();
}

void ProcessingStagesModel::announce(const QString& text)
{
    m_announcement = text;
    Q_EMIT announced();
}

} // namespace tessaro
