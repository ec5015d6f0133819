#include "store/MeetingInsights.h"

#include "store/Meeting.h"

#include <QCoreApplication>

namespace tessaro {

using namespace Qt::StringLiterals;

QString displayName(FollowUpKind kind)
{
    switch (kind) {
    case FollowUpKind::followUp:
        return QCoreApplication::translate("FollowUpKind", "Follow-up");
    case FollowUpKind::nextMeeting:
        return QCoreApplication::translate("FollowUpKind", "Next meeting");
    case FollowUpKind::deadline:
        return QCoreApplication::translate("FollowUpKind", "Deadline");
    }
    return {};
}

QString displayName(TimelineEntryKind kind)
{
    switch (kind) {
    case TimelineEntryKind::topic:
        return QCoreApplication::translate("TimelineEntryKind", "Topic");
    case TimelineEntryKind::decision:
        return QCoreApplication::translate("TimelineEntryKind", "Decision");
    case TimelineEntryKind::task:
        return QCoreApplication::translate("TimelineEntryKind", "Task");
    case TimelineEntryKind::followUp:
        return QCoreApplication::translate("TimelineEntryKind", "Follow-up");
    case TimelineEntryKind::question:
        return QCoreApplication::translate("TimelineEntryKind", "Question");
    }
    return {};
}

MeetingInsights::MeetingInsights(QUuid id, QStringList questions, QStringList risks, QStringList peopleMentioned,
                                 QStringList keyIdeas, QStringList toApply, QStringList resources, bool edited)
    : id(id)
    , questions(std::move(questions))
    , risks(std::move(risks))
    , peopleMentioned(std::move(peopleMentioned))
    , keyIdeas(std::move(keyIdeas))
    , toApply(std::move(toApply))
    , resources(std::move(resources))
    , edited(edited)
{
}

bool MeetingInsights::isEmpty() const
{
    if (!questions.isEmpty() || !risks.isEmpty() || !peopleMentioned.isEmpty())
        return false;
    return !hasPresentationNotes();
}

bool MeetingInsights::hasPresentationNotes() const
{
    return !keyIdeas.isEmpty() || !toApply.isEmpty() || !resources.isEmpty();
}

std::shared_ptr<Meeting> MeetingInsights::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

const Entity& MeetingInsights::staticEntity()
{
    static const Entity entity =
        describe(u"MeetingInsights"_s,
                 {u"id"_s, u"questions"_s, u"risks"_s, u"peopleMentioned"_s, u"keyIdeas"_s, u"toApply"_s,
                  u"resources"_s, u"edited"_s},
                 12, u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

FollowUp::FollowUp(QUuid id, QString text, std::optional<QDateTime> date, std::optional<QString> owner,
                   FollowUpKind kind, qint64 order)
    : id(id)
    , text(std::move(text))
    , date(std::move(date))
    , owner(std::move(owner))
    , kindRaw(rawValue(kind))
    , order(order)
{
}

FollowUpKind FollowUp::kind() const
{
    return fromRawValue<FollowUpKind>(kindRaw).value_or(FollowUpKind::followUp);
}

std::shared_ptr<Meeting> FollowUp::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

const Entity& FollowUp::staticEntity()
{
    static const Entity entity = describe(
        u"FollowUp"_s,
        {u"id"_s, u"text"_s, u"date"_s, u"owner"_s, u"kindRaw"_s, u"order"_s, u"calendarEventIdentifier"_s}, 13,
        u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

KeyQuote::KeyQuote(QUuid id, QString text, std::optional<QString> speakerLabel, std::optional<double> offsetSeconds,
                   qint64 order)
    : id(id)
    , text(std::move(text))
    , speakerLabel(std::move(speakerLabel))
    , offsetSeconds(offsetSeconds)
    , order(order)
{
}

std::shared_ptr<Meeting> KeyQuote::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

const Entity& KeyQuote::staticEntity()
{
    static const Entity entity =
        describe(u"KeyQuote"_s, {u"id"_s, u"text"_s, u"speakerLabel"_s, u"offsetSeconds"_s, u"order"_s}, 14,
                 u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

TimelineEntry::TimelineEntry(QUuid id, double offsetSeconds, QString label, std::optional<QString> detail,
                             TimelineEntryKind kind)
    : id(id)
    , offsetSeconds(offsetSeconds)
    , label(std::move(label))
    , detail(std::move(detail))
    , kindRaw(rawValue(kind))
{
}

TimelineEntryKind TimelineEntry::kind() const
{
    return fromRawValue<TimelineEntryKind>(kindRaw).value_or(TimelineEntryKind::topic);
}

std::shared_ptr<Meeting> TimelineEntry::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

const Entity& TimelineEntry::staticEntity()
{
    static const Entity entity =
        describe(u"TimelineEntry"_s, {u"id"_s, u"offsetSeconds"_s, u"label"_s, u"detail"_s, u"kindRaw"_s}, 15,
                 u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

} // namespace tessaro
