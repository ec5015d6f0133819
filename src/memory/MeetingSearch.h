#pragma once

#include "memory/MeetingSearchField.h"
#include "memory/MeetingSearchIndex.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

namespace tessaro {

/// One meeting found by a search: where its best match lies and how well it matches.
struct MeetingSearchHit {
    QUuid meetingID;
    MeetingSearchField field = MeetingSearchField::title;
    QString snippet;           ///< the best unit's text around its first match, at most about 140 characters
    std::optional<double> time; ///< the best unit's time, for transcript hits
    double score = 0;          ///< mean field weight of the query terms (1–3), plus half the boost

    friend bool operator==(const MeetingSearchHit&, const MeetingSearchHit&) = default;
};

namespace MeetingMemory {

/// A semantic boost of a meeting for the query in [0, 1]; none when it cannot be computed.
using SearchBoost = std::function<std::optional<double>(const SearchIndex&)>;

/// How many of the best hits the boost may reorder.
inline constexpr qsizetype boostedHitCount = 20;
/// The length of a hit's snippet.
inline constexpr qsizetype snippetLength = 140;

/// The meetings whose indexes cover every content term of the query (attached documents not
/// counted), best first: by score, then later date; with a boost, the first 20 hits gain half
/// their boost and are ordered again among themselves. Empty for a query without terms.
std::vector<MeetingSearchHit> search(const QString& query, const std::vector<SearchIndex>& indexes,
                                     const SearchBoost& boost = {});

} // namespace MeetingMemory

} // namespace tessaro
