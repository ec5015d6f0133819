#pragma once

#include <QLatin1String>

class QSettings;

/// The user's choice whether outside AI assistants may read the meetings through the MCP server.
/// The windowed application writes it; every MCP process reads it again on each tool call.
namespace tessaro::MCPAccessSetting {

/// The key in the application's settings; absent means off.
inline constexpr QLatin1String key{"mcpAccessEnabled"};

/// The stored choice in `settings`: on only for a stored true, off for anything else.
bool isEnabled(const QSettings& settings);

/// The stored choice as the application's settings file holds it now, read afresh, so that a change
/// made by the running application counts at once. The process must have named itself as the
/// application does.
bool isEnabledInApplicationSettings();

} // namespace tessaro::MCPAccessSetting
