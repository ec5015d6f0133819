#include "store/StoredRow.h"

#include <sqlite3.h>

namespace tessaro {

bool StoredRow::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 StoredRow::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double StoredRow::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

std::string_view StoredRow::utf8(int column) const
{
    // The text first, then its length: asking for the length first could convert it twice.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!text)
        return {};
    return {text, std::size_t(sqlite3_column_bytes(m_statement, column))};
}

QString StoredRow::text(int column) const
{
    const std::string_view bytes = utf8(column);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

QVariant StoredRow::value(int column, ColumnType type) const
{
    if (isNull(column))
        return {};
    switch (type) {
    case ColumnType::Text:
        return text(column);
    case ColumnType::Integer:
        return integer(column);
    case ColumnType::Real:
        return real(column);
    }
    return {};
}

} // namespace tessaro
