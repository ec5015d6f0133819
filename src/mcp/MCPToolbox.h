#pragma once

#include "mcp/JSONValue.h"
#include "mcp/MCPError.h"
#include "mcp/MCPMeetingLibrary.h"
#include "mcp/MCPServer.h"
#include "mcp/MCPStoreError.h"
#include "mcp/MCPToolName.h"
#include "mcp/MCPToolResult.h"

#include <QString>

#include <expected>
#include <functional>
#include <memory>

namespace tessaro {

/// The MCP server's five read-only tools: their descriptors for "tools/list", and each call behind
/// the user's access choice, over the meeting library opened on the first call that passes it.
/// Every failure becomes either a JSON-RPC error (an unknown tool, a bad argument, a read failure)
/// or a tool result marked as an error that the client shows its user (access off, no library yet,
/// an unknown meeting). One per process, used from one thread, one call at a time.
class MCPToolbox {
public:
    /// Whether the user lets AI assistants read the meetings; asked again on every call.
    using AccessGate = std::function<bool()>;
    /// Opens the meeting library.
    using LibraryOpener = std::function<std::expected<std::unique_ptr<MCPMeetingLibrary>, MCPLibraryOpenError>()>;

    MCPToolbox(AccessGate isAccessEnabled, LibraryOpener openLibrary);
    ~MCPToolbox();

    /// The application's tool set: the access choice read afresh from its settings file on each
    /// call, and its own database opened read-only.
    static std::unique_ptr<MCPToolbox> standard();

    /// The five tool descriptors, in the order of `MCPToolName`.
    static JSONValue tools();
    /// The JSON Schema of a tool's arguments.
    static JSONValue inputSchema(MCPToolName tool);

    /// Calls the tool named `name` (exactly) with the call's "arguments" object, passed on unchanged.
    std::expected<MCPToolResult, MCPError> call(const QString& name, const JSONValue& arguments);

    /// The library kept from an earlier call, or opened now and kept; a failed opening is not kept,
    /// so the next call tries again.
    std::expected<MCPMeetingLibrary*, MCPToolFailure> openedLibrary();

    /// This tool set as the server asks for it; the server must not outlive it.
    MCPToolSet toolSet();

private:
    const AccessGate m_isAccessEnabled;
    const LibraryOpener m_openLibrary;
    std::unique_ptr<MCPMeetingLibrary> m_library;
};

} // namespace tessaro
