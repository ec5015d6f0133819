#include "meetings/view/DeliverableText.h"

#include <QCoreApplication>
#include <QLocale>

namespace tessaro::DeliverableText {

using namespace Qt::StringLiterals;

QString joinedNames(const QStringList& names)
{
    return names.join(u" · "_s);
}

QString dayAndMonth(const QDateTime& date)
{
    return QLocale().toString(date.toLocalTime().date(), u"d MMM"_s);
}

QString dayMonthYearAndTime(const QDateTime& date)
{
    const QLocale locale;
    const QDateTime local = date.toLocalTime();
    //: A date and a time of day, e.g. "4 May 2026, 10:30"
    return QCoreApplication::translate("DeliverableText", "%1, %2")
        .arg(locale.toString(local.date(), u"d MMM yyyy"_s), locale.toString(local.time(), QLocale::ShortFormat));
}

} // namespace tessaro::DeliverableText
