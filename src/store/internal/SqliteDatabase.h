#pragma once

#include <QString>
#include <QVariant>

#include <expected>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace tessaro {

/// A prepared statement; values are always bound, never spliced into the text.
struct SqliteStatement {
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, sqlite3_stmt* statement)
        : db(db)
        , handle(statement)
    {
    }
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    /// Binds a value (null, integer, double or text) to the 1-based parameter `index`.
    void bind(int index, const QVariant& value);
    /// Steps once: true while a row is available; `error()` tells whether it stopped on a failure.
    bool step();
    /// Runs a statement that returns no rows. Resets it afterwards so that it can run again.
    bool run();
    void reset();

    QVariant textOrNull(int column) const;
    qint64 integer(int column) const;

    bool failed() const { return m_failed; }
    QString error() const;

    sqlite3* db = nullptr;
    sqlite3_stmt* handle = nullptr;

private:
    bool m_failed = false;
};

/// An open SQLite database. Foreign keys are on and the journal is a write-ahead log.
class SqliteDatabase {
public:
    enum class Mode { readWrite, readOnly, inMemory };

    static std::expected<std::shared_ptr<SqliteDatabase>, QString> open(const QString& path, Mode mode);
    ~SqliteDatabase();

    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    std::expected<SqliteStatement, QString> prepare(const QString& sql);
    /// Runs statements without parameters (schema, pragmas, transactions).
    std::expected<void, QString> execute(const QString& sql);
    qint64 lastInsertRowId() const;
    /// Rows changed by the last INSERT, UPDATE or DELETE.
    qint64 changes() const;
    QString lastError() const;
    /// The primary SQLite result code of the last failed call (SQLITE_CORRUPT, SQLITE_NOTADB, …).
    int lastErrorCode() const;

private:
    explicit SqliteDatabase(sqlite3* db);
    sqlite3* m_db;
};

} // namespace tessaro
