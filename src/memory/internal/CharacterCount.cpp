#include "memory/internal/CharacterCount.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tessaro::MeetingMemory {

qsizetype characterCount(QStringView text)
{
    // Search tokens are mostly plain letters, one code unit each: counted without the break finder.
    const bool simple = std::ranges::none_of(text, [](QChar c) { return c.isSurrogate() || c.isMark(); });
    if (simple)
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.toString());
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace tessaro::MeetingMemory
