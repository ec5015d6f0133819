#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

// Small real files made at test time: PDFs with and without a text layer, a locked PDF, and
// images with printed text.

namespace tessaro::testing {

/// A PDF with one page per text, each drawn as real text.
void writeTextPdf(const QString& path, const QStringList& pages);

/// A PDF of `pageCount` pages that hold only pictures of text, as a scanner makes them.
void writeScannedPdf(const QString& path, int pageCount);

/// Encrypts `source` into `destination` with a user password (qpdf); false when qpdf is missing or fails.
bool writeLockedPdf(const QString& source, const QString& destination);

/// A white picture of `size` with `lines` printed large in black.
QImage printedText(const QStringList& lines, QSize size = QSize(1600, 900));

/// The image encoded in `format` ("png", "jpeg").
QByteArray encoded(const QImage& image, const char* format);

/// JPEG bytes of the image with an EXIF orientation tag (6: the camera was turned a quarter clockwise).
QByteArray jpegWithOrientation(const QImage& image, quint16 orientation);

} // namespace tessaro::testing
