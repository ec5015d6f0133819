#include "speakers/VoiceProfileCloudMirror.h"

namespace tessaro {

std::unique_ptr<VoiceProfileCloudMirror> VoiceProfileCloudMirror::makeIfAvailable()
{
    return nullptr;
}

} // namespace tessaro
