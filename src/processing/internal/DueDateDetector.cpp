#include "processing/internal/DueDateDetector.h"

#include "transcription/TextFolding.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <map>
#include <vector>

namespace tessaro::DueDateDetector {

using namespace Qt::StringLiterals;

namespace {

/// Month names and abbreviations of English, Spanish and Portuguese, folded. Abbreviations that
/// are common words ("set", "out") are left out.
const std::map<QString, int>& monthNumbers()
{
    static const std::map<QString, int> months = [] {
        const std::vector<std::pair<int, QStringList>> names{
            {1, {u"january"_s, u"jan"_s, u"enero"_s, u"ene"_s, u"janeiro"_s}},
            {2, {u"february"_s, u"feb"_s, u"febrero"_s, u"fevereiro"_s, u"fev"_s}},
            {3, {u"march"_s, u"mar"_s, u"marzo"_s, u"marco"_s}},
            {4, {u"april"_s, u"apr"_s, u"abril"_s, u"abr"_s}},
            {5, {u"may"_s, u"mayo"_s, u"maio"_s, u"mai"_s}},
            {6, {u"june"_s, u"jun"_s, u"junio"_s, u"junho"_s}},
            {7, {u"july"_s, u"jul"_s, u"julio"_s, u"julho"_s}},
            {8, {u"august"_s, u"aug"_s, u"agosto"_s, u"ago"_s}},
            {9, {u"september"_s, u"sep"_s, u"sept"_s, u"septiembre"_s, u"setiembre"_s, u"setembro"_s}},
            {10, {u"october"_s, u"oct"_s, u"octubre"_s, u"outubro"_s}},
            {11, {u"november"_s, u"nov"_s, u"noviembre"_s, u"novembro"_s}},
            {12, {u"december"_s, u"dec"_s, u"diciembre"_s, u"dic"_s, u"dezembro"_s, u"dez"_s}},
        };
        std::map<QString, int> result;
        for (const auto& [number, list] : names) {
            for (const QString& name : list)
                result.emplace(name, number);
        }
        return result;
    }();
    return months;
}

/// Day of the week (1 = Monday) of the folded weekday names.
const std::map<QString, int>& weekdayNumbers()
{
    static const std::map<QString, int> days{
        {u"monday"_s, 1},   {u"lunes"_s, 1},     {u"segunda-feira"_s, 1}, {u"segunda"_s, 1},
        {u"tuesday"_s, 2},  {u"martes"_s, 2},    {u"terca-feira"_s, 2},   {u"terca"_s, 2},
        {u"wednesday"_s, 3}, {u"miercoles"_s, 3}, {u"quarta-feira"_s, 3},  {u"quarta"_s, 3},
        {u"thursday"_s, 4}, {u"jueves"_s, 4},    {u"quinta-feira"_s, 4},  {u"quinta"_s, 4},
        {u"friday"_s, 5},   {u"viernes"_s, 5},   {u"sexta-feira"_s, 5},   {u"sexta"_s, 5},
        {u"saturday"_s, 6}, {u"sabado"_s, 6},
        {u"sunday"_s, 7},   {u"domingo"_s, 7},
    };
    return days;
}

/// Days after today of the folded relative words.
const std::map<QString, int>& relativeDays()
{
    static const std::map<QString, int> words{
        {u"today"_s, 0},
        {u"hoy"_s, 0},
        {u"hoje"_s, 0},
        {u"tomorrow"_s, 1},
        {u"manana"_s, 1},
        {u"amanha"_s, 1},
        {u"day after tomorrow"_s, 2},
        {u"pasado manana"_s, 2},
        {u"depois de amanha"_s, 2},
    };
    return words;
}

/// The keys as a regular-expression alternation, longest first so that a longer name wins.
template <class Map>
QString alternation(const Map& names)
{
    QStringList keys;
    for (const auto& entry : names)
        keys.append(QRegularExpression::escape(entry.first));
    std::ranges::sort(keys, [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return keys.join(u'|');
}

struct Candidate {
    qsizetype start = 0;
    qsizetype length = 0;
    QDate date;
};

int fullYear(const QString& text)
{
    const int year = text.toInt();
    return text.size() <= 2 ? 2000 + year : year;
}

/// The day and month in the year given, or, without one, the next time it comes on or after today.
QDate dayOfMonth(int day, int month, const QString& year, QDate today)
{
    if (!year.isEmpty())
        return QDate(fullYear(year), month, day);
    QDate date(today.year(), month, day);
    if (date.isValid() && date < today)
        date = QDate(today.year() + 1, month, day);
    return date;
}

QDate nextWeekday(int weekday, QDate today)
{
    return today.addDays((weekday - today.dayOfWeek() + 7) % 7);
}

struct Patterns {
    QRegularExpression iso{uR"((?<!\d)(\d{4})-(\d{1,2})-(\d{1,2})(?!\d))"_s};
    QRegularExpression slashed{uR"((?<![\d/.])(\d{1,2})/(\d{1,2})(?:/(\d{4}|\d{2}))?(?![\d/]))"_s};
    QRegularExpression dotted{uR"((?<![\d/.])(\d{1,2})\.(\d{1,2})\.(\d{4}|\d{2})(?![\d.]))"_s};
    QRegularExpression dayMonth;
    QRegularExpression monthDay;
    QRegularExpression relative;
    QRegularExpression weekday;

    Patterns()
    {
        const QString months = alternation(monthNumbers());
        dayMonth.setPattern(uR"((?<!\d)(\d{1,2})(?:st|nd|rd|th|o|º|°)?\s+(?:de\s+|of\s+)?(%1)\b\.?(?:,?\s*(?:de\s+|del\s+)?(\d{4}))?)"_s.arg(months));
        monthDay.setPattern(uR"(\b(%1)\b\.?\s+(\d{1,2})(?:st|nd|rd|th)?(?!\d)(?:,?\s+(\d{4}))?)"_s.arg(months));
        relative.setPattern(uR"(\b(%1)\b)"_s.arg(alternation(relativeDays())));
        weekday.setPattern(uR"(\b(%1)\b)"_s.arg(alternation(weekdayNumbers())));
    }
};

const Patterns& patterns()
{
    static const Patterns shared;
    return shared;
}

template <class Read>
void collect(const QRegularExpression& pattern, const QString& text, std::vector<Candidate>& candidates, Read read)
{
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QDate date = read(match);
        if (date.isValid())
            candidates.push_back({match.capturedStart(), match.capturedLength(), date});
    }
}

/// A numeric day and month: day first, unless only the month-first reading is a date.
QDate numericDate(int first, int second, const QString& year, QDate today)
{
    if (second <= 12)
        return dayOfMonth(first, second, year, today);
    return first <= 12 ? dayOfMonth(second, first, year, today) : QDate();
}

} // namespace

std::optional<QDate> firstDate(const QString& text, QDate today)
{
    const QString folded = foldedText(text);
    const Patterns& p = patterns();
    std::vector<Candidate> candidates;
    collect(p.iso, folded, candidates, [](const QRegularExpressionMatch& m) {
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    });
    const auto numeric = [today](const QRegularExpressionMatch& m) {
        return numericDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3), today);
    };
    collect(p.slashed, folded, candidates, numeric);
    collect(p.dotted, folded, candidates, numeric);
    collect(p.dayMonth, folded, candidates, [today](const QRegularExpressionMatch& m) {
        return dayOfMonth(m.captured(1).toInt(), monthNumbers().at(m.captured(2)), m.captured(3), today);
    });
    collect(p.monthDay, folded, candidates, [today](const QRegularExpressionMatch& m) {
        return dayOfMonth(m.captured(2).toInt(), monthNumbers().at(m.captured(1)), m.captured(3), today);
    });
    collect(p.relative, folded, candidates,
            [today](const QRegularExpressionMatch& m) { return today.addDays(relativeDays().at(m.captured(1))); });
    collect(p.weekday, folded, candidates,
            [today](const QRegularExpressionMatch& m) { return nextWeekday(weekdayNumbers().at(m.captured(1)), today); });
    if (candidates.empty())
        return std::nullopt;
    // The earliest match; of two at the same place the longer one, which read more of the date.
    const auto first = std::ranges::min_element(candidates, [](const Candidate& a, const Candidate& b) {
        return a.start != b.start ? a.start < b.start : a.length > b.length;
    });
    return first->date;
}

std::optional<QDateTime> dueDate(const std::optional<QString>& text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    const auto date = firstDate(*text, QDate::currentDate());
    if (!date)
        return std::nullopt;
    return QDateTime(*date, QTime(12, 0));
}

} // namespace tessaro::DueDateDetector
