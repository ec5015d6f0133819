#include "calendar/internal/IcsCalendarFile.h"

#include "calendar/internal/CalendarLogging.h"
#include "calendar/internal/MeetingLinkDetector.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <libical/ical.h>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// A runaway rule (every second for years) must not freeze the screen that asked.
constexpr int maximumOccurrencesPerRule = 100000;

QString text(const char* value)
{
    return value ? QString::fromUtf8(value) : QString();
}

// The unescaped text of a property, whatever its value type.
QString propertyText(icalproperty* property)
{
    const icalvalue* value = icalproperty_get_value(property);
    if (!value)
        return {};
    switch (icalvalue_isa(value)) {
    case ICAL_TEXT_VALUE:
        return text(icalvalue_get_text(value));
    case ICAL_X_VALUE:
        return text(icalvalue_get_x(value));
    default:
        return text(icalproperty_get_value_as_string(property));
    }
}

QString namedPropertyText(icalcomponent* component, const char* name)
{
    for (icalproperty* property = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); property;
         property = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY)) {
        if (qstricmp(icalproperty_get_property_name(property), name) == 0)
            return propertyText(property).trimmed();
    }
    return {};
}

std::optional<QList<double>> colorComponents(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    // Apple writes "#RRGGBBAA", which QColor would read as "#AARRGGBB".
    const QString opaque = name.startsWith(u'#') && name.size() == 9 ? name.left(7) : name;
    const QColor color = QColor::fromString(opaque);
    if (!color.isValid())
        return std::nullopt;
    return QList<double>{color.redF(), color.greenF(), color.blueF()};
}

// A time with its TZID resolved: from the calendar's own VTIMEZONE, else from libical's zones.
icaltimetype withZone(icaltimetype time, icalproperty* property, icalcomponent* calendar)
{
    if (time.zone || icaltime_is_utc(time) || time.is_date)
        return time;
    icalparameter* tzidParameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    if (!tzidParameter)
        return time;
    const char* tzid = icalparameter_get_tzid(tzidParameter);
    icaltimezone* zone = icalcomponent_get_timezone(calendar, tzid);
    if (!zone)
        zone = icaltimezone_get_builtin_timezone(tzid);
    if (!zone)
        zone = icaltimezone_get_builtin_timezone_from_tzid(tzid);
    if (!zone) {
        qCWarning(lcCalendar) << "Zona horaria desconocida, se usa la hora local:" << tzid;
        return time;
    }
    return icaltime_set_timezone(&time, zone);
}

QDateTime toDateTime(icaltimetype time)
{
    if (icaltime_is_null_time(time))
        return {};
    const QDate date(time.year, time.month, time.day);
    const QTime clock(time.hour, time.minute, time.second);
    if (icaltime_is_utc(time))
        return QDateTime(date, clock, Qt::UTC);
    if (time.zone)
        return QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(time, time.zone), Qt::UTC);
    return QDateTime(date, clock, Qt::LocalTime); // a floating time is the user's wall clock
}

QStringList attendees(icalcomponent* event)
{
    QStringList names;
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); property;
         property = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY)) {
        QString name = text(icalproperty_get_parameter_as_string(property, "CN")).trimmed();
        if (name.isEmpty()) {
            name = text(icalproperty_get_attendee(property)).trimmed();
            if (name.startsWith(u"mailto:"_s, Qt::CaseInsensitive))
                name = name.mid(7);
        }
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QString propertyOfKind(icalcomponent* event, icalproperty_kind kind)
{
    icalproperty* property = icalcomponent_get_first_property(event, kind);
    return property ? propertyText(property) : QString();
}

// What every occurrence of one event shares.
struct EventTemplate {
    QString uid;
    UpcomingEvent event;
    QDateTime start;
    qint64 durationSeconds = 0;
};

std::optional<EventTemplate> eventTemplate(icalcomponent* event, icalcomponent* calendar, const CalendarInfo& info,
                                           int index)
{
    icalproperty* startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!startProperty)
        return std::nullopt;
    const icaltimetype start = withZone(icalproperty_get_dtstart(startProperty), startProperty, calendar);
    if (start.is_date)
        return std::nullopt; // all-day events are never meetings to record
    EventTemplate result;
    result.start = toDateTime(start);
    if (!result.start.isValid())
        return std::nullopt;
    if (icalproperty* endProperty = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const QDateTime end = toDateTime(withZone(icalproperty_get_dtend(endProperty), endProperty, calendar));
        result.durationSeconds = std::max<qint64>(0, result.start.secsTo(end));
    } else if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        result.durationSeconds = std::max(0, icaldurationtype_as_int(icalproperty_get_duration(duration)));
    }
    result.uid = text(icalcomponent_get_uid(event));
    if (result.uid.isEmpty())
        result.uid = u"%1#%2"_s.arg(info.id).arg(index);
    result.event.title = text(icalcomponent_get_summary(event));
    result.event.calendarTitle = info.title;
    result.event.attendees = attendees(event);
    result.event.platform = detectMeetingPlatform(propertyOfKind(event, ICAL_URL_PROPERTY),
                                                  propertyOfKind(event, ICAL_LOCATION_PROPERTY),
                                                  propertyOfKind(event, ICAL_DESCRIPTION_PROPERTY));
    return result;
}

bool overlaps(const QDateTime& start, const QDateTime& end, const QDateTime& from, const QDateTime& to)
{
    if (start >= to)
        return false;
    return end > from || (start == end && start >= from);
}

UpcomingEvent occurrence(const EventTemplate& shared, const QDateTime& start, const QString& identifier)
{
    UpcomingEvent result = shared.event;
    result.eventIdentifier = identifier;
    result.start = start;
    result.end = start.addSecs(shared.durationSeconds);
    return result;
}

QString occurrenceIdentifier(const QString& uid, const QDateTime& start)
{
    return uid + u'/' + start.toUTC().toString(Qt::ISODate);
}

QList<QDateTime> propertyTimes(icalcomponent* event, icalcomponent* calendar, icalproperty_kind kind)
{
    QList<QDateTime> times;
    for (icalproperty* property = icalcomponent_get_first_property(event, kind); property;
         property = icalcomponent_get_next_property(event, kind)) {
        icaltimetype value = icaltime_null_time();
        if (kind == ICAL_EXDATE_PROPERTY)
            value = icalproperty_get_exdate(property);
        else if (kind == ICAL_RDATE_PROPERTY)
            value = icalproperty_get_rdate(property).time; // periods are not expanded
        else if (kind == ICAL_RECURRENCEID_PROPERTY)
            value = icalproperty_get_recurrenceid(property);
        const QDateTime time = toDateTime(withZone(value, property, calendar));
        if (time.isValid())
            times.append(time.toUTC());
    }
    return times;
}

// The starts of a recurring event's occurrences before `to`, from its rules and extra dates.
QList<QDateTime> recurrenceStarts(icalcomponent* event, icalcomponent* calendar, const QDateTime& to)
{
    icalproperty* startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    const icaltimetype start = withZone(icalproperty_get_dtstart(startProperty), startProperty, calendar);
    QList<QDateTime> starts{toDateTime(start).toUTC()};
    for (icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); rule;
         rule = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        icalrecur_iterator* iterator = icalrecur_iterator_new(icalproperty_get_rrule(rule), start);
        if (!iterator) {
            qCWarning(lcCalendar) << "Regla de repetición no válida:" << icalproperty_get_value_as_string(rule);
            continue;
        }
        for (int count = 0; count < maximumOccurrencesPerRule; ++count) {
            icaltimetype next = icalrecur_iterator_next(iterator);
            if (icaltime_is_null_time(next))
                break;
            next.zone = start.zone;
            const QDateTime nextStart = toDateTime(next).toUTC();
            if (nextStart >= to)
                break;
            starts.append(nextStart);
        }
        icalrecur_iterator_free(iterator);
    }
    starts += propertyTimes(event, calendar, ICAL_RDATE_PROPERTY);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

bool isRecurring(icalcomponent* event)
{
    return icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)
        || icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
}

std::vector<icalcomponent*> events(icalcomponent* calendar)
{
    std::vector<icalcomponent*> result;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        result.push_back(event);
    return result;
}

} // namespace

void IcsCalendarFile::ComponentDeleter::operator()(icalcomponent_impl* component) const
{
    icalcomponent_free(component);
}

IcsCalendarFile::IcsCalendarFile(std::unique_ptr<icalcomponent_impl, ComponentDeleter> root,
                                 icalcomponent_impl* calendar, CalendarInfo info)
    : m_root(std::move(root))
    , m_calendar(calendar)
    , m_info(std::move(info))
{
}

IcsCalendarFile::IcsCalendarFile(IcsCalendarFile&&) noexcept = default;
IcsCalendarFile& IcsCalendarFile::operator=(IcsCalendarFile&&) noexcept = default;
IcsCalendarFile::~IcsCalendarFile() = default;

std::optional<IcsCalendarFile> IcsCalendarFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCalendar) << "No se pudo leer el calendario" << path << file.errorString();
        return std::nullopt;
    }
    const QByteArray data = file.readAll();
    std::unique_ptr<icalcomponent_impl, ComponentDeleter> root(icalparser_parse_string(data.constData()));
    if (!root) {
        qCWarning(lcCalendar) << "El archivo no contiene un calendario:" << path;
        return std::nullopt;
    }
    icalcomponent* calendar = root.get();
    if (icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT)
        calendar = icalcomponent_get_first_component(calendar, ICAL_VCALENDAR_COMPONENT);
    if (!calendar) {
        qCWarning(lcCalendar) << "El archivo no contiene un calendario:" << path;
        return std::nullopt;
    }
    const QFileInfo fileInfo(path);
    CalendarInfo info;
    info.id = fileInfo.fileName();
    info.title = namedPropertyText(calendar, "X-WR-CALNAME");
    if (info.title.isEmpty())
        info.title = fileInfo.completeBaseName();
    info.colorComponents = colorComponents(namedPropertyText(calendar, "COLOR"));
    if (!info.colorComponents)
        info.colorComponents = colorComponents(namedPropertyText(calendar, "X-APPLE-CALENDAR-COLOR"));
    return IcsCalendarFile(std::move(root), calendar, std::move(info));
}

std::vector<UpcomingEvent> IcsCalendarFile::occurrences(const QDateTime& from, const QDateTime& to) const
{
    const std::vector<icalcomponent*> all = events(m_calendar);

    // Occurrences moved or edited one by one are events of their own carrying a RECURRENCE-ID:
    // they replace the occurrence of the series that starts at that time.
    QHash<QString, QSet<QDateTime>> replaced;
    for (icalcomponent* event : all) {
        for (const QDateTime& time : propertyTimes(event, m_calendar, ICAL_RECURRENCEID_PROPERTY))
            replaced[text(icalcomponent_get_uid(event))].insert(time);
    }

    std::vector<UpcomingEvent> result;
    int index = 0;
    for (icalcomponent* event : all) {
        const auto shared = eventTemplate(event, m_calendar, m_info, index++);
        if (!shared)
            continue;
        const QList<QDateTime> recurrenceIDs = propertyTimes(event, m_calendar, ICAL_RECURRENCEID_PROPERTY);
        if (!recurrenceIDs.isEmpty()) {
            const QDateTime end = shared->start.addSecs(shared->durationSeconds);
            if (overlaps(shared->start, end, from, to))
                result.push_back(occurrence(*shared, shared->start, occurrenceIdentifier(shared->uid, recurrenceIDs.first())));
            continue;
        }
        if (!isRecurring(event)) {
            const QDateTime end = shared->start.addSecs(shared->durationSeconds);
            if (overlaps(shared->start, end, from, to))
                result.push_back(occurrence(*shared, shared->start, shared->uid));
            continue;
        }
        const QList<QDateTime> excluded = propertyTimes(event, m_calendar, ICAL_EXDATE_PROPERTY);
        const QSet<QDateTime> moved = replaced.value(shared->uid);
        for (const QDateTime& start : recurrenceStarts(event, m_calendar, to)) {
            if (excluded.contains(start) || moved.contains(start))
                continue;
            if (overlaps(start, start.addSecs(shared->durationSeconds), from, to))
                result.push_back(occurrence(*shared, start, occurrenceIdentifier(shared->uid, start)));
        }
    }
    return result;
}

} // namespace tessaro
