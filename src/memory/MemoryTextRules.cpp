#include "memory/MemoryTextRules.h"

#include "platform/Graphemes.h"
#include "transcription/SearchTokens.h"


namespace tessaro::MeetingMemory {

namespace {

using namespace Qt::StringLiterals;

const QChar kEllipsis(0x2026);
// A match this many words in or later moves the snippet's start; it then begins six words earlier.
constexpr qsizetype kLeadingWords = 6;

// The text split at every white-space character (Unicode white space, line breaks included).
QStringList wordsOf(const QString& text)
{
    QStringList words;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        if (i > start)
            words.append(text.sliced(start, i - start));
        start = i + 1;
    }
    return words;
}

// True when `text` begins with `prefix`, code unit for code unit.
bool beginsWith(QStringView text, QStringView prefix)
{
    return text.size() >= prefix.size() && text.first(prefix.size()) == prefix;
}

qsizetype firstMatchingWord(const QStringList& words, const QStringList& terms)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        for (const QString& token : searchTokens(words.at(i))) {
            for (const QString& term : terms) {
                if (tokenMatches(token, term))
                    return i;
            }
        }
    }
    return -1;
}

// The length of the words from `start` on, joined by single spaces.
qsizetype tailLength(const std::vector<qsizetype>& lengths, qsizetype start)
{
    qsizetype length = 0;
    for (std::size_t i = std::size_t(start); i < lengths.size(); ++i)
        length += lengths[i] + (length > 0 ? 1 : 0);
    return length;
}

} // namespace

bool tokenMatches(const QString& token, const QString& term)
{
    return tokenMatches(QStringView(token), QStringView(term));
}

bool tokenMatches(QStringView token, QStringView term)
{
    // Every rule but equality needs one text to begin with the other: texts that differ in their
    // first code unit, as most pairs of a search do, are settled at once.
    if (token.isEmpty() || term.isEmpty() || token.front() != term.front())
        return token == term;
    if (beginsWith(token, term))
        return token.size() == term.size() || graphemeCount(term) >= 2;
    if (!beginsWith(term, token))
        return false;
    // The term is the longer one: both need 4 characters or more, at most 2 apart.
    const qsizetype tokenLength = graphemeCount(token);
    return tokenLength >= 4 && graphemeCount(term) - tokenLength <= 2;
}

QString snippet(const QString& text, const QStringList& terms, qsizetype maxLength)
{
    const QStringList words = wordsOf(text);
    const QString flat = words.join(u' ');
    if (graphemeCount(flat) <= maxLength)
        return flat;

    std::vector<qsizetype> lengths;
    lengths.reserve(std::size_t(words.size()));
    for (const QString& word : words)
        lengths.push_back(graphemeCount(word));

    qsizetype first = 0;
    bool leadingMark = false;
    const qsizetype match = firstMatchingWord(words, terms);
    if (match > kLeadingWords) {
        for (qsizetype start = match - kLeadingWords; start >= 1; --start) {
            if (tailLength(lengths, start) >= maxLength) {
                first = start;
                leadingMark = true;
                break;
            }
        }
    }

    QString body;
    qsizetype bodyLength = 0;
    qsizetype next = first;
    for (; next < words.size(); ++next) {
        const qsizetype length = lengths[std::size_t(next)];
        if (bodyLength == 0) {
            body = words.at(next);
            bodyLength = length;
        } else if (bodyLength + 1 + length <= maxLength) {
            body += u' ' + words.at(next);
            bodyLength += 1 + length;
        } else {
            break;
        }
    }
    return (leadingMark ? QString(kEllipsis) : QString()) + body + (next < words.size() ? QString(kEllipsis) : QString());
}

QSet<QString> stemmedTerms(const QString& text)
{
    QSet<QString> stems;
    for (const QString& term : contentTerms(text)) {
        if (isStopWord(term))
            continue;
        const qsizetype length = graphemeCount(term);
        if (length < 5 || !term.endsWith(u's') || term.endsWith(u"ss"_s))
            stems.insert(term);
        else if (term.endsWith(u"iones"_s) || term.endsWith(u"dades"_s) || term.endsWith(u"tades"_s))
            stems.insert(term.chopped(2));
        else
            stems.insert(term.chopped(1));
    }
    return stems;
}

const QSet<QString>& openTaskWords()
{
    static const QSet<QString> words{u"pendiente"_s, u"pendientes"_s, u"accionables"_s, u"pending"_s,
                                     u"outstanding"_s};
    return words;
}

const QStringList& openTaskPhrases()
{
    static const QStringList phrases{u"mis tareas"_s,     u"por hacer"_s,     u"falta hacer"_s, u"tengo que hacer"_s,
                                     u"tareas abiertas"_s, u"my tasks"_s,      u"to do"_s,       u"action items"_s,
                                     u"open tasks"_s,      u"open items"_s};
    return phrases;
}

bool asksAboutOpenTasks(const QString& text)
{
    const QStringList tokens = searchTokens(text);
    for (const QString& token : tokens) {
        if (openTaskWords().contains(token))
            return true;
    }
    const QString spaced = u' ' + tokens.join(u' ') + u' ';
    for (const QString& phrase : openTaskPhrases()) {
        if (spaced.contains(u' ' + phrase + u' '))
            return true;
    }
    return false;
}

} // namespace tessaro::MeetingMemory
