#pragma once

#include "memory/MeetingSearchField.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace tessaro {

/// A meeting and a time in seconds from the start of its recording: where a cited moment opens it.
struct MeetingMoment {
    QUuid meetingID;
    double seconds = 0;

    friend bool operator==(const MeetingMoment&, const MeetingMoment&) = default;
};

/// The identity of one run of the meetings list's search: the trimmed text and the latest
/// `updatedAt` of the listed meetings (none when there are none). A new key starts a new run.
struct SearchKey {
    QString query;
    std::optional<QDateTime> revision;

    /// Queries compare as canonically equivalent Unicode text, without folding case or accents.
    friend bool operator==(const SearchKey& a, const SearchKey& b)
    {
        return a.query.normalized(QString::NormalizationForm_C) == b.query.normalized(QString::NormalizationForm_C)
            && a.revision == b.revision;
    }
};

/// The symbol of the snippet box of a hit in `field`; "" for a title hit, which shows no box.
QString searchFieldSymbol(MeetingSearchField field);

} // namespace tessaro
