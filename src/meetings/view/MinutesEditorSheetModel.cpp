#include "meetings/view/MinutesEditorSheetModel.h"

#include "meetings/view/EditorText.h"
#include "meetingviews/MarkdownText.h"
#include "store/Deliverables.h"

namespace tessaro {

using namespace Qt::StringLiterals;

MinutesTopicDraftsModel::MinutesTopicDraftsModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void MinutesTopicDraftsModel::setDrafts(QList<Draft> drafts)
{
    beginResetModel();
    m_drafts = std::move(drafts);
    endResetModel();
}

void MinutesTopicDraftsModel::append(Draft draft)
{
    const int row = int(m_drafts.size());
    beginInsertRows({}, row, row);
    m_drafts.append(std::move(draft));
    endInsertRows();
}

void MinutesTopicDraftsModel::remove(const QUuid& id)
{
    for (qsizetype row = m_drafts.size() - 1; row >= 0; --row) {
        if (m_drafts.at(row).id != id)
            continue;
        beginRemoveRows({}, int(row), int(row));
        m_drafts.removeAt(row);
        endRemoveRows();
    }
}

void MinutesTopicDraftsModel::change(const QUuid& id, int role, const std::function<bool(Draft&)>& edit)
{
    for (qsizetype row = 0; row < m_drafts.size(); ++row) {
        if (m_drafts.at(row).id == id && edit(m_drafts[row])) {
            const QModelIndex changed = index(int(row));
            Q_EMIT dataChanged(changed, changed, {role});
        }
    }
}

void MinutesTopicDraftsModel::setTitle(const QUuid& id, const QString& title)
{
    change(id, TitleRole, [&title](Draft& draft) { return std::exchange(draft.title, title) != title; });
}

void MinutesTopicDraftsModel::setPoints(const QUuid& id, const QString& points)
{
    change(id, PointsRole, [&points](Draft& draft) { return std::exchange(draft.points, points) != points; });
}

int MinutesTopicDraftsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_drafts.size());
}

QVariant MinutesTopicDraftsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Draft& draft = m_drafts.at(index.row());
    switch (role) {
    case DraftIDRole:
        return draft.id.toString(QUuid::WithoutBraces);
    case TitleRole:
        return draft.title;
    case PointsRole:
        return draft.points;
    default:
        return {};
    }
}

QHash<int, QByteArray> MinutesTopicDraftsModel::roleNames() const
{
    return {{DraftIDRole, "draftID"}, {TitleRole, "title"}, {PointsRole, "points"}};
}

MinutesEditorSheetModel::MinutesEditorSheetModel(std::shared_ptr<Minutes> minutes, std::function<void()> onSave,
                                                 QObject* parent)
    : QObject(parent)
    , m_minutes(std::move(minutes))
    , m_onSave(std::move(onSave))
{
    Q_ASSERT(m_minutes);
    loadDrafts();
}

void MinutesEditorSheetModel::setTitleDraft(const QString& draft)
{
    if (m_titleDraft == draft)
        return;
    m_titleDraft = draft;
    Q_EMIT titleDraftChanged();
}

void MinutesEditorSheetModel::setParticipantsDraft(const QString& draft)
{
    if (m_participantsDraft == draft)
        return;
    m_participantsDraft = draft;
    Q_EMIT participantsDraftChanged();
}

void MinutesEditorSheetModel::setDecisionsDraft(const QString& draft)
{
    if (m_decisionsDraft == draft)
        return;
    m_decisionsDraft = draft;
    Q_EMIT decisionsDraftChanged();
}

void MinutesEditorSheetModel::setNotesDraft(const QString& draft)
{
    if (m_notesDraft == draft)
        return;
    m_notesDraft = draft;
    Q_EMIT notesDraftChanged();
}

void MinutesEditorSheetModel::loadDrafts()
{
    setTitleDraft(m_minutes->title);
    setParticipantsDraft(m_minutes->participants.join(u", "_s));
    setDecisionsDraft(m_minutes->decisionsText.join(u'\n'));
    setNotesDraft(m_minutes->notes.value_or(QString()));
    QList<MinutesTopicDraftsModel::Draft> drafts;
    for (const auto& topic : m_minutes->orderedTopics())
        drafts.append({QUuid::createUuid(), topic->title, topic->points.join(u'\n')});
    m_topics.setDrafts(std::move(drafts));
}

void MinutesEditorSheetModel::addTopic()
{
    m_topics.append({QUuid::createUuid(), QString(), QString()});
}

void MinutesEditorSheetModel::removeTopic(const QString& draftID)
{
    m_topics.remove(QUuid(draftID));
}

void MinutesEditorSheetModel::setTopicTitle(const QString& draftID, const QString& title)
{
    m_topics.setTitle(QUuid(draftID), title);
}

void MinutesEditorSheetModel::setTopicPoints(const QString& draftID, const QString& points)
{
    m_topics.setPoints(QUuid(draftID), points);
}

QStringList MinutesEditorSheetModel::participants(const QString& draft)
{
    QStringList names;
    for (const QString& piece : draft.split(u',', Qt::SkipEmptyParts)) {
        const QString name = MarkdownText::trimmedBlanks(piece);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QStringList MinutesEditorSheetModel::lines(const QString& draft)
{
    QStringList result;
    for (QString line : draft.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = MarkdownText::trimmedBlanks(line);
        if (!line.isEmpty())
            result.append(line);
    }
    return result;
}

std::shared_ptr<Topic> MinutesEditorSheetModel::makeTopic(qint64 order, const MinutesTopicDraftsModel::Draft& draft)
{
    const QString title = EditorText::trimmedLines(draft.title);
    if (title.isEmpty())
        return nullptr;
    return std::make_shared<Topic>(QUuid::createUuid(), title, lines(draft.points), order);
}

void MinutesEditorSheetModel::save()
{
    m_minutes->set(&Minutes::title, EditorText::trimmedLines(m_titleDraft));
    m_minutes->set(&Minutes::participants, participants(m_participantsDraft));
    m_minutes->set(&Minutes::decisionsText, lines(m_decisionsDraft));
    const QString notes = EditorText::trimmedLines(m_notesDraft);
    m_minutes->set(&Minutes::notes, notes.isEmpty() ? std::nullopt : std::optional<QString>(notes));
    std::vector<std::shared_ptr<Topic>> topics;
    qint64 order = 0;
    // Every draft takes a position, kept or not: the stored orders may have gaps.
    for (const auto& draft : m_topics.drafts()) {
        if (auto topic = makeTopic(order, draft))
            topics.push_back(std::move(topic));
        ++order;
    }
    m_minutes->topicsStorage.assign(std::move(topics));
    m_minutes->set(&Minutes::edited, true);
    if (m_onSave)
        m_onSave();
    Q_EMIT finished();
}

void MinutesEditorSheetModel::cancel()
{
    Q_EMIT finished();
}

} // namespace tessaro
