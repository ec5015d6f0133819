#pragma once

#include "store/MeetingEnums.h"
#include "store/TranscriptSegment.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The text operations behind the checks of what the language model writes: the comparison key
// that ignores case, accents and punctuation, content words with a tolerant overlap, sentence
// limiting, item clean-up, the cut-off and language tests, the timestamped transcript every
// prompt shows, and the reading of times the model copied from it. Pure functions, any thread;
// counts of characters are grapheme clusters.

namespace tessaro::TranscriptText {

/// Each Unicode scalar of the text that is a letter, mark or number as itself, every other as " ".
QStringList alphanumericsOrSpaces(const QString& text);

/// The comparison key: case and accents folded, every non-alphanumeric scalar a space, words
/// joined by single spaces; empty when the text has no letter or digit.
QString matchKey(const QString& text);

/// The non-empty lines of the text joined with one space (not trimmed).
QString collapsingLines(const QString& text);

/// The transcript as the prompts show it: one "[mm:ss] [label] text" line per segment ("h:mm:ss"
/// from one hour). With a limit the text of every segment is cut to an equal share when the whole
/// is longer; the prefixes always stay, so the result can still exceed the limit.
QString promptTranscript(const std::vector<TranscriptSegmentDTO>& segments,
                         std::optional<qsizetype> maxCharacters = std::nullopt);

/// "You", "Others" or "Speaker", translated: the word for a side without a numbered speaker.
QString speakerWord(Speaker speaker);

/// The first `maxSentences` sentences of the text on one line, cut at a word to at most
/// `maxCharacters` characters with a trailing "…" when longer.
QString firstSentences(const QString& text, int maxSentences, int maxCharacters);

/// A list item without line breaks, leading bracketed tags ("[12:30] [Ana]"), quotation marks,
/// markdown marks and dashes around it; possibly empty.
QString cleanedItemText(const QString& text);

/// True for text that ends with an ellipsis or starts mid-sentence with an all-lowercase word
/// (and for text with no word at all).
bool looksTruncated(const QString& text);

/// False only when the text is at least 0.8 surely in a minutes language other than that of
/// `languageIdentifier`; true without an identifier or for one without a language code.
bool isInLanguage(const QString& text, const std::optional<QString>& languageIdentifier);

/// The folded search tokens of the text that hold a letter and are no stop words.
QSet<QString> contentWords(const QString& text);

/// True when `words` holds `word`, or a word of more than 3 characters that extends it (or that
/// it extends) by at most 2 characters at the end: plurals and short inflections match.
bool fuzzyContains(const QString& word, const QSet<QString>& words);

/// The members of `a` that `b` fuzzily contains.
QSet<QString> fuzzyIntersection(const QSet<QString>& a, const QSet<QString>& b);

// Times written by the model

/// The seconds of a clock time "m:ss" or "h:mm:ss" (minutes unbounded in the two-part form),
/// optionally in brackets or parentheses and spaces; none for anything else.
std::optional<double> parseClockTime(const QString& text);

/// A time at the start of a line of model output and what follows it.
struct LeadingTime {
    double seconds = 0;
    QString rest; ///< the line after the time, its brackets and one optional separator
    bool operator==(const LeadingTime&) const = default;
};

/// The leading time of a line ("[12:30] - text"), or none when the line does not start with one.
std::optional<LeadingTime> splitLeadingTime(const QString& line);

/// How many chapters a recording of this length is split into.
struct ChapterCountRange {
    int minimum = 0;
    int maximum = 0;
    bool operator==(const ChapterCountRange&) const = default;
};

/// 6 to 12 chapters from 10 minutes on or for an unknown length; shorter recordings 2 to a
/// ninetieth of their length in seconds, held between 2 and 6.
ChapterCountRange chapterCountRange(std::optional<double> duration);

/// A stretch of the recording in seconds, start not after end.
struct TimeSpan {
    double start = 0;
    double end = 0;
    bool operator==(const TimeSpan&) const = default;
};

/// The stretches between consecutive chapter starts (the last one up to the end) longer than a
/// quarter of the recording, longest first; none for recordings under 10 minutes.
std::vector<TimeSpan> uncoveredSpans(const std::vector<double>& chapterStarts, double duration);

/// The span cut into equal pieces of about 15 % of the recording each (at least 2).
std::vector<TimeSpan> splitSpan(double start, double end, double duration);

} // namespace tessaro::TranscriptText
