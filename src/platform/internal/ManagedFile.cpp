#include "platform/internal/ManagedFile.h"

#include "platform/internal/PropertyListReader.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tessaro {

std::expected<QVariantMap, ManagedFileProblem> readManagedFile(const QString& path, uid_t expectedOwner)
{
    // A symbolic link is never followed (whoever can make one chooses the file read), and a FIFO
    // without a writer must not block the launch: the descriptor is checked before any read.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) {
        const int error = errno;
        const QString detail = QString::fromLocal8Bit(std::strerror(error));
        if (error == ENOENT)
            return std::unexpected(ManagedFileProblem{ManagedFileProblem::Kind::Missing, detail});
        // ELOOP: the path is a symbolic link; ENXIO: a socket, or a FIFO that cannot be opened.
        if (error == ELOOP || error == ENXIO)
            return std::unexpected(
                ManagedFileProblem{ManagedFileProblem::Kind::Untrusted, u"no es un fichero normal (%1)"_s.arg(detail)});
        return std::unexpected(ManagedFileProblem{ManagedFileProblem::Kind::Unreadable, detail});
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::unexpected(ManagedFileProblem{ManagedFileProblem::Kind::Unreadable, file.errorString()});
    }

    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return std::unexpected(ManagedFileProblem{ManagedFileProblem::Kind::Unreadable, QString::fromLocal8Bit(std::strerror(errno))});
    // No FIFO, device or socket: their reads may block, never end or come from anyone.
    if (!S_ISREG(status.st_mode))
        return std::unexpected(ManagedFileProblem{ManagedFileProblem::Kind::Untrusted, u"no es un fichero normal"_s});
    // Anyone but the administrator who can write the file could choose the organisation's rules.
    if (status.st_uid != expectedOwner)
        return std::unexpected(ManagedFileProblem{ManagedFileProblem::Kind::Untrusted,
                                                  u"pertenece al uid %1, se esperaba %2"_s.arg(status.st_uid).arg(expectedOwner)});
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return std::unexpected(ManagedFileProblem{ManagedFileProblem::Kind::Untrusted, u"el grupo u otros pueden escribirlo"_s});

    const QByteArray document = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::unexpected(ManagedFileProblem{ManagedFileProblem::Kind::Unreadable, file.errorString()});
    auto values = readPropertyListDictionary(document);
    if (!values)
        return std::unexpected(ManagedFileProblem{ManagedFileProblem::Kind::Malformed, values.error().detail});
    return *values;
}

} // namespace tessaro
