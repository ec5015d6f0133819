#include "store/internal/SqliteDatabase.h"

#include <QFile>

#include <sqlite3.h>

#include <utility>

namespace tessaro {

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db(std::exchange(other.db, nullptr))
    , handle(std::exchange(other.handle, nullptr))
    , m_failed(other.m_failed)
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(handle);
        db = std::exchange(other.db, nullptr);
        handle = std::exchange(other.handle, nullptr);
        m_failed = other.m_failed;
    }
    return *this;
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(handle);
}

void SqliteStatement::bind(int index, const QVariant& value)
{
    if (value.isNull()) {
        sqlite3_bind_null(handle, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::UInt:
        sqlite3_bind_int64(handle, index, value.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(handle, index, value.toDouble());
        break;
    default: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(handle, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(handle);
    if (rc == SQLITE_ROW)
        return true;
    m_failed = rc != SQLITE_DONE;
    return false;
}

bool SqliteStatement::run()
{
    step();
    const bool ok = !m_failed;
    reset();
    return ok;
}

void SqliteStatement::reset()
{
    sqlite3_reset(handle);
    sqlite3_clear_bindings(handle);
}

QVariant SqliteStatement::textOrNull(int column) const
{
    if (sqlite3_column_type(handle, column) == SQLITE_NULL)
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(handle, column));
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(handle, column);
}

QString SqliteStatement::error() const
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

std::expected<std::shared_ptr<SqliteDatabase>, QString> SqliteDatabase::open(const QString& path, Mode mode)
{
    // One connection per context, used only on the context's thread (checked there).
    int flags = SQLITE_OPEN_NOMUTEX;
    QByteArray name = QFile::encodeName(path);
    switch (mode) {
    case Mode::readWrite:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Mode::readOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Mode::inMemory:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY;
        name = ":memory:";
        break;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        return std::unexpected(message);
    }
    sqlite3_busy_timeout(db, 5000);
    // A quoted name that matches no column is an error, never read as a string literal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    std::shared_ptr<SqliteDatabase> database(new SqliteDatabase(db));
    // Deleted text is overwritten, not left in free pages of the file.
    if (auto ok = database->execute(QStringLiteral("PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON")); !ok)
        return std::unexpected(ok.error());
    if (mode == Mode::readWrite) {
        if (auto ok = database->execute(QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"));
            !ok)
            return std::unexpected(ok.error());
    }
    return database;
}

SqliteDatabase::SqliteDatabase(sqlite3* db)
    : m_db(db)
{
}

SqliteDatabase::~SqliteDatabase()
{
    sqlite3_close_v2(m_db);
}

std::expected<SqliteStatement, QString> SqliteDatabase::prepare(const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr)
        != SQLITE_OK)
        return std::unexpected(lastError());
    return SqliteStatement(m_db, statement);
}

std::expected<void, QString> SqliteDatabase::execute(const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString error = QString::fromUtf8(message ? message : sqlite3_errmsg(m_db));
        sqlite3_free(message);
        return std::unexpected(error);
    }
    return {};
}

qint64 SqliteDatabase::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

qint64 SqliteDatabase::changes() const
{
    return sqlite3_changes64(m_db);
}

QString SqliteDatabase::lastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

int SqliteDatabase::lastErrorCode() const
{
    return sqlite3_errcode(m_db) & 0xff;
}

} // namespace tessaro
