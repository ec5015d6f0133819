#include "meetingviews/MeetingCardContent.h"

#include "store/Meeting.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

/// The locale's long date without weekday and year, its month shortened or not: "Mar 5", "March 5".
QString dayAndMonth(const QDate& date, const QLocale& locale, bool wideMonth)
{
    static const QRegularExpression weekday(uR"(d{4}[,.]?\s*)"_s);
    static const QRegularExpression year(uR"([\s,.]*(?:'[^']*'\s*)?y+[.]?)"_s);
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    pattern.remove(weekday);
    pattern.remove(year);
    if (!wideMonth)
        pattern.replace(u"MMMM"_s, u"MMM"_s);
    return locale.toString(date, pattern.trimmed());
}

/// The locale's short time without seconds.
QString startTime(const QTime& time, const QLocale& locale)
{
    static const QRegularExpression seconds(uR"([:.]ss?)"_s);
    QString pattern = locale.timeFormat(QLocale::ShortFormat);
    pattern.remove(seconds);
    return locale.toString(time, pattern);
}

bool isPresent(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

} // namespace

MeetingCardContent MeetingCardContent::of(const Meeting& meeting, bool hasLocalAudio)
{
    MeetingCardContent content;
    content.title = meeting.title;
    content.startedAt = meeting.startedAt;
    content.duration = meeting.duration();
    content.mode = meeting.mode;
    content.status = meeting.status;
    content.isMinutesPending = meeting.isMinutesPending();
    content.markerCount = int(meeting.markers().size());

    // The latest recording decides; among equal starts the first in the list keeps its place.
    std::shared_ptr<Recording> latest;
    for (const auto& recording : meeting.recordingsStorage.items()) {
        if (!latest || recording->startedAt > latest->startedAt)
            latest = recording;
    }
    if (latest && !latest->tracksStorage.empty() && !hasLocalAudio)
        content.sourceDeviceName = latest->sourceDeviceName;
    return content;
}

std::optional<MeetingStatusTag> MeetingCardContent::statusTag() const
{
    return MeetingStatusTag::of(status, isMinutesPending);
}

std::optional<double> MeetingCardContent::displayedFraction() const
{
    const bool processing = status == MeetingStatus::processingTranscription || status == MeetingStatus::processingAI;
    if (!processing || !processingFraction || std::isnan(*processingFraction))
        return std::nullopt;
    return std::clamp(*processingFraction, 0.0, 1.0);
}

std::optional<QString> MeetingCardContent::percentText(const QLocale& locale) const
{
    const auto fraction = displayedFraction();
    if (!fraction)
        return std::nullopt;
    //: A processing progress as a whole percentage, e.g. "40%"
    return QCoreApplication::translate("MeetingCard", "%1%").arg(locale.toString(int(std::lround(*fraction * 100))));
}

QStringList MeetingCardContent::metaParts(const QLocale& locale) const
{
    const QDateTime local = startedAt.toLocalTime();
    QStringList parts{dayAndMonth(local.date(), locale, false), startTime(local.time(), locale)};
    if (duration && *duration > 0)
        parts << meetingDurationText(*duration, false);
    if (isPresent(sourceDeviceName))
        parts << *sourceDeviceName;
    return parts;
}

QString MeetingCardContent::accessibilitySummary(const QLocale& locale) const
{
    const QDateTime local = startedAt.toLocalTime();
    QStringList details{dayAndMonth(local.date(), locale, true), startTime(local.time(), locale)};
    if (duration && *duration > 0)
        details << meetingDurationText(*duration, true);
    if (isPresent(sourceDeviceName))
        details << *sourceDeviceName;

    QStringList sentences{details.join(u", "_s)};
    if (const auto tag = statusTag()) {
        const auto percent = percentText(locale);
        sentences << (percent ? tag->text % u", "_s % *percent : tag->text);
    }
    if (markerCount > 0)
        sentences << momentsText(markerCount);
    return sentences.join(u". "_s);
}

QString meetingDurationText(double seconds, bool wide)
{
    const qint64 whole = std::isfinite(seconds) ? std::max<qint64>(0, std::llround(seconds)) : 0;
    const qint64 hours = whole / 3600;
    const qint64 minutes = whole % 3600 / 60;
    QStringList units;
    if (hours > 0)
        units << (wide ? QCoreApplication::translate("MeetingCard", "%n hours", nullptr, int(hours))
                       //: Abbreviated hours of a meeting's length, e.g. "1 hr"
                       : QCoreApplication::translate("MeetingCard", "%1 hr").arg(hours));
    if (minutes > 0 || hours == 0)
        units << (wide ? QCoreApplication::translate("MeetingCard", "%n minutes", nullptr, int(minutes))
                       //: Abbreviated minutes of a meeting's length, e.g. "5 min"
                       : QCoreApplication::translate("MeetingCard", "%1 min").arg(minutes));
    return units.join(u", "_s);
}

QString momentsText(qint64 count)
{
    return QCoreApplication::translate("MeetingCard", "%n moments", nullptr, int(count));
}

} // namespace tessaro
