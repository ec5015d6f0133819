#pragma once

#include <QString>

namespace tessaro {

/// Why the files of an export could not be written.
struct ExportFileError {
    enum class Code {
        folderNotCreated, ///< the export's folder could not be made
        fileNotWritten,   ///< a file could not be written in full
    };
    Code code = Code::fileNotWritten;
    QString detail; ///< the system's reason, for the log; no path in it

    bool operator==(const ExportFileError&) const = default;
};

/// "The export could not be saved." followed by the system's reason when there is one.
QString message(const ExportFileError& error);

/// Why a PDF export produced no document.
struct ExportError {
    enum class Code {
        renderFailed,    ///< drawing or writing the document failed; `detail` says why
        nothingToExport, ///< the meeting has nothing to put in the document yet
    };
    Code code = Code::renderFailed;
    QString detail;

    static ExportError renderFailed(const QString& detail) { return {Code::renderFailed, detail}; }
    static ExportError nothingToExport() { return {Code::nothingToExport, {}}; }

    bool operator==(const ExportError&) const = default;
};

/// "Could not generate the PDF: " followed by the detail, or "There is no content to export yet."
QString message(const ExportError& error);

} // namespace tessaro
