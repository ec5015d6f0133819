#include "processing/view/ProcessingStageRowListModel.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tessaro {

ProcessingStageRowListModel::ProcessingStageRowListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ProcessingStageRowListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProcessingStageRowListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ProcessingStageRow& row = m_rows[std::size_t(index.row())];
    const bool isCurrent = row.state == ProcessingStageRow::State::current;
    switch (role) {
    case StageRole:
        return rawValue(row.stage);
    case TitleRole:
        return title(row.stage);
    case StateRole:
        return stateName(row.state);
    case EmphasizedRole:
        if (m_presentation.style == ProcessingVisualStyle::classic)
            return isCurrent;
        return row.state != ProcessingStageRow::State::pending;
    case SecondaryRole:
        return row.state == ProcessingStageRow::State::pending;
    case ShowsProgressRole:
        return !m_presentation.isCompact && isCurrent && row.fraction.has_value();
    case FractionRole:
        return std::clamp(row.fraction.value_or(0), 0.0, 1.0);
    case PercentTextRole:
        return row.fraction ? percentText(*row.fraction) : QString();
    case PartTextRole:
        // Only the compact cristal form writes the part under the running stage's title.
        if (isCurrent && m_presentation.isCompact && m_presentation.style == ProcessingVisualStyle::cristal
            && m_presentation.minutesPart)
            return partText(*m_presentation.minutesPart);
        return QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ProcessingStageRowListModel::roleNames() const
{
    return {
        {StageRole, "stage"},
        {TitleRole, "title"},
        {StateRole, "rowState"},
        {EmphasizedRole, "emphasized"},
        {SecondaryRole, "secondary"},
        {ShowsProgressRole, "showsProgress"},
        {FractionRole, "fraction"},
        {PercentTextRole, "percentText"},
        {PartTextRole, "partText"},
    };
}

void ProcessingStageRowListModel::show(std::vector<ProcessingStageRow> rows, const Presentation& presentation)
{
    const bool sameStages = std::ranges::equal(rows, m_rows, {}, &ProcessingStageRow::stage, &ProcessingStageRow::stage);
    if (!sameStages) {
        beginResetModel();
        m_rows = std::move(rows);
        m_presentation = presentation;
        endResetModel();
        return;
    }
    m_rows = std::move(rows);
    m_presentation = presentation;
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

QString ProcessingStageRowListModel::stateName(ProcessingStageRow::State state)
{
    switch (state) {
    case ProcessingStageRow::State::done:
        return QStringLiteral("done");
    case ProcessingStageRow::State::current:
        return QStringLiteral("current");
    case ProcessingStageRow::State::pending:
        return QStringLiteral("pending");
    case ProcessingStageRow::State::failed:
        return QStringLiteral("failed");
    }
    return {};
}

QString ProcessingStageRowListModel::percentText(double fraction)
{
    const QLocale locale;
    const double shown = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    return locale.toString(qRound(shown * 100)) + locale.percent();
}

QString ProcessingStageRowListModel::partText(const AIRunSteps& steps)
{
    //: Which part of the minutes run is being written: %1 part number, %2 parts in all
    return tr("Part %1 of %2").arg(std::min(steps.completed + 1, steps.total)).arg(steps.total);
}

} // namespace tessaro
