#include "attachments/internal/TesseractText.h"

#include <tesseract/baseapi.h>

#include <memory>

namespace tessaro {

using namespace Qt::StringLiterals;

std::expected<QString, QString> tesseractText(const QImage& image)
{
    tesseract::TessBaseAPI api;
    // Photos of whiteboards and slides here are in either language; English alone when Spanish is missing.
    if (api.Init(nullptr, "eng+spa") != 0 && api.Init(nullptr, "eng") != 0)
        return std::unexpected(u"no se pudieron cargar los datos de idioma de Tesseract"_s);
    api.SetVariable("debug_file", "/dev/null");
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    api.SetImage(gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
    // Photos carry no trustworthy resolution; this one keeps Tesseract from guessing aloud.
    api.SetSourceResolution(300);
    const std::unique_ptr<char[]> text(api.GetUTF8Text());
    api.End();
    if (!text)
        return std::unexpected(u"Tesseract no devolvió texto"_s);
    return QString::fromUtf8(text.get());
}

} // namespace tessaro
