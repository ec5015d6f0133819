#include "store/internal/LibraryInspection.h"

#include "store/internal/Schema.h"
#include "store/internal/SqliteDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// The findings kept for the log and the notice: the first lines say enough.
constexpr qsizetype kFindingsKept = 20;

StoreError failureOf(const SqliteDatabase& database, const QString& detail)
{
    switch (database.lastErrorCode()) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return StoreError{StoreError::Code::damaged, detail};
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return StoreError{StoreError::Code::notWritable, detail};
    default:
        return StoreError{StoreError::Code::openFailed, detail};
    }
}

/// The first of the library's paths that exists and cannot be written to, with the reason.
std::optional<QString> unwritablePath(const QString& path)
{
    // The write-ahead log and its index are created beside the file, so the folder counts too.
    for (const QString& needed : QStringList{QFileInfo(path).absolutePath(), path, path + u"-wal"_s, path + u"-shm"_s}) {
        if (QFileInfo::exists(needed) && ::access(QFile::encodeName(needed).constData(), W_OK) != 0)
            return u"%1: %2"_s.arg(needed, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return std::nullopt;
}

} // namespace

std::expected<LibraryInspection, StoreError> inspectLibrary(const QString& path)
{
    if (const auto unwritable = unwritablePath(path))
        return std::unexpected(StoreError{StoreError::Code::notWritable, *unwritable});
    const QFileInfo file(path);
    if (!file.exists() || (file.isFile() && file.size() == 0))
        return LibraryInspection{};
    // A FIFO or a device would block or never end; a folder is no library either.
    if (!file.isFile())
        return std::unexpected(StoreError{StoreError::Code::openFailed, u"%1 no es un fichero normal"_s.arg(path)});

    // A connection that cannot write: the check itself must leave the file as it found it.
    auto database = SqliteDatabase::open(path, SqliteDatabase::Mode::readOnly);
    if (!database)
        return std::unexpected(StoreError{StoreError::Code::openFailed, database.error()});
    const auto version = storedSchemaVersion(**database);
    if (!version)
        return std::unexpected(failureOf(**database, version.error()));
    if (!version->isEmpty() && compareVersions(*version, QLatin1String(TessaroSchema::version)) > 0)
        return std::unexpected(StoreError{StoreError::Code::newerSchema,
                                          u"versión del esquema %1, esta versión conoce %2"_s.arg(
                                              *version, QLatin1String(TessaroSchema::version))});

    auto check = (*database)->prepare(u"PRAGMA quick_check(%1)"_s.arg(kFindingsKept));
    if (!check)
        return std::unexpected(failureOf(**database, check.error()));
    QStringList findings;
    while (check->step())
        findings.append(check->textOrNull(0).toString());
    // The check may end on the damage it reports; only a check that reported nothing failed.
    if (check->failed() && findings.isEmpty())
        return std::unexpected(failureOf(**database, check->error()));
    if (findings == QStringList{u"ok"_s})
        return LibraryInspection{};

    // Read-only, a library of an older schema cannot be brought to the columns this build reads.
    if (compareVersions(*version, QLatin1String(TessaroSchema::version)) != 0)
        return std::unexpected(StoreError{StoreError::Code::damaged,
                                          u"dañada y con el esquema %1, que habría que migrar: %2"_s.arg(
                                              version->isEmpty() ? u"(ninguno)"_s : *version, findings.join(u"; "_s))});
    return LibraryInspection{findings.join(u'\n')};
}

} // namespace tessaro
