#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace tessaro {

/// How this process runs, decided once before anything of the application is built.
struct LaunchMode {
    /// What the command line asks of the process.
    enum class Request {
        runApplication, ///< open the main window
        showHelp,       ///< print the usage on standard output and exit with status 0
        showVersion,    ///< print the version on standard output and exit with status 0
        serveMcp,       ///< serve the meeting library over standard input and output
        misuse,         ///< an argument nobody understands: the usage on standard error, status 2
    };

    Request request = Request::runApplication;
    /// The first argument that was not understood; set with `Request::misuse`.
    QString unknownArgument;
    /// Serve the meeting library over standard input and output, then exit.
    bool mcp = false;
    /// UI tests: onboarding counts as done and no release notes are prepared.
    bool uiTest = false;
    /// A test configuration is present: no release notes are prepared.
    bool testConfiguration = false;

    /// Whether the release notes of the running version may be offered at this launch.
    bool decidesReleaseNotes() const { return !mcp && !uiTest && !testConfiguration; }

    /// Reads the switches as whole arguments: "--help"/"-h" and "--version"/"-v" win over the
    /// rest; then any argument that is neither ours ("--mcp", "-uitest") nor one of Qt's own
    /// options (with its value) is a misuse; then "--mcp". The test-configuration variable
    /// "XCTestConfigurationFilePath" counts whatever its value.
    static LaunchMode decide(const QStringList& arguments, const QProcessEnvironment& environment);

    /// The command line's usage, for "--help" and after a misuse.
    static QString usage();
    /// The line "--version" prints: the product name and `version`.
    static QString versionLine(const QString& version);
    /// The line that names the argument of a misuse.
    QString misuseLine() const;
};

} // namespace tessaro
