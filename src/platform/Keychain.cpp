#include "platform/Keychain.h"

#include <QCoreApplication>

namespace tessaro {

QString KeychainError::errorDescription() const
{
    switch (code) {
    case Code::notFound:
        return QCoreApplication::translate("Keychain", "The keychain holds no such secret.");
    case Code::accessDenied:
        return QCoreApplication::translate("Keychain", "Access to the keychain was denied.");
    case Code::unavailable:
        return QCoreApplication::translate("Keychain", "No keychain is available. Make sure a Secret Service "
                                                       "(such as GNOME Keyring or KWallet) is running.");
    case Code::failed:
        break;
    }
    return QCoreApplication::translate("Keychain", "The keychain could not complete the request.");
}

} // namespace tessaro
