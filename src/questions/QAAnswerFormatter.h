#pragma once

#include "platform/IcuRegex.h"
#include "questions/QAAnswerPart.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessaro {

/// The answer formatting of the question services: clean-up of the model's text and the reading of
/// its citations. Every operation is a pure function and may run on any thread.
namespace QAAnswerFormatter {

/// The model's answer without the labels of the prompt lines it echoed (moment kinds, "Transcript:",
/// bars, " — responsible: ", " — due: ") and without empty bracket pairs, with tidied spacing.
/// `language` is the answer's language code ("en-US" counts as English, "ja-JP" as Japanese; none
/// as neither). An answer in which nothing is found comes back exactly as it was.
QString cleanAnswer(const QString& answer, const std::optional<QString>& language);

/// A piece of a single-meeting answer: text, or a bracket that cites times of the meeting.
struct CitationGroup {
    enum class Kind { text, citation };

    Kind kind = Kind::text;
    QString text;                ///< the text, or the whole bracket (brackets included)
    std::vector<double> seconds; ///< the cited seconds in the order written (citation only)

    static CitationGroup plain(const QString& text) { return {Kind::text, text, {}}; }
    static CitationGroup citation(const QString& raw, std::vector<double> seconds)
    {
        return {Kind::citation, raw, std::move(seconds)};
    }

    bool operator==(const CitationGroup&) const = default;
};

/// A piece of an answer across meetings: text, or a bracket citing a meeting label and times.
struct CrossCitationGroup {
    enum class Kind { text, citation };

    Kind kind = Kind::text;
    QString text;                 ///< the text, or the whole bracket (brackets included)
    std::optional<QString> label; ///< the meeting label of the citation, when it has one
    std::vector<double> seconds;  ///< the cited seconds in the order written (citation only)

    static CrossCitationGroup plain(const QString& text) { return {Kind::text, text, std::nullopt, {}}; }
    static CrossCitationGroup citation(const QString& raw, std::optional<QString> label, std::vector<double> seconds)
    {
        return {Kind::citation, raw, std::move(label), std::move(seconds)};
    }

    bool operator==(const CrossCitationGroup&) const = default;
};

/// True when the text holds nothing but separators (space , ; - – — /) and the joining words
/// "y", "and", "to", "a", "e" in any case; an empty text is one too.
bool isSeparatorOnly(QStringView text);

/// The inside of a bracket read as a pure list of times ("12:30, 14:05", "1:02:03 y 1:04:00"):
/// time parts with the separators between them as text parts. None when anything other than
/// separators surrounds the times, a time cannot be read, or one lies more than a second past
/// `duration` (which rejects the whole bracket).
std::optional<std::vector<QAAnswerPart>> timeParts(QStringView inside, std::optional<double> duration);

/// The meeting label and times of a meeting citation's inside.
struct LabelAndTimes {
    std::optional<QString> label;               ///< none when the citation names no meeting
    std::optional<std::vector<double>> seconds; ///< none when the inside is no meeting citation
    bool operator==(const LabelAndTimes&) const = default;
};

/// The label (before the last "·", else before the first time) and the times of a bracket's inside.
LabelAndTimes labelAndTimes(QStringView inside);

/// The answer split into text and meeting citations; it starts and ends with a text group (maybe
/// empty) and holds one text group between consecutive citations.
std::vector<CrossCitationGroup> crossAnswerSegments(const QString& answer);

/// A meeting citation in its canonical form: "[label · 12:30, 1:02:05]", each time cut down to
/// whole seconds.
QString meetingCitation(const QString& label, const std::vector<double>& seconds);

/// One fixed regular expression of the answer formatting, for the test that compiles them all.
struct PatternSource {
    QString name;
    QString pattern;
    IcuRegex::Case matching = IcuRegex::Case::sensitive;
};

/// Every fixed regular expression of the answer formatting.
std::vector<PatternSource> patternSources();

} // namespace QAAnswerFormatter
} // namespace tessaro
