#pragma once

#include "recording/testing/PulseTestServer.h"

#include <gtest/gtest.h>

#include <memory>

namespace tessaro::testing {

/// Starts a private sound server for the running test. Where none can run here the test is
/// skipped, or failed when the machine must have one (TESSARO_REQUIRE_TEST_TOOLS or CI), and
/// the result is null: the caller returns at once.
std::unique_ptr<PulseTestServer> startSoundServerForTest(PulseTestServer::Inputs inputs);

/// A test beside a private sound server: `startSoundServer` at the start of SetUp or of the
/// test's body, which returns at once when it answers false. `Base` is `::testing::Test` or a
/// `::testing::TestWithParam`.
template <typename Base = ::testing::Test>
class SoundServerFixture : public Base {
protected:
    /// Starts the server with `inputs`; false when the test was skipped or failed for want of one.
    bool startSoundServer(PulseTestServer::Inputs inputs)
    {
        m_soundServer = startSoundServerForTest(inputs);
        return m_soundServer != nullptr;
    }

    /// The running server; only after `startSoundServer` answered true.
    PulseTestServer& soundServer() const { return *m_soundServer; }

private:
    std::unique_ptr<PulseTestServer> m_soundServer;
};

using SoundServerTest = SoundServerFixture<>;

} // namespace tessaro::testing
