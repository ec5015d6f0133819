#pragma once

#include "ai/MarkerHint.h"
#include "attachments/DocumentPassages.h"
#include "store/TranscriptSegment.h"
#include "transcription/PersonalVocabulary.h" // promptVocabulary: the entries the vocabulary block lists

#include <QString>

#include <limits>
#include <optional>
#include <set>
#include <vector>

// What the user told the system about a meeting, as blocks of a prompt or of the generation
// instructions: the personal vocabulary, the attached documents and the marked moments. Lengths
// are counts of characters (grapheme clusters). Pure functions; any thread.

namespace tessaro::AIPrompts {

/// One marker of the meeting as the hint builders take it.
struct MarkerRecord {
    MarkerKind kind = MarkerKind::important;
    double offsetSeconds = 0; ///< from the start of the recording, finite and not negative
    std::optional<QString> note;
    bool isAutomatic = false; ///< placed by the system (source "autoWatch")
};

/// The kinds of marked moment deliverables must not miss: important and decision.
const std::set<MarkerKind>& requiredMarkerKinds();

/// The English label of a kind in prompts: "Important", "Task", "Decision", "Question",
/// "Follow-up", "Note".
QString kindLabel(MarkerKind kind);

/// A free text as one bounded line: its non-empty lines joined by single spaces, spaces and tabs
/// trimmed, longer than `limit` (at least 1) cut to `limit` − 1 characters and "…". None for none
/// or a blank text.
std::optional<QString> clipped(const std::optional<QString>& text, qsizetype limit);

/// The vocabulary block of the instructions: a header and one line per entry that
/// `promptVocabulary` keeps, at most 1200 characters; none when no entry is kept.
std::optional<QString> vocabularyBlock(const std::vector<VocabularyEntry>& entries);

/// The 80 most frequent content terms of the text (ties by first occurrence), joined by spaces.
QString salientTerms(const QString& text);

/// The passages most relevant to `relevanceText` (BM25 over its salient terms; the first passage
/// of each document when none matches) that fit `budget` characters under a fixed header, in the
/// documents' own order. None when nothing fits or there are no passages.
std::optional<QString> referenceDocumentsBlock(const std::vector<DocumentPassage>& passages,
                                               const QString& relevanceText, qsizetype budget);

/// The markers as hints: the first `limit` by priority, in time order, each with the text of the
/// nearest segment (the earlier of equally near ones) as its excerpt. A marker whose offset is not
/// a finite number is left out.
std::vector<MarkerHint> markerHints(const std::vector<MarkerRecord>& markers,
                                    const std::vector<TranscriptSegmentDTO>& segments,
                                    qsizetype limit = std::numeric_limits<qsizetype>::max());

/// Every manual important or decision marker as a hint, in time order, with its excerpt.
std::vector<MarkerHint> requiredMarkerHints(const std::vector<MarkerRecord>& markers,
                                            const std::vector<TranscriptSegmentDTO>& segments);

/// One line of the marker-hints block: "[mm:ss] Decision (auto) — note | Transcript: \"excerpt\"".
QString hintLine(const MarkerHint& hint);

/// The paragraph appended to a deliverable prompt so that the model mentions every manual moment
/// of the given kinds (among important and decision), at most 600 characters; empty when no hint
/// qualifies.
QString markedMomentsInstruction(const std::vector<MarkerHint>& hints, const std::set<MarkerKind>& kinds);

} // namespace tessaro::AIPrompts
