#pragma once

#include "designsystem/pdf/PDFTextStyle.h"
#include "export/ExportError.h"
#include "export/MeetingExportSnapshot.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <expected>

namespace tessaro {

struct MeetingTranslation;

namespace MeetingExport {

/// The paper of a meeting PDF; the meeting screen takes it from the "pdfPageSize" setting
/// ("letter" for Letter, anything else A4).
enum class PaperSize { letter, a4 };

/// The participants the front matter lists: the minutes' when they name any, else the calendar
/// event's attendees, else none.
QStringList participants(const MeetingExportSnapshot& meeting);

/// The PDF's file name: the stored title, " — " and the start's abbreviated date in `locale`,
/// then " (es)" with the translation's language, reserved characters as "-", and ".pdf".
QString pdfFileName(const MeetingExportSnapshot& meeting, const MeetingTranslation* translation,
                    const QLocale& locale = QLocale());

/// A list item's text: a bullet and a tab in the accent colour, then the text in `style`, with
/// the bracketed times it starts with ("[12:05] ") in the time-stamp style; wrapped lines align
/// under the text.
PDFText bulletText(const QString& text, PDFTextStyle style);

/// Writes the meeting as a designed PDF into `outputDirectory` (made when missing) and returns the
/// file's path: the front matter, the deliverables and, when `includeTranscript` and the meeting has
/// segments, the transcript as an appendix. With a translation its texts replace the stored ones
/// and labels are in its language; otherwise labels are in the meeting's minutes language.
/// `nothingToExport` without summary, minutes and segments (nothing is written); `renderFailed`
/// when the file cannot be written (no partial file is left). Any thread with a GUI application;
/// `translation` must outlive the call.
std::expected<QString, ExportError> writeMeetingPDF(const MeetingExportSnapshot& meeting,
                                                     const QString& outputDirectory, PaperSize paper,
                                                     bool includeTranscript, const MeetingTranslation* translation);

} // namespace MeetingExport
} // namespace tessaro
