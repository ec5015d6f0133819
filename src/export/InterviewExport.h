#pragma once

#include "export/ExportError.h"

#include <QLocale>
#include <QString>

#include <expected>

namespace tessaro {

class Meeting;

/// An interview as a document of its questions and answers, preceded by the stored interview
/// summary and highlighted quotes when there are any: a Markdown file or a paginated PDF, both
/// under the same base name. Nothing is generated here; the documents show what is stored and
/// computed at the moment of the call. GUI thread: both read the store's records.
namespace InterviewExport {

/// The title, " — " and "Interview", with each of / \ ? % * | " < > : turned into a hyphen.
QString baseName(const Meeting& meeting);

/// The date and, once the meeting has ended, its length as a clock, joined by " · ".
QString metaText(const Meeting& meeting, const QLocale& locale = QLocale());

/// The Markdown text: title, meta line, summary, quotes, then the numbered questions with their
/// answers; no line break at the end.
QString markdown(const Meeting& meeting, const QLocale& locale = QLocale());

/// Writes the Markdown, in UTF-8 and atomically, as "<base name>.md" into `directory` and
/// returns the file's path.
std::expected<QString, ExportFileError> writeMarkdown(const Meeting& meeting, const QString& directory);

/// Writes the PDF, on US Letter or A4 pages, as "<base name>.pdf" into `outputDirectory` (made
/// when missing) and returns the file's path. `nothingToExport` when the meeting has no exchange.
std::expected<QString, ExportError> writePDF(const Meeting& meeting, bool letterSize, const QString& outputDirectory);

} // namespace InterviewExport

} // namespace tessaro
