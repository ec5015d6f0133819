#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace tessaro {

/// How this process runs, decided once before anything of the application is built.
struct LaunchMode {
    /// Serve the meeting library over standard input and output, then exit.
    bool mcp = false;
    /// UI tests: onboarding counts as done and no release notes are prepared.
    bool uiTest = false;
    /// A test configuration is present: no release notes are prepared.
    bool testConfiguration = false;

    /// Whether the release notes of the running version may be offered at this launch.
    bool decidesReleaseNotes() const { return !mcp && !uiTest && !testConfiguration; }

    /// Reads the switches: "--mcp" and "-uitest" as whole arguments, and the test-configuration
    /// variable "XCTestConfigurationFilePath" in the environment, whatever its value.
    static LaunchMode decide(const QStringList& arguments, const QProcessEnvironment& environment);
};

} // namespace tessaro
