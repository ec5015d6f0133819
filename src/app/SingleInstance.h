#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <memory>

namespace tessaro {

/// Makes one process the writer of a meeting library. The first launch holds a lock and
/// listens on a local socket named per user and library; a later launch hands its command line
/// over that socket and exits, and the first one is told to come to the front.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    /// `libraryPath` is the database file the process would open.
    explicit SingleInstance(const QString& libraryPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// True when this process is the library's writer (and now listens); false when another
    /// process is, in which case `arguments` were handed to it.
    bool claim(const QStringList& arguments);

    /// The socket's name: the user and a digest of the library's absolute path.
    static QString serverName(const QString& libraryPath);

Q_SIGNALS:
    /// A later launch handed over its command line.
    void activated(const QStringList& arguments);

private:
    void handOver(const QStringList& arguments);
    void receive();

    QString m_name;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace tessaro
