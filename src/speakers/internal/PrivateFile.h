#pragma once

#include <QByteArray>
#include <QString>

#include <expected>

namespace tessaro {

/// Writes `bytes` atomically to `fileName` in `folder` (made when missing); the folder and the file
/// are left readable by their owner only, since they hold voices. The error names the failing path.
std::expected<void, QString> writePrivateFile(const QString& folder, const QString& fileName, const QByteArray& bytes);

} // namespace tessaro
