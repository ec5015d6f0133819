#pragma once

#include "store/Record.h"

#include <QDateTime>
#include <QStringList>
#include <QUuid>

namespace tessaro {

class Meeting;

/// The online meeting platform detected for a calendar event.
enum class MeetingPlatform { googleMeet, zoom, teams, other };
template <>
struct EnumNames<MeetingPlatform> {
    static constexpr auto names = storedNames("googleMeet", "zoom", "teams", "other");
};

/// The calendar event during which a meeting was recorded, copied when the meeting was linked.
class CalendarEventRef final : public StoredRecord<CalendarEventRef> {
public:
    CalendarEventRef() = default;
    CalendarEventRef(QUuid id, QString eventIdentifier, std::optional<QString> calendarTitle, QStringList attendees,
                     std::optional<QString> platform);

    QUuid id = newRecordID();
    QString eventIdentifier; ///< "" counts as none
    std::optional<QString> calendarTitle;
    QStringList attendees;
    std::optional<QString> platform; ///< raw value of `MeetingPlatform`

    /// The platform; none when `platform` is absent or no raw value.
    std::optional<MeetingPlatform> meetingPlatform() const;

    std::shared_ptr<Meeting> meeting() const;

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, eventIdentifier, calendarTitle, attendees, platform); }
};

/// A person's name linked to an address-book entry. Part of the schema; nothing creates one.
class ContactLink final : public StoredRecord<ContactLink> {
public:
    ContactLink() = default;

    QUuid id = newRecordID();
    QString name;
    QString contactIdentifier;
    QString displayName;
    QDateTime createdAt = QDateTime::currentDateTimeUtc();

    static const Entity& staticEntity();
    auto fields() { return std::tie(id, name, contactIdentifier, displayName, createdAt); }
};

} // namespace tessaro
