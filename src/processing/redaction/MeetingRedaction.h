#pragma once

#include "processing/redaction/SensitiveDataRedactor.h"
#include "store/TranscriptSegment.h"

#include <QStringList>

#include <vector>

namespace tessaro {

class Meeting;

/// Applies a redactor to what is kept about a meeting: the transcript before it is stored, and the
/// texts of the stored deliverables. A text in which nothing is found keeps its exact value.
struct MeetingRedaction {
    struct RedactedSegments {
        std::vector<TranscriptSegmentDTO> segments; ///< same length and order; only texts change
        RedactionCounts counts;                     ///< summed over all segments
    };

    /// Each segment's text through the redactor (times and speakers kept). An empty policy gives
    /// the segments back without calling the redactor. Pure: callable from any thread.
    static RedactedSegments redactSegments(std::vector<TranscriptSegmentDTO> segments, const RedactionPolicy& policy,
                                           RedactionMarkerLanguage language, const SensitiveDataRedactor& redactor);

    /// Rewrites the texts of the meeting's deliverables in place (title, summary, minutes and their
    /// topics, action items, decisions, insights, follow-ups, key quotes, timeline) and returns what
    /// was hid. Names, owners, assignees, markers and the stored transcript are left alone; edited
    /// texts are redacted like generated ones. GUI thread; no save.
    static RedactionCounts redactDeliverables(Meeting& meeting, const RedactionPolicy& policy,
                                              RedactionMarkerLanguage language, const SensitiveDataRedactor& redactor);

    /// Each text through the redactor, adding what it hid to `counts`; empty texts are skipped.
    static QStringList redactTexts(const QStringList& texts, const RedactionPolicy& policy,
                                   RedactionMarkerLanguage language, const SensitiveDataRedactor& redactor,
                                   RedactionCounts& counts);
};

} // namespace tessaro
