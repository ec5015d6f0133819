#include "store/CalendarEventRef.h"

#include "store/Meeting.h"

namespace tessaro {

using namespace Qt::StringLiterals;

CalendarEventRef::CalendarEventRef(QUuid id, QString eventIdentifier, std::optional<QString> calendarTitle,
                                   QStringList attendees, std::optional<QString> platform)
    : id(id)
    , eventIdentifier(std::move(eventIdentifier))
    , calendarTitle(std::move(calendarTitle))
    , attendees(std::move(attendees))
    , platform(std::move(platform))
{
}

std::optional<MeetingPlatform> CalendarEventRef::meetingPlatform() const
{
    if (!platform)
        return std::nullopt;
    return fromRawValue<MeetingPlatform>(*platform);
}

std::shared_ptr<Meeting> CalendarEventRef::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

const Entity& CalendarEventRef::staticEntity()
{
    static const Entity entity =
        describe(u"CalendarEventRef"_s,
                 {u"id"_s, u"eventIdentifier"_s, u"calendarTitle"_s, u"attendees"_s, u"platform"_s}, 10,
                 u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

const Entity& ContactLink::staticEntity()
{
    static const Entity entity = describe(
        u"ContactLink"_s, {u"id"_s, u"name"_s, u"contactIdentifier"_s, u"displayName"_s, u"createdAt"_s}, 18);
    return entity;
}

} // namespace tessaro
