#pragma once

#include <QString>

#include <functional>

namespace tessaro {

/// Shows a saved file to the user in the file manager.
using FileRevealer = std::function<void(const QString& filePath)>;

/// Selects the file in the desktop's file manager (org.freedesktop.FileManager1), or opens
/// its folder when no file manager answers on the session bus.
void revealInFileManager(const QString& filePath);

} // namespace tessaro
