#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

namespace tessaro {

/// The character of a Windows-1252 byte; none for the five bytes the code page leaves undefined.
std::optional<QChar> windows1252Character(unsigned char byte);

/// The bytes as Windows-1252 text; none when one of them is undefined there.
std::optional<QString> decodeWindows1252(const QByteArray& bytes);

} // namespace tessaro
