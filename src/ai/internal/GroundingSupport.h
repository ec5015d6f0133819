#pragma once

#include "ai/TranscriptText.h"
#include "ai/internal/TextTrimming.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <vector>

// Small pieces shared by the grounding checks.

namespace tessaro::GroundingSupport {

/// The text's lines joined with one space, whitespace trimmed.
inline QString oneLine(const QString& text)
{
    return trimmedWhitespace(TranscriptText::collapsingLines(text));
}

/// The words of a comparison key.
inline QStringList keyWords(const QString& key)
{
    return key.split(u' ', Qt::SkipEmptyParts);
}

/// Seconds rounded toward zero.
inline qint64 wholeSeconds(double seconds)
{
    return qint64(std::trunc(seconds));
}

/// The items at `i × count ÷ wanted` for i below `wanted`: an even spread over the list.
template <typename T>
std::vector<T> spreadEvenly(const std::vector<T>& items, size_t wanted)
{
    if (items.size() <= wanted)
        return items;
    std::vector<T> picked;
    picked.reserve(wanted);
    for (size_t i = 0; i < wanted; ++i)
        picked.push_back(items[i * items.size() / wanted]);
    return picked;
}

} // namespace tessaro::GroundingSupport
