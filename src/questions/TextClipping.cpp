#include "questions/TextClipping.h"

#include "platform/Graphemes.h"

#include <QStringList>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QString ellipsis = u"…"_s;

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A: case 0x000B: case 0x000C: case 0x000D: case 0x0085: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

bool isSpaceOrTab(QChar c) { return c == u' ' || c == u'\t'; }

QString trimmedOfSpacesAndTabs(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpaceOrTab(text[start]))
        ++start;
    while (end > start && isSpaceOrTab(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

bool isWhitespaceOrPunctuation(char32_t codePoint)
{
    return QChar::isSpace(codePoint) || QChar::isPunct(codePoint);
}

// Trims whole code points (a surrogate pair is one) whose class is whitespace or punctuation.
QString trimmedOfWhitespaceAndPunctuation(const QString& text)
{
    const auto codePointAt = [&text](qsizetype index) -> char32_t {
        const QChar c = text[index];
        if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
            return QChar::surrogateToUcs4(c, text[index + 1]);
        return c.unicode();
    };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end) {
        const char32_t codePoint = codePointAt(start);
        if (!isWhitespaceOrPunctuation(codePoint))
            break;
        start += QChar::requiresSurrogates(codePoint) ? 2 : 1;
    }
    while (end > start) {
        qsizetype first = end - 1;
        if (text[first].isLowSurrogate() && first > start && text[first - 1].isHighSurrogate())
            --first;
        if (!isWhitespaceOrPunctuation(codePointAt(first)))
            break;
        end = first;
    }
    return text.mid(start, end - start);
}

bool isWhitespaceCharacter(QStringView cluster)
{
    if (cluster == u"\r\n")
        return true;
    return cluster.size() == 1 && cluster.front().isSpace();
}

} // namespace

QString collapsedAndClipped(const QString& text, qsizetype limit)
{
    QStringList pieces;
    qsizetype pieceStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isLineBreak(text[i])) {
            if (i > pieceStart)
                pieces.append(text.mid(pieceStart, i - pieceStart));
            pieceStart = i + 1;
        }
    }
    const QString line = trimmedOfSpacesAndTabs(pieces.join(u' '));
    if (graphemeCount(line) <= limit)
        return line;
    if (limit <= 1)
        return ellipsis;
    return leftGraphemes(line, limit - 1) + ellipsis;
}

QString clippedAtWord(const QString& text, qsizetype limit)
{
    if (graphemeCount(text) <= limit)
        return text;
    if (limit < 2)
        return limit == 1 ? leftGraphemes(text, 1) : QString();

    QString head = leftGraphemes(text, limit - 1);
    const std::vector<qsizetype> ends = graphemeEnds(head);
    for (auto i = qsizetype(ends.size()) - 1; i >= 0; --i) {
        const qsizetype start = i == 0 ? 0 : ends[std::size_t(i - 1)];
        const qsizetype end = ends[std::size_t(i)];
        if (isWhitespaceCharacter(QStringView(head).sliced(start, end - start))) {
            head.truncate(start);
            break;
        }
    }
    return trimmedOfWhitespaceAndPunctuation(head) + ellipsis;
}

} // namespace tessaro
