#pragma once

#include "designsystem/AuroraBlobCache.h"

#include <QQuickImageProvider>

namespace tessaro {

/// Serves the images the design system draws itself, under image://tessarodesign/:
/// "symbol/<name>/<aarrggbb>" (an icon in a colour, at the requested size),
/// "aurora/<token>/<diameter>/<blur radius>/<opacity>" (a blurred aurora disc, cached),
/// "shadow/<width>/<height>/<corner radius>/<blur radius>/<aarrggbb>" (a drop shadow of a rounded rectangle).
class DesignImageProvider : public QQuickImageProvider
{
public:
    /// The provider's name in image URLs.
    static constexpr const char* kName = "tessarodesign";

    DesignImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    AuroraBlobCache m_auroraCache;
};

} // namespace tessaro
