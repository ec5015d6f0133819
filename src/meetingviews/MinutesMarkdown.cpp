#include "meetingviews/MinutesMarkdown.h"

#include "meetingviews/MarkdownText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessaro::MinutesMarkdown {

using namespace Qt::StringLiterals;
using MarkdownText::lines;
using MarkdownText::trimmedBlanks;

namespace {

// --- Inline Markdown ------------------------------------------------------------------------

bool isWhite(char32_t c)
{
    return c == 0 || QChar::isSpace(c);
}

bool isPunctuation(char32_t c)
{
    return c != 0 && (QChar::isPunct(c) || QChar::isSymbol(c));
}

bool isAsciiPunctuation(QChar c)
{
    return c.unicode() < 128 && (c.isPunct() || c.isSymbol());
}

/// The code point that ends just before `at`, or 0 at the start.
char32_t codePointBefore(QStringView text, qsizetype at)
{
    if (at <= 0)
        return 0;
    const QChar low = text.at(at - 1);
    if (low.isLowSurrogate() && at >= 2 && text.at(at - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(at - 2), low);
    return low.unicode();
}

/// The code point that starts at `at`, or 0 at the end.
char32_t codePointAt(QStringView text, qsizetype at)
{
    if (at >= text.size())
        return 0;
    const QChar high = text.at(at);
    if (high.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(high, text.at(at + 1));
    return high.unicode();
}

/// A piece of a line being read: text with its styles, or a run of emphasis delimiters.
struct Node {
    QString text;
    int styles = 0;
    QString link;
    bool delimiter = false;
    QChar mark;
    qsizetype count = 0;    // delimiters left
    qsizetype original = 0; // delimiters in the run as written
    bool canOpen = false;
    bool canClose = false;
    bool active = false;
};

/// The end of the code span whose opening backtick run starts at `from` and is `length` long:
/// the index after the closing run, or -1 when no run of the same length follows.
qsizetype codeSpanEnd(QStringView text, qsizetype from, qsizetype length)
{
    qsizetype i = from + length;
    while (i < text.size()) {
        if (text.at(i) != u'`') {
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i + run < text.size() && text.at(i + run) == u'`')
            ++run;
        if (run == length)
            return i + run;
        i += run;
    }
    return -1;
}

/// The index of the "]" that closes the "[" at `open`, skipping code spans and escapes; -1 if none.
qsizetype closingBracket(QStringView text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            ++i;
        } else if (c == u'`') {
            qsizetype run = 0;
            while (i + run < text.size() && text.at(i + run) == u'`')
                ++run;
            const qsizetype end = codeSpanEnd(text, i, run);
            i = (end < 0 ? i + run : end) - 1;
        } else if (c == u'[') {
            ++depth;
        } else if (c == u']' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

/// A link destination "(target)" or "(target "title")" starting at `open`: the target and the
/// index after ")"; none when the text there is no destination.
std::optional<std::pair<QString, qsizetype>> linkDestination(QStringView text, qsizetype open)
{
    if (open >= text.size() || text.at(open) != u'(')
        return std::nullopt;
    qsizetype i = open + 1;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    QString target;
    if (i < text.size() && text.at(i) == u'<') {
        const qsizetype close = text.indexOf(u'>', i + 1);
        if (close < 0 || text.mid(i + 1, close - i - 1).contains(u'\n'))
            return std::nullopt;
        target = text.mid(i + 1, close - i - 1).toString();
        i = close + 1;
    } else {
        int depth = 0;
        while (i < text.size()) {
            const QChar c = text.at(i);
            if (c.isSpace() || c.category() == QChar::Other_Control)
                break;
            if (c == u'\\' && i + 1 < text.size() && isAsciiPunctuation(text.at(i + 1))) {
                target.append(text.at(i + 1));
                i += 2;
                continue;
            }
            if (c == u'(')
                ++depth;
            if (c == u')' && depth-- == 0)
                break;
            target.append(c);
            ++i;
        }
    }
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    // An optional title, which is read over and dropped.
    if (i < text.size() && (text.at(i) == u'"' || text.at(i) == u'\'')) {
        const qsizetype close = text.indexOf(text.at(i), i + 1);
        if (close < 0)
            return std::nullopt;
        i = close + 1;
        while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
            ++i;
    }
    if (i >= text.size() || text.at(i) != u')')
        return std::nullopt;
    return std::pair{target, i + 1};
}

/// An autolink "<scheme:…>" or "<name@host>" at `open`: the target and the index after ">".
std::optional<std::pair<QString, qsizetype>> autolink(QStringView text, qsizetype open)
{
    const qsizetype close = text.indexOf(u'>', open + 1);
    if (close < 0)
        return std::nullopt;
    const QStringView inside = text.mid(open + 1, close - open - 1);
    if (inside.isEmpty() || std::any_of(inside.begin(), inside.end(), [](QChar c) {
            return c.isSpace() || c == u'<' || c.category() == QChar::Other_Control;
        }))
        return std::nullopt;
    const qsizetype colon = inside.indexOf(u':');
    const bool scheme = colon >= 2 && colon <= 32 && inside.at(0).isLetter() && inside.at(0).unicode() < 128
        && std::all_of(inside.begin(), inside.begin() + colon, [](QChar c) {
               return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'+' || c == u'.' || c == u'-');
           });
    if (scheme)
        return std::pair{inside.toString(), close + 1};
    const qsizetype at = inside.indexOf(u'@');
    if (at > 0 && at < inside.size() - 1 && !inside.contains(u'\\'))
        return std::pair{u"mailto:"_s + inside.toString(), close + 1};
    return std::nullopt;
}

InlineText parseInline(QStringView text);

Node textNode(QString text, int styles = 0, QString link = {})
{
    Node node;
    node.text = std::move(text);
    node.styles = styles;
    node.link = std::move(link);
    return node;
}

/// Reads `text` into nodes; links and code spans are whole nodes, emphasis marks are delimiters.
std::vector<Node> nodes(QStringView text)
{
    std::vector<Node> result;
    QString pending;
    const auto flush = [&] {
        if (pending.isEmpty())
            return;
        result.push_back(textNode(pending));
        pending.clear();
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size() && isAsciiPunctuation(text.at(i + 1))) {
            pending.append(text.at(i + 1));
            i += 2;
            continue;
        }
        if (c == u'`') {
            qsizetype run = 0;
            while (i + run < text.size() && text.at(i + run) == u'`')
                ++run;
            const qsizetype end = codeSpanEnd(text, i, run);
            if (end < 0) {
                pending.append(text.mid(i, run));
                i += run;
                continue;
            }
            QString code = text.mid(i + run, end - run - i - run).toString();
            // One space on each side is padding when the code is not all spaces.
            if (code.size() >= 2 && code.front() == u' ' && code.back() == u' ' && !code.trimmed().isEmpty())
                code = code.mid(1, code.size() - 2);
            flush();
            result.push_back(textNode(code, InlineStyle::code));
            i = end;
            continue;
        }
        if (c == u'[') {
            const qsizetype close = closingBracket(text, i);
            const auto destination = close < 0 ? std::nullopt : linkDestination(text, close + 1);
            if (destination) {
                flush();
                for (InlineRun run : parseInline(text.mid(i + 1, close - i - 1))) {
                    run.link = destination->first;
                    result.push_back(textNode(run.text, run.styles, run.link));
                }
                i = destination->second;
                continue;
            }
        }
        if (c == u'<') {
            if (const auto link = autolink(text, i)) {
                flush();
                result.push_back(textNode(text.mid(i + 1, link->second - i - 2).toString(), 0, link->first));
                i = link->second;
                continue;
            }
        }
        if (c == u'*' || c == u'_' || c == u'~') {
            qsizetype run = 0;
            while (i + run < text.size() && text.at(i + run) == c)
                ++run;
            const char32_t before = codePointBefore(text, i);
            const char32_t after = codePointAt(text, i + run);
            const bool leftFlanking
                = !isWhite(after) && (!isPunctuation(after) || isWhite(before) || isPunctuation(before));
            const bool rightFlanking
                = !isWhite(before) && (!isPunctuation(before) || isWhite(after) || isPunctuation(after));
            Node mark;
            mark.delimiter = true;
            mark.mark = c;
            mark.count = run;
            mark.original = run;
            if (c == u'_') {
                mark.canOpen = leftFlanking && (!rightFlanking || isPunctuation(before));
                mark.canClose = rightFlanking && (!leftFlanking || isPunctuation(after));
            } else {
                mark.canOpen = leftFlanking;
                mark.canClose = rightFlanking;
            }
            // Strike-through takes one or two tildes; longer runs are text.
            mark.active = (mark.canOpen || mark.canClose) && (c != u'~' || run <= 2);
            flush();
            result.push_back(mark);
            i += run;
            continue;
        }
        pending.append(c);
        ++i;
    }
    flush();
    return result;
}

/// Pairs the emphasis delimiters as CommonMark does and styles the nodes between each pair.
void matchEmphasis(std::vector<Node>& list)
{
    for (std::size_t closer = 0; closer < list.size(); ++closer) {
        while (list[closer].delimiter && list[closer].active && list[closer].canClose && list[closer].count > 0) {
            Node& close = list[closer];
            std::optional<std::size_t> found;
            for (std::size_t opener = closer; opener-- > 0;) {
                const Node& open = list[opener];
                if (!open.delimiter || !open.active || !open.canOpen || open.mark != close.mark || open.count == 0)
                    continue;
                if (close.mark == u'~' && open.count != close.count)
                    continue;
                // Runs that can both open and close pair only when their lengths do not add up
                // to a multiple of three (unless both are).
                if (close.mark != u'~' && (open.canClose || close.canOpen)
                    && (open.original + close.original) % 3 == 0 && (open.original % 3 != 0 || close.original % 3 != 0))
                    continue;
                found = opener;
                break;
            }
            if (!found) {
                if (!close.canOpen)
                    close.active = false;
                break;
            }
            Node& open = list[*found];
            const qsizetype used = close.mark == u'~' ? close.count : (open.count >= 2 && close.count >= 2 ? 2 : 1);
            const int style = close.mark == u'~' ? InlineStyle::strikethrough
                                                 : (used == 2 ? InlineStyle::strong : InlineStyle::emphasis);
            for (std::size_t inner = *found + 1; inner < closer; ++inner) {
                list[inner].styles |= style;
                if (list[inner].delimiter)
                    list[inner].active = false;
            }
            open.count -= used;
            close.count -= used;
            if (open.count == 0)
                open.active = false;
        }
    }
}

void appendRun(InlineText& runs, InlineRun run)
{
    if (run.text.isEmpty())
        return;
    if (!runs.isEmpty() && runs.back().styles == run.styles && runs.back().link == run.link)
        runs.back().text += run.text;
    else
        runs.append(std::move(run));
}

InlineText parseInline(QStringView text)
{
    std::vector<Node> list = nodes(text);
    matchEmphasis(list);
    InlineText runs;
    for (const Node& node : list) {
        const QString characters = node.delimiter ? QString(node.count, node.mark) : node.text;
        appendRun(runs, InlineRun{characters, node.styles, node.link});
    }
    return runs;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// --- Lines ------------------------------------------------------------------------------------

/// The value of a piece of numerals: its ASCII digits read in base ten; 0 when it holds any other numeral.
double pieceValue(QStringView piece)
{
    double value = 0;
    for (const QChar c : piece) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool allNumeric(QStringView piece)
{
    for (qsizetype i = 0; i < piece.size();) {
        const char32_t c = codePointAt(piece, i);
        if (!QChar::isNumber(c))
            return false;
        i += QChar::requiresSurrogates(c) ? 2 : 1;
    }
    return true;
}

} // namespace

QList<Block> parse(const QString& text)
{
    QList<Block> blocks;
    for (const QString& raw : lines(text)) {
        const QString line = trimmedBlanks(raw);
        if (line.isEmpty()) {
            if (!blocks.isEmpty() && blocks.back().kind != Block::Kind::spacer)
                blocks.append(Block{});
            continue;
        }
        if (const auto level = headingLevel(line)) {
            blocks.append(Block{Block::Kind::heading, *level, inlineText(trimmedBlanks(line.mid(*level))), std::nullopt});
            continue;
        }
        bool bullet = false;
        QString rest = line;
        for (const QString& prefix : {u"- "_s, u"* "_s, u"• "_s}) {
            if (line.startsWith(prefix)) {
                bullet = true;
                rest = line.mid(prefix.size());
                break;
            }
        }
        const auto [time, remainder] = leadingTimestamp(rest);
        blocks.append(Block{bullet ? Block::Kind::bullet : Block::Kind::paragraph, 0, inlineText(remainder), time});
    }
    while (!blocks.isEmpty() && blocks.back().kind == Block::Kind::spacer)
        blocks.removeLast();
    return blocks;
}

std::optional<int> headingLevel(const QString& line)
{
    qsizetype count = 0;
    while (count < line.size() && line.at(count) == u'#')
        ++count;
    if (count == 0 || count > 6 || count >= line.size() || line.at(count) != u' ')
        return std::nullopt;
    return int(count);
}

std::pair<std::optional<double>, QString> leadingTimestamp(const QString& line)
{
    if (!line.startsWith(u'['))
        return {std::nullopt, line};
    const qsizetype close = line.indexOf(u']');
    if (close < 0)
        return {std::nullopt, line};
    const auto seconds = timestampSeconds(line.mid(1, close - 1));
    if (!seconds)
        return {std::nullopt, line};
    return {seconds, trimmedBlanks(line.mid(close + 1))};
}

std::optional<double> timestampSeconds(const QString& text)
{
    const auto pieces = QStringView(text).split(u':', Qt::SkipEmptyParts);
    if (pieces.size() != 2 && pieces.size() != 3)
        return std::nullopt;
    double total = 0;
    for (const QStringView piece : pieces) {
        if (!allNumeric(piece))
            return std::nullopt;
        total = total * 60 + pieceValue(piece);
    }
    return total;
}

InlineText inlineText(const QString& text)
{
    return parseInline(text);
}

QString plainText(const InlineText& text)
{
    QString result;
    for (const InlineRun& run : text)
        result += run.text;
    return result;
}

QString richText(const InlineText& text, const QColor& linkColor)
{
    QString html = u"<span style=\"white-space:pre-wrap\">"_s;
    for (const InlineRun& run : text) {
        QString piece = escaped(run.text).replace(u'\n', u"<br/>"_s);
        if (run.styles & InlineStyle::code)
            piece = u"<code>"_s + piece + u"</code>"_s;
        if (run.styles & InlineStyle::strikethrough)
            piece = u"<s>"_s + piece + u"</s>"_s;
        if (run.styles & InlineStyle::emphasis)
            piece = u"<i>"_s + piece + u"</i>"_s;
        if (run.styles & InlineStyle::strong)
            piece = u"<b>"_s + piece + u"</b>"_s;
        if (!run.link.isEmpty()) {
            if (linkColor.isValid())
                piece = u"<span style=\"color:%1\">"_s.arg(linkColor.name()) + piece + u"</span>"_s;
            piece = u"<a href=\""_s + escaped(run.link) + u"\">"_s + piece + u"</a>"_s;
        }
        html += piece;
    }
    return html + u"</span>"_s;
}

QString timestampLabel(double seconds)
{
    // Beyond any real recording, a stamp of absurd length is shown at the largest whole count
    // that fits rather than overflowing.
    constexpr double largest = 9.0e18;
    const double kept = std::isnan(seconds) || seconds < 0 ? 0 : std::min(seconds, largest);
    const auto whole = static_cast<qint64>(std::trunc(kept));
    const qint64 hours = whole / 3600;
    const qint64 minutes = (whole % 3600) / 60;
    const qint64 rest = whole % 60;
    if (hours == 0)
        return u"%1:%2"_s.arg(minutes, 2, 10, QChar(u'0')).arg(rest, 2, 10, QChar(u'0'));
    return u"%1:%2:%3"_s.arg(hours).arg(minutes, 2, 10, QChar(u'0')).arg(rest, 2, 10, QChar(u'0'));
}

} // namespace tessaro::MinutesMarkdown
