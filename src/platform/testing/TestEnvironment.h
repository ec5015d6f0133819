#pragma once

#include <QString>

namespace tessaro::testing {

/// The private folder that XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_CACHE_HOME point into
/// for the whole test process; it is removed when the process exits.
QString testRootFolder();

} // namespace tessaro::testing
