#pragma once

#include "memory/MeetingMemoryDocument.h"
#include "memory/MeetingSearchField.h"

#include <QDateTime>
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

/// The searchable units of one meeting, in a fixed field order.
struct SearchIndex {
    QUuid id;
    QDateTime date;
    std::optional<QString> languageCode;
    std::vector<SearchUnit> units;
    int openTaskCount = 0;

    friend bool operator==(const SearchIndex&, const SearchIndex&) = default;
};

/// The units of the document: title, summary (tldr, then bullets), topics (title, then points),
/// decisions, tasks, transcript passages (with their start) and document passages; a text without
/// search tokens gives no unit.
SearchIndex makeSearchIndex(const MeetingMemoryDocument& document);

} // namespace tessaro::MeetingMemory
