#include "questions/QAAnswerFormatter.h"

#include "questions/internal/CitationPatterns.h"

#include "ai/TranscriptText.h"
#include "store/ClockText.h"

#include <QStringList>


using namespace Qt::StringLiterals;

namespace tessaro::QAAnswerFormatter {

namespace {

const QString citedTimePattern = uR"re(\d{1,3}:\d{2}(?::\d{2})?)re"_s;
const QString firstTimePattern = uR"re(\d{1,3}:\d{2})re"_s;
const QString crossCitationPattern = uR"re(\[([^\[\]\n]{4,140})\])re"_s;

const IcuRegex& citedTime()
{
    static const IcuRegex regex = IcuRegex::fixed(citedTimePattern);
    return regex;
}

const IcuRegex& firstTime()
{
    static const IcuRegex regex = IcuRegex::fixed(firstTimePattern);
    return regex;
}

const IcuRegex& crossCitation()
{
    static const IcuRegex regex = IcuRegex::fixed(crossCitationPattern);
    return regex;
}

bool isCitationSeparator(QChar c)
{
    return c == u' ' || c == u',' || c == u';' || c == u'-' || c == u'\u2013' || c == u'\u2014' || c == u'/';
}

bool isLabelTrimCharacter(QChar c)
{
    return c.isSpace() || c == u',' || c == u';' || c == u':' || c == u'-' || c == u'\u2013' || c == u'\u2014'
           || c == u'\u00B7' || c == u'@' || c == u'(';
}

QStringView withoutOuterSpacesAndTabs(QStringView text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

QStringView trimmedLabel(QStringView text)
{
    while (!text.isEmpty() && isLabelTrimCharacter(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isLabelTrimCharacter(text.back()))
        text.chop(1);
    return text;
}

} // namespace

bool isSeparatorOnly(QStringView text)
{
    qsizetype pieceStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isCitationSeparator(text[i]))
            continue;
        if (i > pieceStart) {
            const QString piece = text.sliced(pieceStart, i - pieceStart).toString().toLower();
            if (piece != u"y" && piece != u"and" && piece != u"to" && piece != u"a" && piece != u"e")
                return false;
        }
        pieceStart = i + 1;
    }
    return true;
}

std::optional<std::vector<QAAnswerPart>> timeParts(QStringView inside, std::optional<double> duration)
{
    const QString text = inside.toString();
    const std::vector<RegexMatch> matches = citedTime().findAll(text);
    if (matches.empty())
        return std::nullopt;

    std::vector<QAAnswerPart> parts;
    qsizetype previousEnd = 0;
    for (const RegexMatch& match : matches) {
        const QStringView between = QStringView(text).sliced(previousEnd, match.start - previousEnd);
        if (!isSeparatorOnly(between))
            return std::nullopt;
        if (!between.isEmpty())
            parts.push_back(QAAnswerPart::plain(between.toString()));
        const QString label = match.captured();
        const std::optional<double> seconds = TranscriptText::parseClockTime(label);
        if (!seconds)
            return std::nullopt;
        if (duration && *seconds > *duration + 1)
            return std::nullopt;
        parts.push_back(QAAnswerPart::time(label, *seconds));
        previousEnd = match.end;
    }
    const QStringView rest = QStringView(text).sliced(previousEnd);
    if (!isSeparatorOnly(rest))
        return std::nullopt;
    if (!rest.isEmpty())
        parts.push_back(QAAnswerPart::plain(rest.toString()));
    return parts;
}

LabelAndTimes labelAndTimes(QStringView inside)
{
    QStringView labelPart;
    QStringView timesPart;
    const qsizetype dot = inside.lastIndexOf(u'\u00B7');
    if (dot >= 0) {
        labelPart = inside.first(dot);
        timesPart = inside.sliced(dot + 1);
    } else {
        const QString text = inside.toString();
        const std::optional<RegexMatch> match = firstTime().find(text);
        if (!match)
            return {};
        labelPart = inside.first(match->start);
        timesPart = inside.sliced(match->start);
    }

    const std::optional<std::vector<QAAnswerPart>> parts = timeParts(withoutOuterSpacesAndTabs(timesPart), std::nullopt);
    if (!parts)
        return {};
    std::vector<double> seconds;
    for (const QAAnswerPart& part : *parts) {
        if (part.kind == QAAnswerPart::Kind::time)
            seconds.push_back(part.seconds);
    }
    const QStringView label = trimmedLabel(labelPart);
    return {label.isEmpty() ? std::nullopt : std::optional<QString>(label.toString()), std::move(seconds)};
}

std::vector<CrossCitationGroup> crossAnswerSegments(const QString& answer)
{
    std::vector<CrossCitationGroup> groups;
    qsizetype previousEnd = 0;
    for (const RegexMatch& match : crossCitation().findAll(answer)) {
        LabelAndTimes reading = labelAndTimes(match.captured(1));
        if (!reading.seconds)
            continue;
        groups.push_back(CrossCitationGroup::plain(answer.mid(previousEnd, match.start - previousEnd)));
        groups.push_back(CrossCitationGroup::citation(match.captured(), std::move(reading.label),
                                                      std::move(*reading.seconds)));
        previousEnd = match.end;
    }
    groups.push_back(CrossCitationGroup::plain(answer.mid(previousEnd)));
    return groups;
}

QString meetingCitation(const QString& label, const std::vector<double>& seconds)
{
    QStringList times;
    for (const double time : seconds)
        times.append(clockText(time));
    return u"["_s + label + u" · "_s + times.join(u", "_s) + u"]"_s;
}

std::vector<PatternSource> citationPatternSources()
{
    return {
        {u"citedTime"_s, citedTimePattern},
        {u"firstTime"_s, firstTimePattern},
        {u"crossCitation"_s, crossCitationPattern},
    };
}

} // namespace tessaro::QAAnswerFormatter
