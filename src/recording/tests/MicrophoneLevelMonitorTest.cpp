#include "recording/MicrophoneLevelMonitor.h"

#include "doubles/ScriptedMicrophoneLevelSource.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using Conditions = MicrophoneLevelMonitor::Conditions;
using Status = MicrophoneLevelMonitor::Status;

constexpr Conditions meterShown{.isScreenVisible = true, .isRecording = false, .hasPermission = true, .isAppActive = true};

class MicrophoneLevelMonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_monitor = std::make_unique<MicrophoneLevelMonitor>(
            [log = m_log] { return std::make_unique<testing::ScriptedMicrophoneLevelSource>(log); });
    }

    std::shared_ptr<testing::LevelSourceLog> m_log = std::make_shared<testing::LevelSourceLog>();
    std::unique_ptr<MicrophoneLevelMonitor> m_monitor;
};

struct StatusCase {
    std::string name;
    QList<float> levels;
    Status status;
};

class MicrophoneLevelMonitor_Status : public MicrophoneLevelMonitorTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(MicrophoneLevelMonitor_Status, JudgesTheLastEightLevels)
{
    // Given a running meter that received the levels
    m_monitor->update(meterShown, {});
    for (const float level : GetParam().levels)
        m_monitor->append(level);

    // Then the verdict follows the loudest of the last eight
    EXPECT_EQ(m_monitor->status(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MicrophoneLevelMonitor_Status,
    ::testing::Values(StatusCase{"no_levels", {}, Status::tooQuiet},
                      StatusCase{"quiet", {0.1f, 0.29f}, Status::tooQuiet},
                      StatusCase{"lower_bound_is_optimal", {0.3f}, Status::optimal},
                      StatusCase{"just_below_loud", {0.5f, 0.939f}, Status::optimal},
                      StatusCase{"loud", {0.2f, 0.94f}, Status::tooLoud},
                      StatusCase{"loud_level_older_than_eight_is_forgotten", {0.99f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, Status::optimal}),
    [](const auto& info) { return info.param.name; });

TEST_F(MicrophoneLevelMonitorTest, MicrophoneLevelMonitor_Append_ClampsAndKeepsTwentyEight)
{
    // Given a running meter
    m_monitor->update(meterShown, {});

    // When thirty levels arrive, the first out of range
    m_monitor->append(-0.5f);
    m_monitor->append(1.5f);
    for (int i = 0; i < 28; ++i)
        m_monitor->append(0.5f);

    // Then only the newest 28 remain, each within 0 ... 1
    ASSERT_EQ(m_monitor->levels().size(), MicrophoneLevelMonitor::historyLength);
    EXPECT_EQ(m_monitor->levels().first(), 0.5f);

    m_monitor->stop();
    m_monitor->update(meterShown, {});
    m_monitor->append(-0.5f);
    m_monitor->append(1.5f);
    EXPECT_EQ(m_monitor->levels(), (QList<float>{0.0f, 1.0f}));
}

TEST_F(MicrophoneLevelMonitorTest, MicrophoneLevelMonitor_Update_RunsOnlyWhileAllConditionsHold)
{
    const QList<std::pair<std::string, Conditions>> blocking{
        {"hidden", {.isScreenVisible = false, .isRecording = false, .hasPermission = true, .isAppActive = true}},
        {"recording", {.isScreenVisible = true, .isRecording = true, .hasPermission = true, .isAppActive = true}},
        {"no_permission", {.isScreenVisible = true, .isRecording = false, .hasPermission = false, .isAppActive = true}},
        {"inactive", {.isScreenVisible = true, .isRecording = false, .hasPermission = true, .isAppActive = false}},
    };
    for (const auto& [name, conditions] : blocking) {
        SCOPED_TRACE(name);
        // Given a running meter with history
        m_monitor->update(meterShown, u"usb-mic"_s);
        m_monitor->append(0.5f);

        // When one condition stops holding
        m_monitor->update(conditions, u"usb-mic"_s);

        // Then the source is closed and the history cleared
        EXPECT_FALSE(m_monitor->isRunning());
        EXPECT_TRUE(m_monitor->runningDeviceUID().isEmpty());
        EXPECT_TRUE(m_monitor->levels().isEmpty());
    }
    EXPECT_EQ(m_log->starts.size(), blocking.size());
    EXPECT_EQ(m_log->stops, blocking.size());
}

TEST_F(MicrophoneLevelMonitorTest, MicrophoneLevelMonitor_Update_ReopensOnlyForAnotherDevice)
{
    // Given a meter running on a device with history
    m_monitor->update(meterShown, u"usb-mic"_s);
    m_monitor->append(0.5f);
    QSignalSpy deviceChanged(m_monitor.get(), &MicrophoneLevelMonitor::runningDeviceUIDChanged);

    // When the same device is asked again, nothing restarts
    m_monitor->update(meterShown, u"usb-mic"_s);
    EXPECT_EQ(m_log->starts, QStringList{u"usb-mic"_s});
    EXPECT_EQ(m_monitor->levels().size(), 1);

    // When another device is chosen
    m_monitor->update(meterShown, u"headset"_s);

    // Then the old source is closed, the new one opened and the history starts afresh
    EXPECT_EQ(m_log->starts, (QStringList{u"usb-mic"_s, u"headset"_s}));
    EXPECT_EQ(m_log->stops, 1);
    EXPECT_EQ(m_monitor->runningDeviceUID(), u"headset"_s);
    EXPECT_TRUE(m_monitor->levels().isEmpty());
    EXPECT_EQ(deviceChanged.count(), 2);
}

TEST_F(MicrophoneLevelMonitorTest, MicrophoneLevelMonitor_Update_FailedStartStaysStopped)
{
    // Given a source that cannot open
    m_log->failStarts = true;

    // When the meter should run
    m_monitor->update(meterShown, {});

    // Then it stays stopped and silent, and the source was closed
    EXPECT_FALSE(m_monitor->isRunning());
    EXPECT_EQ(m_log->stops, 1);
    m_monitor->append(0.5f);
    EXPECT_TRUE(m_monitor->levels().isEmpty());
}

TEST_F(MicrophoneLevelMonitorTest, MicrophoneLevelMonitor_Source_LevelsArriveOnTheMonitorThread)
{
    // Given a running meter
    m_monitor->update(meterShown, {});
    ASSERT_TRUE(m_log->handler);

    // When the source reports a level
    m_log->handler(0.42f);

    // Then it is appended once the event loop delivers it
    EXPECT_TRUE(m_monitor->levels().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_monitor->levels(), QList<float>{0.42f});
}

} // namespace
} // namespace tessaro
