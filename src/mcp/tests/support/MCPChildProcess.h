#pragma once

#include "mcp/JSONValue.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace tessaro::testing {

/// The built "tessaro --mcp" in a child process with XDG folders of its own (a fresh temporary
/// folder per instance), driven over its standard input and output.
///
/// Arrange the child's world before `start()`: make a store at `databasePath()` and turn access on
/// with `setAccessEnabled(true)`. Then write request lines and read answer lines.
class MCPChildProcess {
public:
    MCPChildProcess();
    ~MCPChildProcess();
    MCPChildProcess(const MCPChildProcess&) = delete;
    MCPChildProcess& operator=(const MCPChildProcess&) = delete;

    /// The child's XDG data folder.
    QString dataHome() const;
    /// The child's XDG configuration folder.
    QString configHome() const;
    /// The application's data folder in the child's world, where its library and files live.
    QString appDataFolder() const;
    /// The library the child opens: "default.store" in `appDataFolder()`.
    QString databasePath() const;
    /// Writes "mcpAccessEnabled" into the child's application settings (the file the windowed
    /// application writes).
    void setAccessEnabled(bool enabled);

    /// Starts "tessaro --mcp" and any further `arguments`; false when it did not start.
    bool start(const QStringList& arguments = {});
    /// Writes raw bytes to the child's standard input.
    bool write(const QByteArray& bytes);
    /// Writes `line` and a line feed.
    bool writeLine(const QByteArray& line);
    /// The next line the child wrote on standard output, without its line feed; absent when none
    /// came within `timeoutMs` or the child ended first.
    std::optional<QByteArray> readLine(int timeoutMs = 10000);
    /// Writes `request` as one line and decodes the next answer line; absent on a time-out or an
    /// answer that is not JSON.
    std::optional<JSONValue> call(const JSONValue& request, int timeoutMs = 10000);
    /// A "tools/call" request with the given id, tool name and arguments, answered.
    std::optional<JSONValue> callTool(int id, const QString& name, const JSONValue& arguments = JSONValue::Object{},
                                      int timeoutMs = 20000);
    /// Whether the child wrote nothing more within `milliseconds`.
    bool staysSilent(int milliseconds = 300);
    /// Closes the child's standard input.
    void closeInput();
    /// Starts "tessaro --mcp" with its standard output piped into a process that reads nothing
    /// and ends at once, as a client that went away; false when it did not start.
    bool startWithOutputClosed();
    /// The child's exit code once it ended normally within `timeoutMs`; absent otherwise (it is
    /// then killed).
    std::optional<int> waitForExit(int timeoutMs = 10000);
    /// Everything the child wrote on standard error so far.
    QByteArray standardError();
    /// Everything on standard output not yet read as lines.
    QByteArray unreadOutput();

private:
    QTemporaryDir m_root;
    QProcess m_process;
    QProcess m_outputReader;
    QByteArray m_output;
    QByteArray m_error;
};

} // namespace tessaro::testing
