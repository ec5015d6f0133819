#pragma once

#include "store/MeetingEnums.h"
#include "store/Record.h"

#include <QDateTime>
#include <QStringList>
#include <QUuid>

namespace tessaro {

class Meeting;
class Minutes;

/// The meeting's summary.
class Summary final : public StoredRecord<Summary> {
public:
    Summary() = default;
    Summary(QUuid id, QString tldr, QStringList bullets, bool edited);

    QUuid id = newRecordID();
    QString tldr;
    QStringList bullets;
    bool edited = false; ///< saved by the user in the summary editor

    std::shared_ptr<Meeting> meeting() const;

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, tldr, bullets, edited); }
};

/// One discussion topic of the minutes; `order` gives its place, from 0.
class Topic final : public StoredRecord<Topic> {
public:
    Topic() = default;
    Topic(QUuid id, QString title, QStringList points, qint64 order);

    QUuid id = newRecordID();
    QString title;
    QStringList points;
    qint64 order = 0;

    std::shared_ptr<Minutes> minutes() const;

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, title, points, order); }
};

/// The meeting's minutes.
class Minutes final : public StoredRecord<Minutes> {
public:
    Minutes() = default;
    Minutes(QUuid id, QString title, QStringList participants, QStringList decisionsText, std::optional<QString> notes);

    QUuid id = newRecordID();
    QString title;
    QStringList participants;
    QStringList decisionsText; ///< independent of the meeting's `Decision` records
    std::optional<QString> notes;
    bool edited = false;
    ToMany<Topic> topicsStorage{*this};

    /// The topics in the store's order; readers sort them by `order`.
    const std::vector<std::shared_ptr<Topic>>& topics() const { return topicsStorage.items(); }
    /// The topics sorted by `order`, ascending (stable).
    std::vector<std::shared_ptr<Topic>> orderedTopics() const;

    std::shared_ptr<Meeting> meeting() const;

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, title, participants, decisionsText, notes, edited); }

protected:
    std::vector<RelationBase*> relationships() override { return {&topicsStorage}; }
};

/// One task of the meeting.
class ActionItem final : public StoredRecord<ActionItem> {
public:
    ActionItem() = default;
    ActionItem(QUuid id, QString text, std::optional<QString> assignee, std::optional<QDateTime> dueDate,
               Priority priority, bool done);

    QUuid id = newRecordID();
    QString text;
    std::optional<QString> assignee;
    std::optional<QDateTime> dueDate;
    Priority priority = Priority::medium;
    bool done = false;
    std::optional<QString> reminderIdentifier;
    std::optional<QString> calendarEventIdentifier;

    std::shared_ptr<Meeting> meeting() const;

    static const Entity& staticEntity();
    auto fields()
    {
        return std::tie(id, text, assignee, dueDate, priority, done, reminderIdentifier, calendarEventIdentifier);
    }
};

/// One decision taken in the meeting.
class Decision final : public StoredRecord<Decision> {
public:
    Decision() = default;
    Decision(QUuid id, QString statement, std::optional<QString> rationale, std::optional<QString> owner);

    QUuid id = newRecordID();
    QString statement;
    std::optional<QString> rationale;
    std::optional<QString> owner;

    std::shared_ptr<Meeting> meeting() const;

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, statement, rationale, owner); }
};

} // namespace tessaro
