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

} // namespace tessaro
