#pragma once

#include "ai/DeliverableRecords.h"
#include "store/MeetingEnums.h"
#include "store/MeetingInsights.h"
#include "store/TranscriptSegment.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The checks that keep what the language model wrote true to the transcript before it is shown,
// stored or used to steer a later request: timeline entries and chapters at readable times inside
// the recording with titles of their own, quotes that were really said, key points that are no
// fragments, list filters for insights and takeaways, minutes notes that add something, complete
// marked-moment explanations and a clean title. Pure functions that never fail and log nothing;
// texts are compared through `TranscriptText::matchKey`.

namespace tessaro {

/// A timeline entry or chapter that passed grounding.
struct ValidTimelineEntry {
    double offsetSeconds = 0; ///< from the start of the recording
    QString label;            ///< cleaned
    TimelineEntryKind kind = TimelineEntryKind::topic;
    std::optional<QString> detail; ///< one sentence of at most 220 characters

    bool operator==(const ValidTimelineEntry&) const = default;
};

/// A key quote found word for word in the transcript.
struct ValidQuote {
    QString text; ///< as the model wrote it, without surrounding quotation marks
    std::optional<QString> speakerLabel;
    double offsetSeconds = 0; ///< the start of the segment in which the quote begins

    bool operator==(const ValidQuote&) const = default;
};

namespace TranscriptGrounding {

// Timeline

/// The short function words of English, Spanish, Portuguese, French, German and Italian that a
/// title cannot end with.
const QSet<QString>& danglingEndWords();

/// The comparison keys of all segments' texts joined, with one space before and after: what
/// copied titles are looked for in.
QString transcriptKey(const std::vector<TranscriptSegmentDTO>& segments);

/// True when a cleaned title must be rejected: empty, starting lowercase or with punctuation
/// (other than "¿" and "¡"), cut off, two sentences, ending with a function word, or a run of
/// five or more whole words of the transcript.
bool isCopiedTitle(const QString& title, const QString& transcriptKey);

/// The entries with a readable time inside the recording (any time when the duration is
/// unknown) and a title of their own, ordered by time, without repeated seconds or labels,
/// thinned to a gap of a 48th of recordings of 10 minutes or more, and at most 12.
std::vector<ValidTimelineEntry> validTimeline(const std::vector<TimelineEntryDTO>& entries,
                                              std::optional<double> duration,
                                              const std::vector<TranscriptSegmentDTO>& segments);

// Quotes

/// The quotes of three or more words found word for word (ignoring case, accents and punctuation)
/// in the transcript, in the model's order, without repeats, at most 5; each with the start of
/// the segment it begins in and a speaker from the model or from that segment.
std::vector<ValidQuote> validQuotes(const std::vector<KeyQuoteDTO>& quotes,
                                    const std::vector<TranscriptSegmentDTO>& segments);

// Key points

/// The points without fragments, leading times rewritten as "[mm:ss] " (a time past a known
/// duration removed), ordered by time; an untimed point stays after the timed point before it.
QStringList validKeyPoints(const QStringList& points, std::optional<double> duration);

/// The valid points without near-repeats of the same minute, at most 8, and a list of at most
/// two points topped up to six from the grounded timeline.
QStringList groundedKeyPoints(const QStringList& points, const std::vector<ValidTimelineEntry>& timeline,
                              std::optional<double> duration);

// Insight and takeaway lists

/// The items on one line each, without empty ones and repeats (by comparison key), at most 10.
QStringList dedupedItems(const QStringList& items);

/// True when the text is a question put to the audience ("how many of you…"); presentations
/// (talks and lectures) also count questions such as "what if…" or "who here uses…".
bool isAudienceQuestion(const QString& text, std::optional<RecordingKind> kind);

/// The open questions without audience questions, deduplicated.
QStringList openQuestions(const QStringList& questions, std::optional<RecordingKind> kind);

/// The risks that are no questions, deduplicated.
QStringList validRisks(const QStringList& risks);

/// The key ideas that do not look cut off, deduplicated.
QStringList completeKeyIdeas(const QStringList& keyIdeas);

/// The things to apply that are complete and no poll of the audience, deduplicated.
QStringList actionableTakeaways(const QStringList& toApply, std::optional<RecordingKind> kind);

/// Every insight list through its filter: questions, risks, people mentioned.
InsightsDTO groundedInsights(const InsightsDTO& insights, std::optional<RecordingKind> kind);

/// Every takeaway list through its filter: key ideas, things to apply, resources.
TakeawaysDTO groundedTakeaways(const TakeawaysDTO& takeaways, std::optional<RecordingKind> kind);

// Minutes notes, marked moments and title

/// What the minutes notes are compared with, in order: each topic's title and points, the
/// summary's tl;dr and bullets, the takeaways' key ideas and things to apply, and each grounded
/// timeline entry's label and detail (empty without one).
QStringList minutesNotesSources(const MinutesDTO& minutes, const SummaryDTO& summary, const TakeawaysDTO& takeaways,
                                const std::vector<ValidTimelineEntry>& timeline);

/// True when the notes add nothing: no content word, more than two clock times, a fragment, or
/// at least 80 % of their content words found in the sources.
bool isRestatement(const QString& notes, const QStringList& sources);

/// The notes without sentences that mostly (60 % or more) repeat the sources; none when nothing
/// is left or the notes are a restatement.
std::optional<QString> groundedNotes(const QString& notes, const QStringList& sources);

/// The explanations with offsets and a title, said and why part, shortened (said: 2 sentences,
/// why: 1, each at most 320 characters), in the same order.
std::vector<MarkedMomentExplanationDTO> validMarkedMoments(const std::vector<MarkedMomentExplanationDTO>& moments);

/// The title on one line without quotation and markdown marks, at most 6 words, trimmed of
/// trailing punctuation; none when nothing is left.
std::optional<QString> cleanedTitle(const std::optional<QString>& title);

} // namespace TranscriptGrounding

} // namespace tessaro
