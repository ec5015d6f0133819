#include "app/view/HomeTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tessaro {

using namespace Qt::StringLiterals;

QString greetingForHour(int hour)
{
    // The greetings share the translation context of the other onboarding and greeting texts.
    if (hour >= 5 && hour <= 11)
        return QCoreApplication::translate("Cristal", "Good morning");
    if (hour >= 12 && hour <= 19)
        return QCoreApplication::translate("Cristal", "Good afternoon");
    return QCoreApplication::translate("Cristal", "Good evening");
}

QString dayTitle(const QDate& date, const QLocale& locale)
{
    // Qt has no date skeletons: take the locale's long date pattern and drop its year together
    // with the separator and any quoted word that leads to it (", yyyy", " 'de' yyyy").
    static const QRegularExpression year(uR"([\s,.]*(?:'[^']*'\s*)?y+[.]?)"_s);
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    pattern.remove(year);
    return locale.toString(date, pattern.trimmed());
}

QString shortTime(const QTime& time, const QLocale& locale)
{
    // Some locales (and the C locale) put seconds in their short time; a meeting time has none.
    static const QRegularExpression seconds(uR"([:.]ss?)"_s);
    QString pattern = locale.timeFormat(QLocale::ShortFormat);
    pattern.remove(seconds);
    return locale.toString(time, pattern);
}

QString shortDateTime(const QDateTime& dateTime, const QLocale& locale)
{
    //: A meeting's start: short date, then short time, e.g. "1 Apr 2026, 08:00"
    return QCoreApplication::translate("HomeTexts", "%1, %2")
        .arg(locale.toString(dateTime.date(), QLocale::ShortFormat), shortTime(dateTime.time(), locale));
}

QString platformLabel(MeetingPlatform platform)
{
    switch (platform) {
    case MeetingPlatform::googleMeet:
        return QCoreApplication::translate("HomeTexts", "Google Meet");
    case MeetingPlatform::zoom:
        return QCoreApplication::translate("HomeTexts", "Zoom");
    case MeetingPlatform::teams:
        return QCoreApplication::translate("HomeTexts", "Microsoft Teams");
    case MeetingPlatform::other:
        return QCoreApplication::translate("HomeTexts", "Video call");
    }
    return {};
}

} // namespace tessaro
