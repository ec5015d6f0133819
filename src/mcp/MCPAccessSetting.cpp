#include "mcp/MCPAccessSetting.h"

#include <QSettings>

namespace tessaro::MCPAccessSetting {

using namespace Qt::StringLiterals;

bool isEnabled(const QSettings& settings)
{
    // Only an unmistakable yes opens the meetings: a settings file keeps Booleans as the text
    // "true", and any other text (which QVariant would take for true) keeps access off.
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return value.typeId() == QMetaType::QString && value.toString().compare(u"true"_s, Qt::CaseInsensitive) == 0;
}

bool isEnabledInApplicationSettings()
{
    // A new object each time: QSettings re-reads a file that another process changed.
    const QSettings settings;
    return isEnabled(settings);
}

} // namespace tessaro::MCPAccessSetting
