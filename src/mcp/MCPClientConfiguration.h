#pragma once

#include <QString>

/// The texts an outside AI client needs to start this application as its MCP server, built from the
/// path of the running executable.
namespace tessaro::MCPClientConfiguration {

/// Claude Desktop's configuration: {"mcpServers": {"velmora": {"args": ["--mcp"], "command": path}}},
/// keys sorted, "/" unescaped, indented on several lines.
QString clientConfiguration(const QString& executablePath);

/// Claude Code's command line: "claude mcp add velmora -- " + the quoted path + " --mcp".
QString addCommand(const QString& executablePath);

/// `text` as one word of a POSIX shell: in single quotes, where nothing is special (not "$", "`",
/// "\" nor the "!" of an interactive shell's history), each single quote written as '\''.
QString posixShellQuoted(const QString& text);

} // namespace tessaro::MCPClientConfiguration
