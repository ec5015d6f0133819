#pragma once

#include <QString>
#include <QVariant>

#include <string_view>

struct sqlite3_stmt;

namespace tessaro {

/// The storage class of a column.
enum class ColumnType { Text, Integer, Real };

/// The row a statement stands on, read in place column by column: records are filled from it
/// without copying the row first. Valid until the statement steps again.
class StoredRow {
public:
    explicit StoredRow(sqlite3_stmt* statement)
        : m_statement(statement)
    {
    }

    bool isNull(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    /// The stored text's UTF-8 bytes, valid until the next column is read.
    std::string_view utf8(int column) const;
    QString text(int column) const;
    /// The value as a row holds it (null, qint64, double or QString), read as `type` stores it.
    QVariant value(int column, ColumnType type) const;

private:
    sqlite3_stmt* m_statement;
};

} // namespace tessaro
