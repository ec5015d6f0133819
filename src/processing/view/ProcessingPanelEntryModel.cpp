#include "processing/view/ProcessingPanelEntryModel.h"

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

QStringList stepField(const ProcessingPanelCard& card, QString ProcessingPanelCard::Step::*field)
{
    QStringList values;
    for (const auto& step : card.steps)
        values.append(step.*field);
    return values;
}

qsizetype rowOf(const QList<ProcessingPanelCard>& cards, const QString& meetingID)
{
    for (qsizetype row = 0; row < cards.size(); ++row) {
        if (cards[row].meetingID == meetingID)
            return row;
    }
    return -1;
}

} // namespace

ProcessingPanelEntryModel::ProcessingPanelEntryModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void ProcessingPanelEntryModel::setEntries(const QList<ProcessingPanelEntry>& entries)
{
    QList<ProcessingPanelCard> wanted;
    for (const auto& entry : entries)
        wanted.append(ProcessingPanelCard::from(entry));

    // Cards that went away, from the last so that rows keep their numbers while removing.
    for (qsizetype row = m_cards.size() - 1; row >= 0; --row) {
        if (rowOf(wanted, m_cards[row].meetingID) < 0) {
            beginRemoveRows({}, int(row), int(row));
            m_cards.removeAt(row);
            endRemoveRows();
        }
    }
    // The cards left keep their order, and new meetings come in at their place.
    for (qsizetype row = 0; row < wanted.size(); ++row) {
        const qsizetype current = rowOf(m_cards, wanted[row].meetingID);
        if (current < 0) {
            beginInsertRows({}, int(row), int(row));
            m_cards.insert(row, wanted[row]);
            endInsertRows();
        } else if (current != row) {
            beginMoveRows({}, int(current), int(current), {}, int(current < row ? row + 1 : row));
            m_cards.move(current, row);
            endMoveRows();
        }
        if (m_cards[row] != wanted[row]) {
            m_cards[row] = wanted[row];
            Q_EMIT dataChanged(index(int(row)), index(int(row)));
        }
    }
}

int ProcessingPanelEntryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant ProcessingPanelEntryModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ProcessingPanelCard& card = m_cards[index.row()];
    switch (role) {
    case MeetingIDRole: return card.meetingID;
    case TitleRole: return card.title;
    case StepTextRole: return card.stepText;
    case StageTitleRole: return card.stageTitle;
    case StageSymbolRole: return card.stageSymbol;
    case StageColorRole: return card.stageColor;
    case ShowsProgressRole: return card.showsProgress;
    case BarFractionRole: return card.barFraction;
    case PercentTextRole: return card.percentText;
    case FailureTextRole: return card.failureText;
    case StepStatesRole: return stepField(card, &ProcessingPanelCard::Step::state);
    case StepTitlesRole: return stepField(card, &ProcessingPanelCard::Step::title);
    case StepLabelsRole: return stepField(card, &ProcessingPanelCard::Step::accessibleLabel);
    default: return {};
    }
}

QHash<int, QByteArray> ProcessingPanelEntryModel::roleNames() const
{
    return {
        {MeetingIDRole, "meetingID"},
        {TitleRole, "title"},
        {StepTextRole, "stepText"},
        {StageTitleRole, "stageTitle"},
        {StageSymbolRole, "stageSymbol"},
        {StageColorRole, "stageColor"},
        {ShowsProgressRole, "showsProgress"},
        {BarFractionRole, "barFraction"},
        {PercentTextRole, "percentText"},
        {FailureTextRole, "failureText"},
        {StepStatesRole, "stepStates"},
        {StepTitlesRole, "stepTitles"},
        {StepLabelsRole, "stepLabels"},
    };
}

} // namespace tessaro
