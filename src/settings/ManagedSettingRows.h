#pragma once

#include "platform/ManagedConfiguration.h"
#include "settings/ManagedSettingRow.h"

#include <QList>

namespace tessaro {

/// The rows of the settings the organisation fixes, in their fixed order, one per managed
/// setting; empty when the organisation fixes nothing shown here.
QList<ManagedSettingRow> managedSettingRows(const ManagedConfiguration& configuration);

} // namespace tessaro
