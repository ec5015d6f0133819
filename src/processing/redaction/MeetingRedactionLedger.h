#pragma once

#include "processing/redaction/RedactionCategory.h"

#include <QByteArray>
#include <QString>

#include <expected>
#include <map>

namespace tessaro {

class Meeting;

/// What the latest transcript redaction and the latest deliverables redaction of a meeting hid,
/// per category raw value. Stored as JSON in `Meeting::redactionCountsStorage`; each pass replaces
/// its own map and keeps the other.
struct MeetingRedactionLedger {
    std::map<QString, int> transcript;
    std::map<QString, int> deliverables;

    /// The counts of at least 1, keyed by the category's raw value.
    static std::map<QString, int> rawCounts(const RedactionCounts& counts);

    /// {"deliverables": {...}, "transcript": {...}}: compact, sorted keys, both maps always written.
    QByteArray toJson() const;
    /// Both keys are required, each an object of integers; anything else fails.
    static std::expected<MeetingRedactionLedger, QString> fromJson(const QByteArray& json);

    /// The ledger stored on the meeting; an empty or unreadable text gives two empty maps.
    static MeetingRedactionLedger of(const Meeting& meeting);
    /// Stores the ledger on the meeting (no save): the empty text when both maps are empty.
    void storeOn(Meeting& meeting) const;

    /// Both maps added per category; keys that name no category, and counts below 1, left out.
    RedactionCounts totalsByCategory() const;
    bool isEmpty() const { return transcript.empty() && deliverables.empty(); }

    bool operator==(const MeetingRedactionLedger&) const = default;
};

/// How many items redaction hid in the meeting: the sum of its ledger's totals.
int redactedItemCount(const Meeting& meeting);

} // namespace tessaro
