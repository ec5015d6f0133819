#include "ai/WeightedLength.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <array>
#include <utility>

namespace tessaro {

namespace {

constexpr std::array<std::pair<char32_t, char32_t>, 9> wideRanges{{
    {0x1100, 0x11FF},
    {0x2E80, 0x2FDF},
    {0x3000, 0x31FF},
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xAC00, 0xD7AF},
    {0xF900, 0xFAFF},
    {0xFF00, 0xFFEF},
    {0x20000, 0x3134F},
}};

bool isWide(char32_t codePoint)
{
    for (const auto& [first, last] : wideRanges) {
        if (codePoint >= first && codePoint <= last)
            return true;
    }
    return false;
}

} // namespace

qsizetype characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

qsizetype weightedLength(const QString& text)
{
    qsizetype wide = 0;
    for (const uint codePoint : text.toUcs4()) {
        if (isWide(codePoint))
            ++wide;
    }
    return characterCount(text) + 2 * wide;
}

} // namespace tessaro
