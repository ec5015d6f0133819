#pragma once

#include "mcp/JSONValue.h"
#include "mcp/MCPToolName.h"

/// What "tools/list" tells a client about each tool: its descriptor and the JSON Schema of its arguments.
namespace tessaro::MCPToolCatalog {

/// The five tool descriptors, in the order of `MCPToolName`: "name", "title", "description",
/// "inputSchema" and "annotations" (read-only, not destructive, idempotent, closed world).
JSONValue tools();

/// The tool's description, as the client shows it to the assistant.
QString description(MCPToolName tool);

/// The JSON Schema object of the tool's arguments.
JSONValue inputSchema(MCPToolName tool);

} // namespace tessaro::MCPToolCatalog
