#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tessaro {

/// The small line-oriented Markdown reader of model-written minutes and summaries: headings,
/// bullets ("- ", "* ", "• "), paragraphs and the gaps between them, a leading "[mm:ss]" or
/// "[h:mm:ss]" stamp lifted off bullets and paragraphs, and inline Markdown (strong, emphasis,
/// code, strike-through, links) inside each line. Nothing else of Markdown is read: numbered
/// lists, quotes, code blocks and nesting stay text. Pure functions, callable from any thread.
namespace MinutesMarkdown {

/// The inline styles of a run, combined as bits.
enum InlineStyle : int {
    strong = 0x1,
    emphasis = 0x2,
    code = 0x4,
    strikethrough = 0x8,
};

/// A stretch of text with one set of styles and, for a link, its target.
struct InlineRun {
    QString text;
    int styles = 0; ///< `InlineStyle` bits
    QString link;   ///< empty when the run is no link
    friend bool operator==(const InlineRun&, const InlineRun&) = default;
};

/// Text with inline styles: its runs in order, neighbours with equal styles and link merged.
using InlineText = QList<InlineRun>;

/// One laid-out block.
struct Block {
    enum class Kind { heading, bullet, paragraph, spacer };
    Kind kind = Kind::spacer;
    int level = 0;               ///< 1 to 6 for a heading; 0 otherwise
    InlineText text;             ///< empty for a spacer
    std::optional<double> time;  ///< the lifted stamp of a bullet or paragraph, seconds
    friend bool operator==(const Block&, const Block&) = default;
};

/// The blocks of a whole text; blank lines between blocks give one spacer, never a first or last one.
QList<Block> parse(const QString& text);

/// The heading level of a trimmed line: 1 to 6 "#" followed by a space; none otherwise.
std::optional<int> headingLevel(const QString& line);

/// A leading "[stamp]" of a line: its seconds and the rest without blanks at its ends; without a
/// valid stamp, none and the line unchanged.
std::pair<std::optional<double>, QString> leadingTimestamp(const QString& line);

/// The seconds of the text between a stamp's brackets: two or three numeric pieces between
/// colons (empty pieces skipped), folded as minutes and seconds or hours, minutes and seconds;
/// none otherwise. A piece with numerals other than the ASCII digits counts as 0.
std::optional<double> timestampSeconds(const QString& text);

/// The text read as inline Markdown only, keeping every white space and line break as written;
/// block syntax stays literal text. Never fails.
InlineText inlineText(const QString& text);

/// The characters of inline text, without its styles.
QString plainText(const InlineText& text);

/// Inline text as rich text for a text item: every white space kept, styles as tags, links as
/// anchors (drawn in `linkColor` when it is valid); the characters of the text escaped.
QString richText(const InlineText& text, const QColor& linkColor = QColor());

/// The label of a time chip: "mm:ss" below an hour, "h:mm:ss" from an hour on; negative and
/// not-a-number times show as "00:00", and times are cut to whole seconds.
QString timestampLabel(double seconds);

} // namespace MinutesMarkdown
} // namespace tessaro
