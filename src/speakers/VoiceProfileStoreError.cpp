#include "speakers/VoiceProfileStoreError.h"

#include <QCoreApplication>

namespace tessaro {

QString VoiceProfileStoreError::description() const
{
    switch (code) {
    case Code::invalidEmbedding:
        return QCoreApplication::translate("VoiceProfileStoreError", "The voice sample could not be used.");
    case Code::emptyName:
        return QCoreApplication::translate("VoiceProfileStoreError", "The name is empty.");
    case Code::readFailed:
        return QCoreApplication::translate("VoiceProfileStoreError", "The saved voices could not be read.");
    case Code::decodeFailed:
        return QCoreApplication::translate("VoiceProfileStoreError", "The saved voices are damaged.");
    case Code::writeFailed:
        return QCoreApplication::translate("VoiceProfileStoreError", "The voices could not be saved.");
    case Code::cloudFailed:
        return QCoreApplication::translate("VoiceProfileStoreError", "Cloud sync of voices failed.");
    }
    return {};
}

} // namespace tessaro
