#include "processing/view/ProcessingPanelCard.h"

#include "processing/view/ProcessingStageRowListModel.h"

#include <QCoreApplication>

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

// The rows a card lists: the pipeline's stages, without the watch transfer unless the meeting is
// in it. Recordings reach this computer from no watch, so for most meetings that step never happens.
std::vector<ProcessingStageRow> listedRows(const ProcessingSnapshot& snapshot)
{
    std::vector<ProcessingStageRow> rows = snapshot.stageRows(false);
    std::erase_if(rows, [](const ProcessingStageRow& row) {
        return std::ranges::find(progressStages, row.stage) == progressStages.end();
    });
    return rows;
}

} // namespace

ProcessingPanelCard ProcessingPanelCard::from(const ProcessingPanelEntry& entry)
{
    const ProcessingSnapshot& snapshot = entry.snapshot;
    const ProcessingStage stage = snapshot.stage;
    ProcessingPanelCard card;
    card.meetingID = entry.id.toString(QUuid::WithoutBraces);
    card.title = entry.title;
    const std::vector<ProcessingStageRow> rows = listedRows(snapshot);
    if (const auto step = std::ranges::find(rows, stage, &ProcessingStageRow::stage); step != rows.end()) {
        //: The step counter of a card in the processing panel, e.g. "Step 1 of 5".
        card.stepText = cardText("Step %1 of %2").arg(step - rows.begin() + 1).arg(rows.size());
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
        card.percentText = ProcessingStageRowListModel::percentText(*snapshot.fraction);
    for (const ProcessingStageRow& row : rows) {
        const QString stageTitle = tessaro::title(row.stage);
        card.steps.append({row.stage, ProcessingStageRowListModel::stateName(row.state), stageTitle,
                           accessiblePrefix(row.state) + stageTitle});
    }
    return card;
}

} // namespace tessaro
