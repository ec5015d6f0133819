#include "recording/internal/PulseMicrophoneLevelSource.h"

#include "recording/testing/PulseTestServer.h"
#include "recording/testing/SoundServerTest.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using testing::PulseTestServer;
using PulseMicrophoneLevelSource_Start = testing::SoundServerTest;

TEST_F(PulseMicrophoneLevelSource_Start, DeliversLevelsOfTheInput)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;
    const QString speech = PulseTestServer::speechWav();
    ASSERT_FALSE(speech.isEmpty()) << "espeak-ng and sox make the test speech";

    // Given a meter source on the default input while speech plays into it
    PulseMicrophoneLevelSource source;
    std::atomic<float> loudest{0.0f};
    std::atomic<int> count{0};
    source.setLevelHandler([&](float level) {
        loudest.store(std::max(loudest.load(), level));
        ++count;
    });
    ASSERT_TRUE(source.start({}).has_value());
    auto player = soundServer().play(speech, u"micsink"_s);

    // Then levels of the speech arrive, each within 0 ... 1
    EXPECT_TRUE(testing::waitUntil([&] { return loudest.load() > 0.3f; }));
    EXPECT_LE(loudest.load(), 1.0f);
    source.stop();
    const int afterStop = count.load();
    player->waitForFinished(30000);
    EXPECT_EQ(count.load(), afterStop);
}

TEST_F(PulseMicrophoneLevelSource_Start, NoInputDevice)
{
    if (!startSoundServer(PulseTestServer::Inputs::none))
        return;

    // Given / When a meter source on a server without inputs
    PulseMicrophoneLevelSource source;
    const auto started = source.start({});

    // Then it fails with "no input device"
    ASSERT_FALSE(started.has_value());
    EXPECT_EQ(started.error(), CaptureError::stream(u"no input device"_s));
}

} // namespace
} // namespace tessaro
