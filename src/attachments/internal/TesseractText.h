#pragma once

#include <QImage>
#include <QString>

#include <expected>

namespace tessaro {

/// Tesseract's reading of the image with the English and Spanish data, as it gives it. An error
/// when no language data can be loaded or the reading fails.
std::expected<QString, QString> tesseractText(const QImage& image);

} // namespace tessaro
