#pragma once

#include "store/RawValue.h"
#include "store/StoredRow.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QTimeZone>
#include <QUuid>
#include <QVariant>

#include <optional>
#include <vector>

namespace tessaro {

/// One stored row: column values as the database holds them (null, qint64, double or QString).
using Row = std::vector<QVariant>;

/// While alive on a thread, records made there are about to be loaded from a row: they get no
/// identifier of their own (making one costs a system call per record).
class RecordLoading {
public:
    RecordLoading() { ++depth(); }
    ~RecordLoading() { --depth(); }
    RecordLoading(const RecordLoading&) = delete;
    RecordLoading& operator=(const RecordLoading&) = delete;
    static bool active() { return depth() > 0; }

private:
    static int& depth()
    {
        thread_local int value = 0;
        return value;
    }
};

/// The identifier of a new record: a random one, or none for a record about to be loaded.
inline QUuid newRecordID()
{
    return RecordLoading::active() ? QUuid() : QUuid::createUuid();
}

/// The canonical text of an identifier: 36 upper-case hexadecimal characters with hyphens.
inline QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

/// Reads an identifier's text: the canonical form directly (every identifier this store wrote),
/// any other through QUuid's own parser, which accepts braces and lower case.
inline QUuid uuidFromText(std::string_view text)
{
    auto hexValue = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    if (text.size() == 36 && text[8] == '-' && text[13] == '-' && text[18] == '-' && text[23] == '-') {
        char bytes[16];
        std::size_t count = 0;
        bool valid = true;
        for (std::size_t i = 0; i < text.size() && valid;) {
            if (text[i] == '-') {
                ++i;
                continue;
            }
            const int high = hexValue(text[i]);
            const int low = hexValue(text[i + 1]);
            valid = high >= 0 && low >= 0 && count < sizeof bytes;
            if (valid)
                bytes[count++] = char(high << 4 | low);
            i += 2;
        }
        if (valid && count == sizeof bytes)
            return QUuid::fromRfc4122(QByteArrayView(bytes, sizeof bytes));
    }
    return QUuid::fromString(QLatin1StringView(text.data(), qsizetype(text.size())));
}

template <class T>
concept StoredEnum = requires { EnumNames<T>::names; };

// Conversions between a member and its column. Dates are milliseconds since 1970 UTC, so that
// sorting by date is an integer comparison; lists of texts are JSON arrays.
template <class T>
struct StoredField;

template <>
struct StoredField<QString> {
    static constexpr ColumnType type = ColumnType::Text;
    static constexpr bool nullable = false;
    static QVariant store(const QString& v) { return v.isNull() ? QStringLiteral("") : v; }
    static QString load(const QVariant& v) { return v.isNull() ? QStringLiteral("") : v.toString(); }
    static QString read(const StoredRow& row, int column)
    {
        return row.isNull(column) ? QStringLiteral("") : row.text(column);
    }
};

template <>
struct StoredField<QUuid> {
    static constexpr ColumnType type = ColumnType::Text;
    static constexpr bool nullable = false;
    static QVariant store(const QUuid& v) { return uuidText(v); }
    static QUuid load(const QVariant& v) { return QUuid::fromString(v.toString()); }
    static QUuid read(const StoredRow& row, int column) { return uuidFromText(row.utf8(column)); }
};

template <>
struct StoredField<QDateTime> {
    static constexpr ColumnType type = ColumnType::Integer;
    static constexpr bool nullable = false;
    static QVariant store(const QDateTime& v) { return qint64(v.toMSecsSinceEpoch()); }
    static QDateTime load(const QVariant& v) { return QDateTime::fromMSecsSinceEpoch(v.toLongLong(), Qt::UTC); }
    static QDateTime read(const StoredRow& row, int column)
    {
        return QDateTime::fromMSecsSinceEpoch(row.integer(column), Qt::UTC);
    }
};

template <>
struct StoredField<bool> {
    static constexpr ColumnType type = ColumnType::Integer;
    static constexpr bool nullable = false;
    static QVariant store(bool v) { return qint64(v ? 1 : 0); }
    static bool load(const QVariant& v) { return v.toLongLong() != 0; }
    static bool read(const StoredRow& row, int column) { return row.integer(column) != 0; }
};

template <>
struct StoredField<qint64> {
    static constexpr ColumnType type = ColumnType::Integer;
    static constexpr bool nullable = false;
    static QVariant store(qint64 v) { return v; }
    static qint64 load(const QVariant& v) { return v.toLongLong(); }
    static qint64 read(const StoredRow& row, int column) { return row.integer(column); }
};

template <>
struct StoredField<int> {
    static constexpr ColumnType type = ColumnType::Integer;
    static constexpr bool nullable = false;
    static QVariant store(int v) { return qint64(v); }
    static int load(const QVariant& v) { return int(v.toLongLong()); }
    static int read(const StoredRow& row, int column) { return int(row.integer(column)); }
};

template <>
struct StoredField<double> {
    static constexpr ColumnType type = ColumnType::Real;
    static constexpr bool nullable = false;
    static QVariant store(double v) { return v; }
    static double load(const QVariant& v) { return v.toDouble(); }
    static double read(const StoredRow& row, int column) { return row.real(column); }
};

template <>
struct StoredField<QStringList> {
    static constexpr ColumnType type = ColumnType::Text;
    static constexpr bool nullable = false;
    static QVariant store(const QStringList& v)
    {
        return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(v)).toJson(QJsonDocument::Compact));
    }
    static QStringList load(const QVariant& v) { return fromJson(v.toString().toUtf8()); }
    static QStringList read(const StoredRow& row, int column)
    {
        const std::string_view text = row.utf8(column);
        return fromJson(QByteArray::fromRawData(text.data(), qsizetype(text.size())));
    }

private:
    static QStringList fromJson(const QByteArray& json)
    {
        QStringList list;
        const QJsonArray array = QJsonDocument::fromJson(json).array();
        list.reserve(array.size());
        for (const QJsonValue& item : array)
            list.append(item.toString());
        return list;
    }
};

template <StoredEnum E>
struct StoredField<E> {
    static constexpr ColumnType type = ColumnType::Text;
    static constexpr bool nullable = false;
    static QVariant store(E v) { return rawValue(v); }
    /// None when the stored string names no case.
    static std::optional<E> read(const StoredRow& row, int column)
    {
        const std::string_view text = row.utf8(column);
        const auto& names = EnumNames<E>::names;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (text == names[i])
                return static_cast<E>(i);
        }
        return std::nullopt;
    }
};

template <class T>
struct StoredField<std::optional<T>> {
    static constexpr ColumnType type = StoredField<T>::type;
    static constexpr bool nullable = true;
    static QVariant store(const std::optional<T>& v) { return v ? StoredField<T>::store(*v) : QVariant(); }
    static std::optional<T> load(const QVariant& v)
    {
        if (v.isNull())
            return std::nullopt;
        return StoredField<T>::load(v);
    }
    static std::optional<T> read(const StoredRow& row, int column)
    {
        if (row.isNull(column))
            return std::nullopt;
        return StoredField<T>::read(row, column);
    }
};

/// The column value of a member, for predicates of a fetch.
template <class T>
QVariant storedValue(const T& value)
{
    return StoredField<T>::store(value);
}

/// Loads a member from its column; false when the stored value names no case of an
/// enumeration (the member keeps its initial value and the stored string stays as it is).
template <class T>
bool loadStored(const QVariant& value, T& member)
{
    if constexpr (StoredEnum<T>) {
        const auto decoded = fromRawValue<T>(value.toString());
        if (decoded)
            member = *decoded;
        return decoded.has_value();
    } else {
        member = StoredField<T>::load(value);
        return true;
    }
}

/// Loads a member from its column of the row a statement stands on, as `loadStored` does.
template <class T>
bool readStored(const StoredRow& row, int column, T& member)
{
    if constexpr (StoredEnum<T>) {
        const auto decoded = StoredField<T>::read(row, column);
        if (decoded)
            member = *decoded;
        return decoded.has_value();
    } else {
        member = StoredField<T>::read(row, column);
        return true;
    }
}

} // namespace tessaro
