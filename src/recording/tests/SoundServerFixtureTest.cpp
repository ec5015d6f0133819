// The sound-server fixture on a machine without pulseaudio: a skip on a developer machine, a
// failure where continuous integration requires the tools.
#include "recording/testing/SoundServerTest.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessaro {
namespace {

using testing::PulseTestServer;

/// Sets environment variables for its lifetime and gives them their values back.
class ScopedEnvironment {
public:
    void set(const char* name, const std::optional<QByteArray>& value)
    {
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        apply(name, value);
    }

    ~ScopedEnvironment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            apply(it->first, it->second);
    }

private:
    static void apply(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

struct SwitchCase {
    const char* name;
    std::optional<QByteArray> ci;      ///< CI; none when unset
    std::optional<QByteArray> require; ///< TESSARO_REQUIRE_TEST_TOOLS; none when unset
    ::testing::TestPartResult::Type outcome;
};

class SoundServerFixture_Switch : public testing::SoundServerFixture<::testing::TestWithParam<SwitchCase>> {};

TEST_P(SoundServerFixture_Switch, AMissingServerSkipsOnlyWhereNothingRequiresIt)
{
    const SwitchCase& row = GetParam();
    QTemporaryDir emptyFolder;
    ASSERT_TRUE(emptyFolder.isValid());

    // Given a machine where pulseaudio cannot be found, with the row's switches
    ::testing::TestPartResultArray results;
    bool started = true;
    {
        ScopedEnvironment environment;
        environment.set("PATH", emptyFolder.path().toLocal8Bit());
        environment.set("CI", row.ci);
        environment.set("TESSARO_REQUIRE_TEST_TOOLS", row.require);

        // When the fixture starts its server, its verdict caught rather than given to this test
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        started = startSoundServer(PulseTestServer::Inputs::microphone);
    }

    // Then the test would end at once, skipped or failed as the row says, with the reason
    EXPECT_FALSE(started);
    ASSERT_EQ(results.size(), 1);
    const ::testing::TestPartResult& result = results.GetTestPartResult(0);
    EXPECT_EQ(result.type(), row.outcome) << result.message();
    EXPECT_NE(std::string(result.message()).find("pulseaudio or pactl is not installed"), std::string::npos)
        << result.message();
}

const SwitchCase switchCases[] = {
    {"DeveloperMachine", std::nullopt, std::nullopt, ::testing::TestPartResult::kSkip},
    {"SwitchesOff", QByteArray("false"), QByteArray("0"), ::testing::TestPartResult::kSkip},
    {"ContinuousIntegration", QByteArray("true"), std::nullopt, ::testing::TestPartResult::kFatalFailure},
    {"CiRunScript", std::nullopt, QByteArray("1"), ::testing::TestPartResult::kFatalFailure},
};

INSTANTIATE_TEST_SUITE_P(Switches, SoundServerFixture_Switch, ::testing::ValuesIn(switchCases),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
