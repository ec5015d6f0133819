#include "app/view/DiagnosticsEventsModel.h"

#include "store/ProcessingErrorMessages.h"

#include <QLocale>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString stageLabel(std::optional<PipelineErrorStage> stage)
{
    if (!stage)
        return DiagnosticsEventsModel::tr("Unknown stage");
    switch (*stage) {
    case PipelineErrorStage::watch:
        return DiagnosticsEventsModel::tr("Apple Watch recording");
    case PipelineErrorStage::transcription:
        return DiagnosticsEventsModel::tr("Transcription");
    case PipelineErrorStage::speakers:
        return DiagnosticsEventsModel::tr("Speakers");
    case PipelineErrorStage::ai:
        return DiagnosticsEventsModel::tr("Minutes");
    }
    Q_UNREACHABLE();
}

QString message(const PipelineErrorEvent& event)
{
    if (!event.stage && event.kind == ProcessingErrorKind::unknown)
        return DiagnosticsEventsModel::tr("Unknown error.");
    // Failures recorded before stages existed belong to minutes generation.
    return userMessage(event.kind, event.stage.value_or(PipelineErrorStage::ai)).title;
}

QString shortDateTime(const QDateTime& when)
{
    const QLocale locale;
    const QDateTime local = when.toLocalTime();
    // Some locales' short time still carries seconds, which say nothing on this screen.
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    timeFormat.remove(u":ss"_s);
    //: Date and time of a logged error, e.g. "2 Mar 2026, 09:41"
    return DiagnosticsEventsModel::tr("%1, %2")
        .arg(locale.toString(local.date(), QLocale::ShortFormat), locale.toString(local.time(), timeFormat));
}

} // namespace

DiagnosticsEventsModel::DiagnosticsEventsModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

DiagnosticsEventsModel::Row DiagnosticsEventsModel::rowFor(const PipelineErrorEvent& event)
{
    return {stageLabel(event.stage), message(event), event.occurredAt, shortDateTime(event.occurredAt)};
}

void DiagnosticsEventsModel::setEvents(std::vector<PipelineErrorEvent> events)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(events.size());
    for (const PipelineErrorEvent& event : events)
        m_rows.push_back(rowFor(event));
    endResetModel();
}

int DiagnosticsEventsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DiagnosticsEventsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(std::size_t(index.row()));
    switch (role) {
    case StageLabelRole:
        return row.stageLabel;
    case MessageRole:
        return row.message;
    case OccurredAtRole:
        return row.occurredAt;
    case OccurredAtTextRole:
        return row.occurredAtText;
    default:
        return {};
    }
}

QHash<int, QByteArray> DiagnosticsEventsModel::roleNames() const
{
    return {{StageLabelRole, "stageLabel"},
            {MessageRole, "message"},
            {OccurredAtRole, "occurredAt"},
            {OccurredAtTextRole, "occurredAtText"}};
}

} // namespace tessaro
