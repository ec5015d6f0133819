#pragma once

#include "mcp/JSONValue.h"
#include "mcp/MCPError.h"
#include "mcp/MCPToolResult.h"

#include <QByteArray>
#include <QStringList>

#include <expected>
#include <functional>
#include <optional>

namespace tessaro {

/// One line read from the client. A line longer than the reader's limit is not kept: it arrives
/// with `overLong` set and no text, and is answered as unreadable.
struct MCPInputLine {
    QByteArray text;
    bool overLong = false;
};

/// What the server asks of the tool set: the tool descriptors for "tools/list", and one call,
/// answered with a tool result or a JSON-RPC error.
struct MCPToolSet {
    std::function<JSONValue()> tools;
    std::function<std::expected<MCPToolResult, MCPError>(const QString& name, const JSONValue& arguments)> call;
};

/// The Model Context Protocol server of "tessaro --mcp": JSON-RPC 2.0, one message a line, on
/// standard input and output. It keeps no state between requests and answers strictly in order.
class MCPServer {
public:
    /// The protocol versions answered as asked; any other request gets the first.
    static const QStringList protocolVersions;
    static constexpr const char* serverName = "velmora";
    /// The longest input line read; a longer one is answered with the parse error.
    static constexpr qsizetype maximumLineBytes = 1024 * 1024;

    /// `readLine` gives the next line without its end, absent at the end of input; `write` writes
    /// one line and says whether it could.
    MCPServer(std::function<std::optional<MCPInputLine>()> readLine, std::function<bool(const QByteArray&)> write,
              MCPToolSet toolbox, QString serverVersion);

    /// Serves the application's tools on standard input and output until either closes.
    static void serveStandardStreams();

    /// Reads, answers and writes until input ends or output can no longer be written.
    void run();
    /// The answer line to one input line; absent when nothing is to be written.
    std::optional<QByteArray> handleLine(const MCPInputLine& line);
    /// The response to one decoded message; absent for notifications and client answers.
    std::optional<JSONValue> handleRequest(const JSONValue& message);
    /// The result of one method call, or its JSON-RPC error.
    std::expected<JSONValue, MCPError> dispatch(const QString& method, const JSONValue& params);
    /// The "initialize" result for the version the client asked for.
    JSONValue initializeResult(const std::optional<QString>& requestedVersion) const;
    /// An error response: "jsonrpc", `id` (a valid id or null) and "error" with code and message.
    static JSONValue errorResponse(const JSONValue& id, int code, const QString& message);
    /// One compact output line for a response; an encoding failure becomes the internal error.
    static QByteArray send(const JSONValue& response);

private:
    std::function<std::optional<MCPInputLine>()> m_readLine;
    std::function<bool(const QByteArray&)> m_write;
    MCPToolSet m_toolbox;
    QString m_serverVersion;
};

} // namespace tessaro
