#include "mcp/internal/MCPLogging.h"

Q_LOGGING_CATEGORY(lcMCP, "com.orvanta.tessaro.MCP")
