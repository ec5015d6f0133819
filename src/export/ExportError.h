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

} // namespace tessaro
