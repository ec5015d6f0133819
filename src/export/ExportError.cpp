#include "export/ExportError.h"

#include <QCoreApplication>

namespace tessaro {

QString message(const ExportFileError& error)
{
    const QString text = error.code == ExportFileError::Code::folderNotCreated
        ? QCoreApplication::translate("ExportError", "The export folder could not be created.")
        : QCoreApplication::translate("ExportError", "The export could not be saved.");
    if (error.detail.isEmpty())
        return text;
    //: %1 is the sentence above, %2 the system's reason, e.g. "No space left on device"
    return QCoreApplication::translate("ExportError", "%1 (%2)").arg(text, error.detail);
}

QString message(const ExportError& error)
{
    if (error.code == ExportError::Code::nothingToExport)
        return QCoreApplication::translate("ExportError", "There is no content to export yet.");
    //: %1 is the reason the document could not be drawn or written
    return QCoreApplication::translate("ExportError", "Could not generate the PDF: %1").arg(error.detail);
}

} // namespace tessaro
