#include "recording/CallTitles.h"

#include "recording/internal/FileNames.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// Qt has no "abbreviated" date style: take the locale's long pattern, drop the weekday and
// shorten the month name, which gives "Jan 5, 2024" or "5 ene 2024".
QString abbreviatedDatePattern(const QLocale& locale)
{
    static const QRegularExpression weekday(uR"(d{4}[\s,.]*)"_s);
    QString datePattern = locale.dateFormat(QLocale::LongFormat);
    datePattern.remove(weekday);
    datePattern.replace(u"MMMM"_s, u"MMM"_s);
    return datePattern.trimmed();
}

} // namespace

QString abbreviatedDate(const QDateTime& dateTime, const QLocale& locale)
{
    return locale.toString(dateTime.toLocalTime().date(), abbreviatedDatePattern(locale));
}

QString abbreviatedDateTime(const QDateTime& dateTime, const QLocale& locale)
{
    static const QRegularExpression seconds(uR"([:.]ss?)"_s);
    QString timePattern = locale.timeFormat(QLocale::ShortFormat);
    timePattern.remove(seconds);
    const QDateTime local = dateTime.toLocalTime();
    //: A date and a time in a title, e.g. "Jan 5, 2024, 9:00 AM"
    return QCoreApplication::translate("CallTitles", "%1, %2")
        .arg(abbreviatedDate(dateTime, locale), locale.toString(local.time(), timePattern));
}

QString callTitle(const QDateTime& startedAt, const QLocale& locale)
{
    //: The title of a call's recording; %1 is its date and time
    return QCoreApplication::translate("CallTitles", "Call · %1").arg(abbreviatedDateTime(startedAt, locale));
}

bool looksLikeCall(const QString& fileName)
{
    QString name = removePathExtension(fileName);
    name.replace(u'_', u' ').replace(u'-', u' ');
    if (name.isEmpty())
        return false;
    // Japanese names write these next to other letters, so they count without word boundaries.
    if (name.contains(u"通話"_s) || name.contains(u"電話"_s))
        return true;
    static const QRegularExpression callWord = [] {
        const QStringList words{u"call"_s,    u"phone call"_s, u"llamada"_s,    u"appel"_s,
                                u"anruf"_s,   u"telefonat"_s,  u"chiamata"_s,   u"telefonata"_s,
                                u"chamada"_s, u"ligação"_s,    u"ligacao"_s};
        QStringList escaped;
        for (const QString& word : words)
            escaped << QRegularExpression::escape(word);
        return QRegularExpression(uR"((?<!\p{L})()"_s + escaped.join(u'|') + uR"()(?!\p{L}))"_s,
                                  QRegularExpression::CaseInsensitiveOption
                                      | QRegularExpression::UseUnicodePropertiesOption);
    }();
    return callWord.match(name).hasMatch();
}

} // namespace tessaro
