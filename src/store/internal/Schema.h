#pragma once

#include "store/Record.h"

#include <expected>
#include <memory>
#include <vector>

namespace tessaro {

class SqliteDatabase;

/// The record types of the store, in schema order, and the version this build writes.
struct TessaroSchemaV1 {
    static constexpr const char* version = "1.0.0";
    static const std::vector<const Entity*>& entities();
};

/// Compares two "major.minor.patch" versions: negative, zero or positive.
int compareVersions(const QString& a, const QString& b);

/// The schema version recorded in the database; empty when none was recorded yet.
std::expected<QString, QString> storedSchemaVersion(SqliteDatabase& database);

/// Creates every missing table and index and records the version, in one transaction.
std::expected<void, QString> createSchema(SqliteDatabase& database);

} // namespace tessaro
