#pragma once

#include <QString>
#include <QVariantMap>

#include <sys/types.h>

#include <expected>

namespace tessaro {

/// Why a managed file contributes nothing; the detail is for the developer log.
struct ManagedFileProblem {
    enum class Kind { Missing, Untrusted, Unreadable, Malformed };
    Kind kind;
    QString detail;
};

/// Reads one managed property-list file. It counts only when it is a regular file owned by
/// `expectedOwner` and not writable by group or others; a symbolic link is not followed, and a
/// FIFO, device or socket is refused without blocking. The checks are made on the open
/// descriptor, so the file checked is the file read.
std::expected<QVariantMap, ManagedFileProblem> readManagedFile(const QString& path, uid_t expectedOwner);

} // namespace tessaro
