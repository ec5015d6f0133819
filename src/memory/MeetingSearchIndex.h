#pragma once

#include "memory/MeetingMemoryDocument.h"
#include "memory/MeetingSearchField.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

namespace tessaro::MeetingMemory {

/// One searchable piece of a meeting.
struct SearchUnit {
    MeetingSearchField field = MeetingSearchField::title;
    QString text;              ///< as written; shown as the snippet
    QStringList tokens;        ///< `searchTokens(text)`, never empty
    std::optional<double> time; ///< seconds from the start of the recording; transcript units only

    friend bool operator==(const SearchUnit&, const SearchUnit&) = default;
};

/// The distinct tokens of an index's units, sorted, each with the positions of the units that
/// hold it: a search finds the tokens a term matches by binary search instead of reading every
/// token of every unit. Its lists are shared when an index is copied.
struct TokenLookup {
    QStringList tokens;            ///< distinct, in code-unit order
    QList<quint32> postingStarts;  ///< where each token's units begin in `postings`; one more at the end
    QList<quint32> postings;       ///< unit positions, ascending for each token
    std::size_t unitCount = 0;          ///< the number of units it was made for

    /// True when it was made for these units (a lookup left empty or outdated is not used).
    bool covers(const std::vector<SearchUnit>& units) const { return unitCount == units.size() && !units.empty(); }
};

/// The lookup of the units' tokens.
TokenLookup makeTokenLookup(const std::vector<SearchUnit>& units);

/// The searchable units of one meeting, in a fixed field order.
struct SearchIndex {
    QUuid id;
    QDateTime date;
    std::optional<QString> languageCode;
    std::vector<SearchUnit> units;
    int openTaskCount = 0;
    /// Made by `makeSearchIndex`; an index made by hand, or whose units changed in number, is
    /// searched unit by unit. Derived from `units`, so it plays no part in equality.
    TokenLookup lookup{};

    friend bool operator==(const SearchIndex& a, const SearchIndex& b)
    {
        return a.id == b.id && a.date == b.date && a.languageCode == b.languageCode && a.units == b.units
            && a.openTaskCount == b.openTaskCount;
    }
};

/// The units of the document: title, summary (tldr, then bullets), topics (title, then points),
/// decisions, tasks, transcript passages (with their start) and document passages; a text without
/// search tokens gives no unit.
SearchIndex makeSearchIndex(const MeetingMemoryDocument& document);

} // namespace tessaro::MeetingMemory
