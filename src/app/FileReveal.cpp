#include "app/FileReveal.h"

#include "app/internal/AppLogging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace tessaro {

using namespace Qt::StringLiterals;

void revealInFileManager(const QString& filePath)
{
    const QUrl file = QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath());
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.FileManager1"_s, u"/org/freedesktop/FileManager1"_s,
                                                       u"org.freedesktop.FileManager1"_s, u"ShowItems"_s);
    call << QStringList{file.toString()} << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() != QDBusMessage::ErrorMessage)
        return;
    qCInfo(lcApp).noquote() << "Ningún gestor de archivos respondió por D-Bus; se abre la carpeta:"
                                   << reply.errorMessage();
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(filePath).absolutePath());
    if (!QDesktopServices::openUrl(folder))
        qCWarning(lcApp) << "No se pudo abrir la carpeta del archivo exportado";
}

} // namespace tessaro
