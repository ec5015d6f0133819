// The Markdown rendering of exported minutes and the text rules it shares with the Word body.
#include "export/MinutesExport.h"

#include "export/internal/TextLines.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace tessaro::MinutesExport {

using namespace Qt::StringLiterals;

namespace {

/// The locale's long date pattern without the weekday: "MMMM d, yyyy", "d 'de' MMMM 'de' y".
QString longDatePattern(const QLocale& locale)
{
    static const QRegularExpression weekday(uR"(d{4}[\s,.]*)"_s);
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    pattern.remove(weekday);
    return pattern.trimmed();
}

/// The locale's short time pattern without seconds.
QString shortTimePattern(const QLocale& locale)
{
    static const QRegularExpression seconds(uR"([:.]ss?)"_s);
    QString pattern = locale.timeFormat(QLocale::ShortFormat);
    pattern.remove(seconds);
    return pattern;
}

QString bulletList(const QStringList& items)
{
    QStringList lines;
    for (const QString& item : items)
        lines << u"- "_s % item;
    return lines.join(u'\n');
}

/// Utterances one to a line, blank lines dropped, as Markdown hard line breaks.
QString transcriptBlock(const QString& heading, const QString& transcript)
{
    return u"## "_s % heading % u"\n\n"_s % splitAtLineFeeds(transcript, false).join(u"  \n"_s);
}

} // namespace

QString durationText(qint64 seconds)
{
    const qint64 totalMinutes = (std::max<qint64>(seconds, 0) + 30) / 60;
    const qint64 hours = totalMinutes / 60;
    const qint64 minutes = totalMinutes % 60;
    QStringList units;
    if (hours > 0)
        //: Abbreviated hours of a meeting's length, e.g. "1 hr"
        units << QCoreApplication::translate("MinutesExport", "%1 hr").arg(hours);
    if (minutes > 0 || hours == 0)
        //: Abbreviated minutes of a meeting's length, e.g. "5 min"
        units << QCoreApplication::translate("MinutesExport", "%1 min").arg(minutes);
    return units.join(u", "_s);
}

QString actionLine(const MinutesDocument::Action& action, const MinutesExportLabels& labels, const QLocale& locale)
{
    QString line = action.text;
    if (hasText(action.assignee))
        line += u" \u2014 "_s % *action.assignee;
    if (action.dueDate) {
        QString pattern = longDatePattern(locale);
        pattern.replace(u"MMMM"_s, u"MMM"_s);
        line += u" ("_s % labels.due % u" "_s % locale.toString(action.dueDate->toLocalTime().date(), pattern)
                % u")"_s;
    }
    return line;
}

QString documentDateText(const QDateTime& date, const QLocale& locale)
{
    const QDateTime local = date.toLocalTime();
    //: A meeting's start in exported minutes: %1 the date, %2 the time, e.g. "March 4, 2026 at 9:00 AM"
    return QCoreApplication::translate("MinutesExport", "%1 at %2")
        .arg(locale.toString(local.date(), longDatePattern(locale)), locale.toString(local.time(), shortTimePattern(locale)));
}

QString demoteHeadings(const QString& text)
{
    QStringList lines = splitAtLineFeeds(text, true);
    for (QString& line : lines) {
        if (line.startsWith(u'#'))
            line.prepend(u"##"_s);
    }
    return lines.join(u'\n');
}

QString markdown(const MinutesDocument& document, const MinutesExportLabels& labels, const QLocale& locale)
{
    QStringList blocks{u"# "_s % document.title};

    QStringList header{u"**"_s % labels.date % u":** "_s % documentDateText(document.date, locale)};
    if (document.durationSec && *document.durationSec > 0)
        header << u"**"_s % labels.duration % u":** "_s % durationText(*document.durationSec);
    if (!document.participants.isEmpty())
        header << u"**"_s % labels.participants % u":** "_s % document.participants.join(u", "_s);
    blocks << header.join(u"  \n"_s);

    if (hasText(document.summary) || !document.summaryBullets.isEmpty()) {
        QString block = u"## "_s % labels.summary;
        if (hasText(document.summary))
            block += u"\n\n"_s % *document.summary;
        if (!document.summaryBullets.isEmpty())
            block += u"\n\n"_s % bulletList(document.summaryBullets);
        blocks << block;
    }

    if (!document.sections.empty()) {
        blocks << u"## "_s % labels.minutes;
        for (const auto& section : document.sections) {
            QString block = u"### "_s % section.title;
            if (!section.points.isEmpty())
                block += u"\n\n"_s % bulletList(section.points);
            blocks << block;
        }
    } else if (document.minutesMarkdown && !document.minutesMarkdown->trimmed().isEmpty()) {
        blocks << u"## "_s % labels.minutes % u"\n\n"_s % demoteHeadings(document.minutesMarkdown->trimmed());
    }

    if (!document.decisions.isEmpty())
        blocks << u"## "_s % labels.decisions % u"\n\n"_s % bulletList(document.decisions);

    if (!document.actions.empty()) {
        QStringList lines;
        for (const auto& action : document.actions)
            lines << (action.done ? u"- [x] "_s : u"- [ ] "_s) % actionLine(action, labels, locale);
        blocks << u"## "_s % labels.actionItems % u"\n\n"_s % lines.join(u'\n');
    }

    if (document.notes && !document.notes->trimmed().isEmpty())
        blocks << u"## "_s % labels.notes % u"\n\n"_s % document.notes->trimmed();

    if (hasText(document.transcript))
        blocks << transcriptBlock(labels.transcript, *document.transcript);
    if (hasText(document.translatedTranscript))
        blocks << transcriptBlock(document.translatedTranscriptTitle.value_or(labels.transcript),
                                  *document.translatedTranscript);

    return blocks.join(u"\n\n"_s) % u"\n"_s;
}

} // namespace tessaro::MinutesExport
