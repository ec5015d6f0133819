#include "export/internal/TextLines.h"

namespace tessaro {

QStringList splitAtLineFeeds(const QString& text, bool keepEmpty)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' || (i > 0 && text[i - 1] == u'\r'))
            continue;
        if (keepEmpty || i > start)
            lines << text.mid(start, i - start);
        start = i + 1;
    }
    if (keepEmpty || text.size() > start)
        lines << text.mid(start);
    return lines;
}

QString trimmedSpacesAndTabs(const QString& text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace tessaro
