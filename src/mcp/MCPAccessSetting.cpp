#include "mcp/MCPAccessSetting.h"

#include <QSettings>

namespace tessaro::MCPAccessSetting {

using namespace Qt::StringLiterals;

bool isEnabled(const QSettings& settings)
{
    return settings.value(key, false).toBool();
}

bool isEnabledInApplicationSettings()
{
    // Named explicitly: the MCP process answers before it names itself as the application does.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, u"Orvanta"_s, u"Tessaro"_s);
    return isEnabled(settings);
}

} // namespace tessaro::MCPAccessSetting
