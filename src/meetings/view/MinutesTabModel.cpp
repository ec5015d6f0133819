#include "meetings/view/MinutesTabModel.h"

#include "meetings/view/DeliverableText.h"
#include "meetings/view/MeetingDeliverableTabs.h"
#include "store/Meeting.h"

namespace tessaro {

TopicRowsModel::TopicRowsModel(QObject* parent)
    : KeyedRowsModel({"topicID", "title", "points", "pointsMarkdown", "linkMeetingID", "linkText"}, parent)
{
}

QString TopicRowsModel::pointsMarkdown(const QStringList& points)
{
    QStringList lines;
    for (const QString& point : points)
        lines.append(QStringLiteral("- ") + QString(point).replace(u'\n', u' '));
    return lines.join(u'\n');
}

MinutesTabModel::MinutesTabModel(MeetingDeliverableTabs& tabs)
    : QObject(&tabs)
    , m_tabs(tabs)
    , m_topics(new TopicRowsModel(this))
{
}

void MinutesTabModel::refresh()
{
    const auto minutes = m_tabs.meeting()->minutes.get();
    const MeetingTranslation* translation = m_tabs.translation();
    m_participants = minutes ? DeliverableText::joinedNames(minutes->participants) : QString();

    std::optional<QString> notes = minutes ? minutes->notes : std::nullopt;
    if (translation && translation->minutes && translation->minutes->notes)
        notes = translation->minutes->notes;
    m_notes = notes.value_or(QString());

    std::vector<KeyedRowsModel::Row> rows;
    if (minutes) {
        for (const auto& topic : minutes->orderedTopics()) {
            const auto* translated = translation ? translation->topic(topic->id) : nullptr;
            const QString id = topic->id.toString(QUuid::WithoutBraces);
            const auto link = m_tabs.topicLink(topic->id);
            const QStringList& points = translated ? translated->points : topic->points;
            rows.push_back({id, {id, translated ? translated->title : topic->title, points, TopicRowsModel::pointsMarkdown(points),
                                 link ? link->meetingID.toString(QUuid::WithoutBraces) : QString(),
                                 link ? link->text : QString()}});
        }
    }
    m_topics->setRows(std::move(rows));
    Q_EMIT changed();
}

void MinutesTabModel::openTopicLink(const QString& meetingID)
{
    m_tabs.openRelatedMeeting(meetingID);
}

} // namespace tessaro
