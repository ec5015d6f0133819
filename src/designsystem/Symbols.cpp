#include "designsystem/Symbols.h"

#include "designsystem/internal/DesignSystemLogging.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

const QString kSymbolFolder = u":/tessaro/designsystem/symbols/"_s;

QString ownPath(const QString& name)
{
    return kSymbolFolder + name + u".svg"_s;
}

// Freedesktop names for symbols we do not draw ourselves.
const QHash<QString, QString>& freedesktopNames()
{
    static const QHash<QString, QString> names{
        {u"folder"_s, u"folder-symbolic"_s},
        {u"square.and.arrow.up"_s, u"document-send-symbolic"_s},
        {u"square.and.arrow.down"_s, u"document-save-symbolic"_s},
        {u"pencil"_s, u"document-edit-symbolic"_s},
        {u"link"_s, u"insert-link-symbolic"_s},
        {u"lock"_s, u"changes-prevent-symbolic"_s},
        {u"bell"_s, u"preferences-system-notifications-symbolic"_s},
        {u"globe"_s, u"web-browser-symbolic"_s},
        {u"speaker.wave.2"_s, u"audio-volume-high-symbolic"_s},
        {u"star"_s, u"starred-symbolic"_s},
        {u"arrow.left"_s, u"go-previous-symbolic"_s},
        {u"ellipsis"_s, u"view-more-horizontal-symbolic"_s},
        {u"list.bullet"_s, u"view-list-symbolic"_s},
        {u"photo"_s, u"image-x-generic-symbolic"_s},
        {u"video"_s, u"camera-video-symbolic"_s},
        {u"clock"_s, u"document-open-recent-symbolic"_s},
        {u"paperclip"_s, u"mail-attachment-symbolic"_s},
    };
    return names;
}

QImage renderSvg(const QString& path, int pixelSize)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixelSize, pixelSize));
    return image;
}

QImage renderThemeIcon(const QString& themeName, int pixelSize)
{
    const QIcon icon = QIcon::fromTheme(themeName);
    if (icon.isNull())
        return {};
    return icon.pixmap(QSize(pixelSize, pixelSize)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Drawings are black shapes: keep their coverage and paint it in the wanted colour.
void tint(QImage& image, const QColor& color)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
}

} // namespace

QStringList Symbols::ownSymbolNames()
{
    QStringList names;
    for (const QString& file : QDir(kSymbolFolder).entryList({u"*.svg"_s}, QDir::Files, QDir::Name))
        names.append(file.chopped(4));
    return names;
}

bool Symbols::hasOwnDrawing(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && QFile::exists(ownPath(name));
}

QString Symbols::freedesktopName(const QString& name)
{
    return freedesktopNames().value(name);
}

QImage Symbols::render(const QString& name, int pixelSize, const QColor& color)
{
    QImage image;
    if (hasOwnDrawing(name))
        image = renderSvg(ownPath(name), pixelSize);
    if (image.isNull() && !freedesktopName(name).isEmpty())
        image = renderThemeIcon(freedesktopName(name), pixelSize);
    if (image.isNull()) {
        qCWarning(lcDesignSystem) << "Símbolo desconocido, se dibuja un círculo:" << name;
        image = renderSvg(ownPath(u"circle"_s), pixelSize);
    }
    tint(image, color);
    return image;
}

} // namespace tessaro
