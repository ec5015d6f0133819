#pragma once

#include "export/ExportError.h"
#include "export/MinutesDocument.h"

#include <QByteArray>
#include <QDir>
#include <QLocale>
#include <QString>

#include <expected>
#include <optional>
#include <utility>
#include <vector>

namespace tessaro::MinutesExport {

/// A length in whole seconds in hours and minutes, abbreviated, zero units left out, seconds
/// rounded to the nearest minute: "1 hr, 5 min", "1 min" for 45 seconds.
QString durationText(qint64 seconds);

/// An action as one line: its text, " — " and the assignee when there is one, then
/// " (due Jan 5, 2026)" when it has a due date (the date in local time, in `locale`).
QString actionLine(const MinutesDocument::Action& action, const MinutesExportLabels& labels, const QLocale& locale);

/// The meeting's start as the writers print it, e.g. "March 4, 2026 at 9:00 AM" (local time).
QString documentDateText(const QDateTime& date, const QLocale& locale);

/// The document as Markdown, in the same order and with the same sections as the Word body.
QString markdown(const MinutesDocument& document, const MinutesExportLabels& labels, const QLocale& locale);

/// Every line that starts with "#" gains "##": headings two levels deeper.
QString demoteHeadings(const QString& text);

/// Text for XML content and attributes: & < > " escaped, tab and line breaks as spaces, other
/// control characters and the non-characters U+FFFE and U+FFFF dropped.
QString xmlEscaped(const QString& text);

/// One run of a paragraph: its text and whether it is bold.
using Run = std::pair<QString, bool>;

/// One `w:p` paragraph with the runs, styled when `style` is given (one of our fixed style ids).
QString paragraphXML(const std::vector<Run>& runs, const std::optional<QString>& style = std::nullopt);

/// One line of minutes Markdown as a paragraph: "#…" headings as "Heading2", "- " and "* " items
/// as "ListBullet", "**" removed; none for a blank line.
std::optional<QString> markdownLineParagraph(const QString& line);
/// The paragraphs of every non-blank line of the text.
QStringList markdownParagraphs(const QString& text);

/// The text of the package's "word/document.xml".
QString documentXML(const MinutesDocument& document, const MinutesExportLabels& labels, const QLocale& locale);
/// The text of the package's "docProps/core.xml", with the document's title.
QString corePropertiesXML(const QString& title);

/// The Word file: an Office Open XML package in a stored ZIP archive.
QByteArray docxPackage(const MinutesDocument& document, const MinutesExportLabels& labels, const QLocale& locale);

/// `stem` + `extension` cut, on a character boundary, to the 255 bytes of UTF-8 a file name may
/// take; the extension is always kept whole.
QString exportFileName(const QString& stem, const QString& extension);

/// The two files of one export.
struct ExportedFiles {
    QString markdownPath;
    QString wordPath;
};

/// Writes the Markdown file and the Word file of the document, in the interface language, into
/// a new folder "vm-export-<UUID>" that only the user may open, inside `temporaryFolder`. The
/// files are left for the caller; a failure leaves behind what was already written.
std::expected<ExportedFiles, ExportFileError> writeDOCX(const MinutesDocument& document,
                                                        const QString& temporaryFolder = QDir::tempPath());

} // namespace tessaro::MinutesExport
