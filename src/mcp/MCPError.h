#pragma once

#include <QString>

namespace tessaro {

/// A failure answered as a JSON-RPC error: a bad request or a bad argument.
struct MCPError {
    int code = 0;
    QString message;

    static constexpr int parseError = -32700;
    static constexpr int invalidRequest = -32600;
    static constexpr int methodNotFound = -32601;
    static constexpr int invalidParams = -32602;
    static constexpr int internalError = -32603;

    /// A bad argument of a tool call (-32602).
    static MCPError invalidArgument(QString message) { return {invalidParams, std::move(message)}; }

    bool operator==(const MCPError&) const = default;
};

/// A failure the client should show its user: answered as a tool result with "isError" true
/// (access turned off, no library yet, an unknown meeting).
struct MCPToolFailure {
    QString message;

    bool operator==(const MCPToolFailure&) const = default;
};

} // namespace tessaro
