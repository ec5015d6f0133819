#include "store/Deliverables.h"

#include "store/Meeting.h"

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

Summary::Summary(QUuid id, QString tldr, QStringList bullets, bool edited)
    : id(id)
    , tldr(std::move(tldr))
    , bullets(std::move(bullets))
    , edited(edited)
{
}

std::shared_ptr<Meeting> Summary::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

const Entity& Summary::staticEntity()
{
    static const Entity entity = describe(u"Summary"_s, {u"id"_s, u"tldr"_s, u"bullets"_s, u"edited"_s}, 5,
                                          u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

Topic::Topic(QUuid id, QString title, QStringList points, qint64 order)
    : id(id)
    , title(std::move(title))
    , points(std::move(points))
    , order(order)
{
}

std::shared_ptr<Minutes> Topic::minutes() const
{
    return std::static_pointer_cast<Minutes>(ownerRecord());
}

const Entity& Topic::staticEntity()
{
    static const Entity entity = describe(u"Topic"_s, {u"id"_s, u"title"_s, u"points"_s, u"order"_s}, 7,
                                          u"minutes"_s, &Minutes::staticEntity());
    return entity;
}

Minutes::Minutes(QUuid id, QString title, QStringList participants, QStringList decisionsText,
                 std::optional<QString> notes)
    : id(id)
    , title(std::move(title))
    , participants(std::move(participants))
    , decisionsText(std::move(decisionsText))
    , notes(std::move(notes))
{
}

std::vector<std::shared_ptr<Topic>> Minutes::orderedTopics() const
{
    auto topics = topicsStorage.items();
    std::stable_sort(topics.begin(), topics.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    return topics;
}

std::shared_ptr<Meeting> Minutes::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

const Entity& Minutes::staticEntity()
{
    static const Entity entity =
        describe(u"Minutes"_s, {u"id"_s, u"title"_s, u"participants"_s, u"decisionsText"_s, u"notes"_s, u"edited"_s},
                 6, u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

ActionItem::ActionItem(QUuid id, QString text, std::optional<QString> assignee, std::optional<QDateTime> dueDate,
                       Priority priority, bool done)
    : id(id)
    , text(std::move(text))
    , assignee(std::move(assignee))
    , dueDate(std::move(dueDate))
    , priority(priority)
    , done(done)
{
}

std::shared_ptr<Meeting> ActionItem::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

const Entity& ActionItem::staticEntity()
{
    static const Entity entity =
        describe(u"ActionItem"_s,
                 {u"id"_s, u"text"_s, u"assignee"_s, u"dueDate"_s, u"priority"_s, u"done"_s, u"reminderIdentifier"_s,
                  u"calendarEventIdentifier"_s},
                 8, u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

Decision::Decision(QUuid id, QString statement, std::optional<QString> rationale, std::optional<QString> owner)
    : id(id)
    , statement(std::move(statement))
    , rationale(std::move(rationale))
    , owner(std::move(owner))
{
}

std::shared_ptr<Meeting> Decision::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

const Entity& Decision::staticEntity()
{
    static const Entity entity = describe(u"Decision"_s, {u"id"_s, u"statement"_s, u"rationale"_s, u"owner"_s}, 9,
                                          u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

} // namespace tessaro
