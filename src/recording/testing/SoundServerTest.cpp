#include "recording/testing/SoundServerTest.h"

#include "platform/testing/TestPrerequisites.h"

namespace tessaro::testing {

namespace {

void missingSoundServer(const QString& reason)
{
    TESSARO_MISSING_PREREQUISITE("The sound server cannot run here: " << reason.toStdString());
}

} // namespace

std::unique_ptr<PulseTestServer> startSoundServerForTest(PulseTestServer::Inputs inputs)
{
    auto server = PulseTestServer::start(inputs);
    if (!server) {
        missingSoundServer(server.error());
        return nullptr;
    }
    return std::move(*server);
}

} // namespace tessaro::testing
