#pragma once

#include "store/FileStore.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace tessaro {

/// Reading back a meeting photo's stored file for display.
namespace StoredPhoto {

/// The longest side ever decoded, in pixels.
inline constexpr int kLargestSide = 2048;

/// The absolute path of a file stored at `relativePath` below the file store's base folder; none
/// for an empty path or one that leads outside that folder.
std::optional<QString> filePath(const FileStore& fileStore, const QString& relativePath);

/// The image of a file with its stored orientation applied, reduced (never enlarged) to fit
/// `bound` (a width or height of 0 leaves that side free) and `kLargestSide`; a null image when
/// the file is missing or does not decode. Decodes only as many pixels as it returns where the
/// format allows it. Safe on any thread.
QImage decode(const QString& path, QSize bound);

/// A square tile of `side` pixels cut from the middle of the file's image, which is decoded just
/// large enough to cover it; a null image when the file does not decode.
QImage decodeTile(const QString& path, int side);

/// The image with its corners rounded to `radius` pixels (transparent outside).
QImage withRoundedCorners(const QImage& image, qreal radius);

} // namespace StoredPhoto
} // namespace tessaro
