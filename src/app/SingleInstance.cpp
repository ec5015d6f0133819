#include "app/SingleInstance.h"

#include "app/internal/AppLogging.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

constexpr int kTimeoutMilliseconds = 2000;
constexpr int kConnectAttempts = 20;

QString lockPath(const QString& name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + u'/' + name + u".lock"_s;
}

} // namespace

SingleInstance::SingleInstance(const QString& libraryPath, QObject* parent)
    : QObject(parent)
    , m_name(serverName(libraryPath))
    , m_lock(lockPath(m_name))
{
    m_lock.setStaleLockTime(0); // a lock is stale only when its process is gone
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& libraryPath)
{
    const QByteArray digest = QCryptographicHash::hash(QFileInfo(libraryPath).absoluteFilePath().toUtf8(),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(16);
    return u"tessaro-%1-%2"_s.arg(::getuid()).arg(QString::fromLatin1(digest));
}

bool SingleInstance::claim(const QStringList& arguments)
{
    if (!m_lock.tryLock(0)) {
        handOver(arguments);
        return false;
    }
    // The lock is ours, so a socket left under the name belongs to a process that is gone.
    QLocalServer::removeServer(m_name);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name))
        qCWarning(lcApp) << "No se pudo escuchar en" << m_name << ":" << m_server->errorString();
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::receive);
    return true;
}

void SingleInstance::handOver(const QStringList& arguments)
{
    // The first process may still be starting: it listens right after taking the lock.
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        if (socket.waitForConnected(kTimeoutMilliseconds / kConnectAttempts)) {
            QByteArray message;
            QDataStream out(&message, QIODevice::WriteOnly);
            out << arguments;
            socket.write(message);
            const bool sent = socket.waitForBytesWritten(kTimeoutMilliseconds);
            socket.disconnectFromServer();
            if (sent) {
                qCInfo(lcApp) << "Otra instancia tiene abierta la biblioteca; se le pasa la orden";
                return;
            }
        }
        QThread::msleep(kTimeoutMilliseconds / kConnectAttempts);
    }
    // The library stays with its writer either way.
    qCWarning(lcApp) << "La instancia que tiene la biblioteca no responde";
}

void SingleInstance::receive()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream stream(socket);
            stream.startTransaction();
            QStringList arguments;
            stream >> arguments;
            if (!stream.commitTransaction())
                return; // the rest is still on its way
            qCInfo(lcApp) << "Otra ejecución pide la ventana";
            Q_EMIT activated(arguments);
        });
    }
}

} // namespace tessaro
