#pragma once

#include "store/Record.h"

#include <QDateTime>
#include <QStringList>
#include <QUuid>

namespace tessaro {

class Meeting;

enum class FollowUpKind { followUp, nextMeeting, deadline };
template <>
struct EnumNames<FollowUpKind> {
    static constexpr auto names = storedNames("followUp", "nextMeeting", "deadline");
};
QString displayName(FollowUpKind kind);

enum class TimelineEntryKind { topic, decision, task, followUp, question };
template <>
struct EnumNames<TimelineEntryKind> {
    static constexpr auto names = storedNames("topic", "decision", "task", "followUp", "question");
};
QString displayName(TimelineEntryKind kind);

/// Open questions, risks and people of a meeting, and the takeaways of a talk or lecture.
class MeetingInsights final : public StoredRecord<MeetingInsights> {
public:
    MeetingInsights() = default;
    MeetingInsights(QUuid id, QStringList questions, QStringList risks, QStringList peopleMentioned,
                    QStringList keyIdeas, QStringList toApply, QStringList resources, bool edited);

    QUuid id = newRecordID();
    QStringList questions;
    QStringList risks;
    QStringList peopleMentioned;
    QStringList keyIdeas;
    QStringList toApply;
    QStringList resources;
    bool edited = false;

    /// True when all six lists are empty (`edited` plays no part).
    bool isEmpty() const;
    /// True when `keyIdeas`, `toApply` or `resources` holds something.
    bool hasPresentationNotes() const;

    std::shared_ptr<Meeting> meeting() const;

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, questions, risks, peopleMentioned, keyIdeas, toApply, resources, edited); }
};

class FollowUp final : public StoredRecord<FollowUp> {
public:
    FollowUp() = default;
    FollowUp(QUuid id, QString text, std::optional<QDateTime> date, std::optional<QString> owner, FollowUpKind kind,
             qint64 order);

    QUuid id = newRecordID();
    QString text;
    std::optional<QDateTime> date;
    std::optional<QString> owner;
    QString kindRaw = QStringLiteral("followUp");
    qint64 order = 0;
    std::optional<QString> calendarEventIdentifier;

    /// The kind named by `kindRaw`; `followUp` when it names none.
    FollowUpKind kind() const;

    std::shared_ptr<Meeting> meeting() const;

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, text, date, owner, kindRaw, order, calendarEventIdentifier); }
};

class KeyQuote final : public StoredRecord<KeyQuote> {
public:
    KeyQuote() = default;
    KeyQuote(QUuid id, QString text, std::optional<QString> speakerLabel, std::optional<double> offsetSeconds,
             qint64 order);

    QUuid id = newRecordID();
    QString text;
    std::optional<QString> speakerLabel;
    std::optional<double> offsetSeconds;
    qint64 order = 0;

    std::shared_ptr<Meeting> meeting() const;

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, text, speakerLabel, offsetSeconds, order); }
};

class TimelineEntry final : public StoredRecord<TimelineEntry> {
public:
    TimelineEntry() = default;
    TimelineEntry(QUuid id, double offsetSeconds, QString label, std::optional<QString> detail,
                  TimelineEntryKind kind);

    QUuid id = newRecordID();
    double offsetSeconds = 0;
    QString label;
    std::optional<QString> detail;
    QString kindRaw = QStringLiteral("topic");

    /// The kind named by `kindRaw`; `topic` when it names none.
    TimelineEntryKind kind() const;

    std::shared_ptr<Meeting> meeting() const;

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, offsetSeconds, label, detail, kindRaw); }
};

} // namespace tessaro
