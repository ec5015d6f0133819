#pragma once

#include <QString>

namespace tessaro {

/// The last path component of `path` without its extension (the last "." and what follows).
/// A leading dot starts a hidden name, not an extension, so ".m4a" stays ".m4a".
QString removePathExtension(const QString& path);

} // namespace tessaro
