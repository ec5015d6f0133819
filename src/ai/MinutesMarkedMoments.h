#pragma once

#include "ai/DeliverableRecords.h"
#include "ai/MarkerHint.h"
#include "store/MeetingMarker.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The minutes must not lose a moment the user marked as important or as a decision while
// recording: what the minutes do not visibly cover (by the times they quote, their wording and
// the overlap of their words with the note or the transcript at that moment) is listed under one
// extra topic at the end, in the meeting's language. Pure functions; any thread.

namespace tessaro::AIPrompts {

/// One piece of the minutes that can mention a moment on its own.
struct MinutesUnit {
    QString text;
    bool isDecision = false; ///< one of the minutes' decisions

    friend bool operator==(const MinutesUnit&, const MinutesUnit&) = default;
};

/// The texts of every run of digits with its separated digit groups ("12", "3.5", "1,200",
/// "2024-05-01").
QSet<QString> numberTokens(const QString& text);

/// Whether the source supports the claim: every figure of the claim is in the source, and at
/// least 60 % of its distinct content words (or similar ones) are.
bool isGrounded(const QString& claim, const QString& source);

/// The minutes as units: each topic point after its topic's title (or the bare title of a topic
/// without points), then each decision, then the notes when there are any.
std::vector<MinutesUnit> minutesUnits(const MinutesDTO& minutes);

/// The manual important and decision moments that no unit covers, in the given order.
std::vector<MarkerHint> uncoveredMarkedMoments(const std::vector<MarkerHint>& hints,
                                               const std::vector<MinutesUnit>& units);

/// The first explanation one of whose offsets falls in the same whole second as the hint.
std::optional<MarkedMomentExplanationDTO> explanation(const MarkerHint& hint,
                                                      const std::vector<MarkedMomentExplanationDTO>& explanations);

/// "Marked moments" in the meeting's language (English for none or a language without one).
QString markedMomentsHeading(const std::optional<QString>& language);

/// The name of a marker kind in the meeting's language (English for none or a language without one).
QString markerKindLabel(MarkerKind kind, const std::optional<QString>& language);

/// "[01:15] Important — note", or with the transcript excerpt in quotes when there is no note.
QString markedMomentLine(const MarkerHint& hint, const std::optional<QString>& language);

/// "[01:15] [01:40] Decision — title: said" for moments that share one explanation; `hints` is
/// not empty.
QString explainedMomentsLine(const std::vector<MarkerHint>& hints, const MarkedMomentExplanationDTO& explanation,
                             const std::optional<QString>& language);

/// The minutes with one extra last topic listing the uncovered moments (with their explanation
/// when there is one); unchanged when every moment is covered.
MinutesDTO addingMissingMarkedMoments(MinutesDTO minutes, const std::vector<MarkerHint>& hints,
                                      const std::optional<QString>& language,
                                      const std::vector<MarkedMomentExplanationDTO>& explanations);

} // namespace tessaro::AIPrompts
