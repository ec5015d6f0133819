#include "recording/internal/PulseAudioInputDevices.h"

#include "recording/testing/PulseTestServer.h"
#include "recording/testing/SoundServerTest.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using testing::PulseTestServer;
using PulseAudioInputDevices_List = testing::SoundServerTest;
using PulseAudioInputDevices_Server = testing::SoundServerTest;

TEST_F(PulseAudioInputDevices_List, ListsInputsAndFollowsChanges)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;

    // Given the device list of a server with one input and two outputs
    auto devices = PulseAudioInputDevices::create();
    ASSERT_TRUE(devices != nullptr);
    QSignalSpy changed(devices.get(), &AudioInputDevices::devicesChanged);

    // Then only the input is listed (no monitors), and it is the default
    ASSERT_EQ(devices->inputDevices().size(), 1);
    EXPECT_EQ(devices->inputDevices().first().uid, u"testmic"_s);
    EXPECT_FALSE(devices->inputDevices().first().name.isEmpty());
    EXPECT_EQ(devices->defaultDeviceUID(), u"testmic"_s);

    // When a second input appears
    ASSERT_TRUE(soundServer().pactl({u"load-module"_s, u"module-remap-source"_s, u"source_name=headset"_s,
                                  u"master=micsink.monitor"_s, u"channels=1"_s, u"channel_map=mono"_s}));

    // Then the list follows
    ASSERT_TRUE(testing::waitUntil([&] { return devices->inputDevices().size() == 2; }));
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(devices->inputDevices().last().uid, u"headset"_s);
}

TEST_F(PulseAudioInputDevices_List, NoInputsIsAnEmptyList)
{
    if (!startSoundServer(PulseTestServer::Inputs::none))
        return;

    // Given / When a server whose only source is an output's monitor
    auto devices = PulseAudioInputDevices::create();

    // Then there is no input and no default input
    ASSERT_TRUE(devices != nullptr);
    EXPECT_TRUE(devices->inputDevices().isEmpty());
    EXPECT_TRUE(devices->defaultDeviceUID().isEmpty());
}

TEST_F(PulseAudioInputDevices_Server, AServerThatGoesAwayIsUnreachableUntilItComesBack)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;

    // Given the device list of a reachable server, trying again every 100 ms once lost
    auto devices = PulseAudioInputDevices::create(nullptr, std::chrono::milliseconds(100));
    ASSERT_TRUE(devices != nullptr);
    ASSERT_TRUE(devices->serverReachable());

    // When the server dies
    soundServer().kill();

    // Then the server is unreachable and no input is listed
    ASSERT_TRUE(testing::waitUntil([&] { return !devices->serverReachable(); }));
    EXPECT_TRUE(devices->inputDevices().isEmpty());
    EXPECT_TRUE(devices->defaultDeviceUID().isEmpty());

    // When it starts again
    ASSERT_TRUE(soundServer().restart());

    // Then it is reachable again with its input
    ASSERT_TRUE(testing::waitUntil([&] { return devices->serverReachable(); }));
    ASSERT_TRUE(testing::waitUntil([&] { return devices->inputDevices().size() == 1; }));
    EXPECT_EQ(devices->defaultDeviceUID(), u"testmic"_s);
}

TEST_F(PulseAudioInputDevices_Server, AServerThatIsNotThereYetIsFollowedOnceItStarts)
{
    if (!startSoundServer(PulseTestServer::Inputs::microphone))
        return;
    soundServer().kill();

    // Given the device list made while no server runs
    const auto devices = PulseAudioInputDevices::create(nullptr, std::chrono::milliseconds(100));
    ASSERT_TRUE(devices);
    EXPECT_FALSE(devices->serverReachable());
    EXPECT_TRUE(devices->inputDevices().isEmpty());

    // When the server starts
    ASSERT_TRUE(soundServer().restart());

    // Then its input is listed
    ASSERT_TRUE(testing::waitUntil([&] { return devices->serverReachable() && devices->inputDevices().size() == 1; }));
    EXPECT_EQ(devices->defaultDeviceUID(), u"testmic"_s);
}

} // namespace
} // namespace tessaro
