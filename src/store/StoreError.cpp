#include "store/StoreError.h"

#include <QCoreApplication>

namespace tessaro {

QString StoreError::message() const
{
    switch (code) {
    case Code::openFailed:
        return QCoreApplication::translate("StoreError", "The meeting library couldn't be opened.");
    case Code::newerSchema:
        return QCoreApplication::translate(
            "StoreError", "The meeting library was saved by a newer version of Velmora. Update Velmora to open it.");
    case Code::readOnly:
        return QCoreApplication::translate("StoreError", "The meeting library is open for reading only.");
    case Code::fetchFailed:
        return QCoreApplication::translate("StoreError", "The meetings couldn't be read.");
    case Code::saveFailed:
        return QCoreApplication::translate("StoreError", "The changes couldn't be saved.");
    case Code::fileStoreFailed:
        return QCoreApplication::translate("StoreError", "The meeting's files couldn't be changed.");
    case Code::wrongThread:
        return QCoreApplication::translate("StoreError", "The meeting library was used from the wrong thread.");
    case Code::conflict:
        return QCoreApplication::translate(
            "StoreError", "The meeting was changed elsewhere in the meantime. Open it again and repeat the change.");
    case Code::invalidValue:
        return QCoreApplication::translate("StoreError", "A value couldn't be saved because it isn't a valid number.");
    case Code::damaged:
        return QCoreApplication::translate("StoreError", "The meeting library is damaged and can't be read.");
    case Code::notWritable:
        return QCoreApplication::translate("StoreError", "The folder of the meeting library can't be written to.");
    }
    return {};
}

QString StoreError::description() const
{
    if (detail.isEmpty())
        return message();
    return message() + QLatin1String(" (") + detail + QLatin1Char(')');
}

} // namespace tessaro
