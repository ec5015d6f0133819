#include "mcp/MCPMeetingLibrary.h"

#include "store/MeetingEnums.h"
#include "transcription/SearchTokens.h"
#include "transcription/TranscriptSegments.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdlib>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// Qt has no abbreviated date style: the locale's long date without the weekday and with the
// short month name ("Mar 14, 2025", "14 mar 2025"), and its short time without seconds.
QString abbreviatedDateAndTime(const QDateTime& local, const QLocale& locale, const QString& dateAtTime)
{
    static const QRegularExpression weekday(uR"(d{4}[\s,.]*)"_s);
    static const QRegularExpression seconds(uR"([:.]ss?)"_s);
    QString datePattern = locale.dateFormat(QLocale::LongFormat);
    datePattern.remove(weekday);
    datePattern.replace(u"MMMM"_s, u"MMM"_s);
    QString timePattern = locale.timeFormat(QLocale::ShortFormat);
    timePattern.remove(seconds);
    return dateAtTime.arg(locale.toString(local.date(), datePattern.trimmed()), locale.toString(local.time(), timePattern));
}

// A text in code point order after canonical composition, for an ordering that no locale changes.
std::u32string scalarKey(const QString& text)
{
    const QList<uint> scalars = text.normalized(QString::NormalizationForm_C).toUcs4();
    return std::u32string(scalars.begin(), scalars.end());
}

} // namespace

QString MCPMeetingLibrary::displayTitle(const Meeting& meeting)
{
    const QString title = meeting.title.trimmed();
    return title.isEmpty() ? u"Untitled meeting"_s : title;
}

std::optional<QString> MCPMeetingLibrary::nonBlank(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QString MCPMeetingLibrary::isoTimestamp(const QDateTime& date)
{
    const QDateTime local = date.toLocalTime();
    const QString stamp = local.toString(u"yyyy-MM-dd'T'HH:mm:ss"_s);
    const int offset = local.offsetFromUtc();
    if (offset == 0)
        return stamp + u'Z';
    const int minutes = std::abs(offset) / 60;
    return stamp + (offset < 0 ? u'-' : u'+')
        + u"%1:%2"_s.arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString MCPMeetingLibrary::displayDate(const QDateTime& date, const std::optional<QString>& languageIdentifier,
                                       const QString& dateAtTime)
{
    const QLocale locale = languageIdentifier ? QLocale(*languageIdentifier) : QLocale();
    return abbreviatedDateAndTime(date.toLocalTime(), locale, dateAtTime.isEmpty() ? u"%1 at %2"_s : dateAtTime) + u" ("_s + isoTimestamp(date) + u')';
}

std::optional<double> MCPMeetingLibrary::duration(const Meeting& meeting)
{
    if (const auto ended = meeting.duration())
        return ended;
    const auto& segments = meeting.segments();
    if (segments.empty())
        return std::nullopt;
    double last = segments.front()->endTime;
    for (const auto& segment : segments)
        last = std::max(last, segment->endTime);
    return last;
}

QStringList MCPMeetingLibrary::participants(const Meeting& meeting)
{
    QStringList names;
    if (const auto minutes = meeting.minutes.get())
        names << minutes->participants;
    if (const auto event = meeting.calendarRef.get())
        names << event->attendees;
    return uniqueNames(names);
}

QStringList MCPMeetingLibrary::speakers(const Meeting& meeting)
{
    QStringList labels;
    for (const TranscriptSegmentDTO& record : meeting.transcriptDTOs()) {
        if (record.speakerIndex < 1 && record.speaker == Speaker::unknown)
            continue;
        labels << speakerLabel(record);
    }
    return uniqueNames(labels);
}

QStringList MCPMeetingLibrary::uniqueNames(const QStringList& names)
{
    QStringList unique;
    QSet<QString> seen;
    for (const QString& name : names) {
        const QString trimmed = name.trimmed();
        if (trimmed.isEmpty())
            continue;
        const QString key = searchKey(trimmed);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        unique << trimmed;
    }
    return unique;
}

QString MCPMeetingLibrary::searchKey(const QString& text)
{
    return searchTokens(text).join(u' ');
}

std::vector<std::shared_ptr<Topic>> MCPMeetingLibrary::topicOrder(const Meeting& meeting)
{
    const auto minutes = meeting.minutes.get();
    return minutes ? minutes->orderedTopics() : std::vector<std::shared_ptr<Topic>>{};
}

std::vector<std::shared_ptr<ActionItem>> MCPMeetingLibrary::taskOrder(std::vector<std::shared_ptr<ActionItem>> items)
{
    struct Keyed {
        std::shared_ptr<ActionItem> item;
        std::u32string text;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (auto& item : items) {
        std::u32string key = scalarKey(item->text);
        keyed.push_back({std::move(item), std::move(key)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.item->done != b.item->done)
            return !a.item->done;
        const auto& dueA = a.item->dueDate;
        const auto& dueB = b.item->dueDate;
        if (dueA.has_value() != dueB.has_value())
            return dueA.has_value();
        if (dueA && *dueA != *dueB)
            return *dueA < *dueB;
        return a.text < b.text;
    });
    std::vector<std::shared_ptr<ActionItem>> ordered;
    ordered.reserve(keyed.size());
    for (auto& entry : keyed)
        ordered.push_back(std::move(entry.item));
    return ordered;
}

} // namespace tessaro
