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

// The step number of a stage, 1 to 6; none for an outcome.
std::optional<int> stepNumber(ProcessingStage stage)
{
    const auto found = std::ranges::find(progressStages, stage);
    if (found == progressStages.end())
        return std::nullopt;
    return int(found - progressStages.begin()) + 1;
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
    if (const auto step = stepNumber(stage)) {
        //: The step counter of a card in the processing panel, e.g. "Step 2 of 6".
        card.stepText = cardText("Step %1 of %2").arg(*step).arg(progressStages.size());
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
    for (const ProcessingStageRow& row : snapshot.stageRows(true, std::nullopt)) {
        if (!stepNumber(row.stage))
            continue;
        const QString stageTitle = tessaro::title(row.stage);
        card.steps.append({row.stage, stateName(row.state), stageTitle, accessiblePrefix(row.state) + stageTitle});
    }
    return card;
}

} // namespace tessaro
