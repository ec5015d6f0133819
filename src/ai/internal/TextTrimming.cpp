#include "ai/internal/TextTrimming.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

bool isIn(QChar c, QStringView marks)
{
    return marks.contains(c);
}

/// The pieces between separator characters, empty pieces dropped.
QStringList splitWhere(const QString& text, bool (*isSeparator)(QChar))
{
    QStringList pieces;
    qsizetype pieceStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isSeparator(text[i]))
            continue;
        if (i > pieceStart)
            pieces << text.mid(pieceStart, i - pieceStart);
        pieceStart = i + 1;
    }
    return pieces;
}

} // namespace

bool isWhitespace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isNewline(QChar c)
{
    switch (c.unicode()) {
    case 0x0A: // line feed
    case 0x0B: // vertical tab
    case 0x0C: // form feed
    case 0x0D: // carriage return
    case 0x85: // next line
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

QStringList splitLines(const QString& text)
{
    return splitWhere(text, isNewline);
}

QStringList splitAtWhitespace(const QString& text)
{
    return splitWhere(text, isWhitespace);
}

QString trimmedOf(const QString& text, QStringView marks, bool alsoWhitespace, bool alsoNewlines)
{
    const auto trims = [&](QChar c) {
        return isIn(c, marks) || (alsoWhitespace && isWhitespace(c)) || (alsoNewlines && isNewline(c));
    };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && trims(text[start]))
        ++start;
    while (end > start && trims(text[end - 1]))
        --end;
    return start == 0 && end == text.size() ? text : text.mid(start, end - start);
}

QString trimmedWhitespace(const QString& text)
{
    return trimmedOf(text, {}, true, false);
}

QString trimmedWhitespaceAndNewlines(const QString& text)
{
    return trimmedOf(text, {}, true, true);
}

QString trimmedSentenceEnd(const QString& text)
{
    return trimmedOf(text, u",;:-–— ", false, false);
}

QString trimmedItemMarks(const QString& text)
{
    return trimmedOf(text, u"\"'“”«»‘’*#-–— ", true, false);
}

QString trimmedQuoteMarks(const QString& text)
{
    return trimmedOf(text, u"\"'“”«»‘’", true, false);
}

QString trimmedClockMarks(const QString& text)
{
    return trimmedOf(text, u"[]() ", true, true);
}

QString trimmedTitleEnd(const QString& text)
{
    return trimmedOf(text, u".:;,-–—", true, false);
}

} // namespace tessaro
