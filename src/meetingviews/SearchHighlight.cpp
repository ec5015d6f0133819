#include "meetingviews/SearchHighlight.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace tessaro::SearchHighlight {
namespace {

/// The text folded for comparison (decomposed, combining marks dropped, case folded), with the
/// text's offset each folded unit came from and the offset after it.
struct FoldedText {
    QString text;
    std::vector<qsizetype> starts;
    std::vector<qsizetype> ends;
};

FoldedText fold(const QString& text)
{
    FoldedText folded;
    qsizetype index = 0;
    while (index < text.size()) {
        const qsizetype length = text.at(index).isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
        const QString decomposed = text.mid(index, length).normalized(QString::NormalizationForm_D);
        QString kept;
        for (const QChar c : decomposed) {
            if (c.category() != QChar::Mark_NonSpacing)
                kept += c;
        }
        const QString caseFolded = kept.toCaseFolded();
        for (qsizetype unit = 0; unit < caseFolded.size(); ++unit) {
            folded.starts.push_back(index);
            folded.ends.push_back(index + length);
        }
        // A combining mark of its own folds to nothing: it belongs to the letter before it.
        if (caseFolded.isEmpty() && !folded.ends.empty())
            folded.ends.back() = index + length;
        folded.text += caseFolded;
        index += length;
    }
    return folded;
}

QStringList queryWords(const QString& query)
{
    QStringList words;
    QString word;
    const QString terminated = query + u' ';
    for (const QChar c : terminated) {
        if (!c.isSpace()) {
            word += c;
        } else if (!word.isEmpty()) {
            if (word.size() >= 2)
                words << word;
            word.clear();
        }
    }
    return words;
}

} // namespace

std::vector<Range> ranges(const QString& text, const QString& query)
{
    std::vector<Range> found;
    if (text.isEmpty())
        return found;
    const FoldedText haystack = fold(text);
    for (const QString& word : queryWords(query)) {
        const QString needle = fold(word).text;
        if (needle.isEmpty())
            continue;
        qsizetype from = 0;
        while (true) {
            const qsizetype at = haystack.text.indexOf(needle, from);
            if (at < 0)
                break;
            found.emplace_back(haystack.starts[std::size_t(at)], haystack.ends[std::size_t(at + needle.size() - 1)]);
            from = at + needle.size();
        }
    }
    return found;
}

QString richText(const QString& text, const QString& query, const QColor& ink)
{
    std::vector<bool> marked(std::size_t(text.size()), false);
    for (const auto& [start, end] : ranges(text, query)) {
        for (qsizetype index = start; index < end; ++index)
            marked[std::size_t(index)] = true;
    }
    const QString open = u"<span style=\"font-weight:bold; color:%1; background-color:rgba(%2, %3, %4, 14%)\">"_s
                             .arg(ink.name(QColor::HexRgb))
                             .arg(ink.red())
                             .arg(ink.green())
                             .arg(ink.blue());
    QString result;
    qsizetype index = 0;
    while (index < text.size()) {
        qsizetype end = index;
        while (end < text.size() && marked[std::size_t(end)] == marked[std::size_t(index)])
            ++end;
        const QString stretch = text.mid(index, end - index).toHtmlEscaped();
        result += marked[std::size_t(index)] ? open % stretch % u"</span>"_s : stretch;
        index = end;
    }
    return result;
}

} // namespace tessaro::SearchHighlight
