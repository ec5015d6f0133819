#pragma once

#include <QLoggingCategory>

// The MCP server's diagnostics: standard error only, since standard output carries the protocol.
Q_DECLARE_LOGGING_CATEGORY(lcMCP)
