#pragma once

#include "store/Record.h"

#include <expected>
#include <functional>
#include <memory>
#include <vector>

namespace tessaro {

class SqliteDatabase;

/// The record types of the store, in schema order, and the version this build writes.
struct TessaroSchema {
    static constexpr const char* version = "1.1.0";
    static const std::vector<const Entity*>& entities();
};

/// One step from the previous schema version to `version`: statements run in order inside the
/// opening transaction (adding a column with its initial value, a table, an index).
struct Migration {
    const char* version;
    std::function<QStringList()> statements;
};

/// Every migration, oldest first; the last one leads to `TessaroSchema::version`.
const std::vector<Migration>& migrations();

/// Compares two "major.minor.patch" versions: negative, zero or positive.
int compareVersions(const QString& a, const QString& b);

/// The schema version recorded in the database; empty when none was recorded yet.
std::expected<QString, QString> storedSchemaVersion(SqliteDatabase& database);

/// Brings the database to this build's schema in one transaction: creates every table of an
/// empty database, or runs the migrations after `storedVersion`; the version is recorded only
/// when all of them succeeded.
std::expected<void, QString> prepareSchema(SqliteDatabase& database, const QString& storedVersion);

} // namespace tessaro
