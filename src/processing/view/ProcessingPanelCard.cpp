#include "processing/view/ProcessingPanelCard.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

QString cardText(const char* text)
{
    return QCoreApplication::translate("ProcessingPanelCard", text);
}

QString symbolOf(ProcessingStage stage)
{
    switch (stage) {
    case ProcessingStage::receivingFromWatch: return u"applewatch"_s;
    case ProcessingStage::transcribing: return u"waveform"_s;
    case ProcessingStage::identifyingSpeakers: return u"person.2.wave.2"_s;
    case ProcessingStage::writingMinutes: return u"doc.text"_s;
    case ProcessingStage::extractingTasks: return u"checklist"_s;
    case ProcessingStage::buildingTimeline: return u"calendar.day.timeline.left"_s;
    case ProcessingStage::ready: return u"checkmark.circle.fill"_s;
    case ProcessingStage::minutesMissing: return u"exclamationmark.triangle.fill"_s;
    }
    return {};
}

QString colorOf(ProcessingStage stage)
{
    switch (stage) {
    case ProcessingStage::ready: return u"done"_s;
    case ProcessingStage::minutesMissing: return u"warning"_s;
    default: return u"ultramarine"_s;
    }
}

QString stateName(ProcessingStageRow::State state)
{
    switch (state) {
    case ProcessingStageRow::State::done: return u"done"_s;
    case ProcessingStageRow::State::current: return u"current"_s;
    case ProcessingStageRow::State::pending: return u"pending"_s;
    case ProcessingStageRow::State::failed: return u"failed"_s;
    }
    return {};
}

QString accessiblePrefix(ProcessingStageRow::State state)
{
    switch (state) {
    case ProcessingStageRow::State::done: return cardText("Done: ");
    case ProcessingStageRow::State::current: return cardText("In progress: ");
    case ProcessingStageRow::State::pending: return cardText("Pending: ");
    case ProcessingStageRow::State::failed: return cardText("Failed: ");
    }
    return {};
}

// The steps a card lists: the pipeline's stages, without the watch transfer unless the meeting is
// in it. Recordings reach this computer from no watch, so for most meetings that step never happens.
std::vector<ProcessingStage> listedSteps(const ProcessingSnapshot& snapshot)
{
    std::vector<ProcessingStage> steps;
    for (const ProcessingStageRow& row : snapshot.stageRows(false, std::nullopt)) {
        if (std::ranges::find(progressStages, row.stage) != progressStages.end())
            steps.push_back(row.stage);
    }
    return steps;
}

} // namespace

QString wholePercentText(double fraction)
{
    const QLocale locale;
    return locale.toString(qRound(fraction * 100)) + locale.percent();
}

ProcessingPanelCard ProcessingPanelCard::from(const ProcessingPanelEntry& entry)
{
    const ProcessingSnapshot& snapshot = entry.snapshot;
    const ProcessingStage stage = snapshot.stage;
    ProcessingPanelCard card;
    card.meetingID = entry.id.toString(QUuid::WithoutBraces);
    card.title = entry.title;
    const std::vector<ProcessingStage> steps = listedSteps(snapshot);
    if (const auto step = std::ranges::find(steps, stage); step != steps.end()) {
        //: The step counter of a card in the processing panel, e.g. "Step 1 of 5".
        card.stepText = cardText("Step %1 of %2").arg(step - steps.begin() + 1).arg(steps.size());
    }
    card.stageTitle = tessaro::title(stage);
    card.stageSymbol = symbolOf(stage);
    card.stageColor = colorOf(stage);
    if (stage == ProcessingStage::minutesMissing) {
        card.failureText = snapshot.failureReason.value_or(QString());
        return card;
    }
    if (stage == ProcessingStage::ready)
        return card;

    card.showsProgress = true;
    card.barFraction = std::clamp(snapshot.overallFraction(), 0.0, 1.0);
    if (stage == ProcessingStage::transcribing && snapshot.fraction)
        card.percentText = wholePercentText(*snapshot.fraction);
    for (const ProcessingStageRow& row : snapshot.stageRows(false, std::nullopt)) {
        if (std::ranges::find(steps, row.stage) == steps.end())
            continue;
        const QString stageTitle = tessaro::title(row.stage);
        card.steps.append({row.stage, stateName(row.state), stageTitle, accessiblePrefix(row.state) + stageTitle});
    }
    return card;
}

} // namespace tessaro
