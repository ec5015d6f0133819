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
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        const auto kind = errno == ENOENT ? ManagedFileProblem::Kind::Missing : ManagedFileProblem::Kind::Unreadable;
        return std::unexpected(ManagedFileProblem{kind, QString::fromLocal8Bit(std::strerror(errno))});
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::unexpected(ManagedFileProblem{ManagedFileProblem::Kind::Unreadable, file.errorString()});
    }

    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return std::unexpected(ManagedFileProblem{ManagedFileProblem::Kind::Unreadable, QString::fromLocal8Bit(std::strerror(errno))});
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
