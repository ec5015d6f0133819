#include "designsystem/view/DesignImageProvider.h"

#include "designsystem/ShadowRenderer.h"
#include "designsystem/Symbols.h"
#include "designsystem/internal/DesignSystemLogging.h"

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

// Colours travel as "rrggbb" or "aarrggbb": QML's own colour text without the '#', which a URL would cut.
QColor colorFromHex(const QString& text)
{
    const QColor colour(u'#' + text);
    return colour.isValid() ? colour : QColor(Qt::black);
}

QImage symbolImage(const QStringList& parts, const QSize& requestedSize)
{
    if (parts.size() != 3)
        return {};
    const int pixels = std::max({requestedSize.width(), requestedSize.height(), 16});
    return Symbols::render(parts[1], pixels, colorFromHex(parts[2]));
}

QImage shadowImage(const QStringList& parts)
{
    if (parts.size() != 6)
        return {};
    const QSize shape(parts[1].toInt(), parts[2].toInt());
    if (shape.isEmpty())
        return {};
    return ShadowRenderer::render(shape, parts[3].toDouble(), parts[4].toDouble(), colorFromHex(parts[5]));
}

} // namespace

DesignImageProvider::DesignImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage DesignImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QStringList parts = id.split(u'/');
    QImage image;
    if (parts.value(0) == u"symbol"_s) {
        image = symbolImage(parts, requestedSize);
    } else if (parts.value(0) == u"aurora"_s && parts.size() == 5) {
        if (const auto token = colorTokenFromName(parts[1]))
            image = m_auroraCache.image(*token, parts[2].toInt(), parts[3].toDouble(), parts[4].toDouble());
    } else if (parts.value(0) == u"shadow"_s) {
        image = shadowImage(parts);
    }
    if (image.isNull())
        qCWarning(lcDesignSystem) << "Imagen del sistema de diseño no válida:" << id;
    if (size)
        *size = image.size();
    return image;
}

} // namespace tessaro
