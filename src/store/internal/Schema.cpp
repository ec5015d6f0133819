#include "store/internal/Schema.h"

#include "store/Meeting.h"
#include "store/VocabularyTerm.h"
#include "store/internal/SqliteDatabase.h"

#include <QStringList>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString quoted(const QString& identifier)
{
    return u'"' + identifier + u'"';
}

QString sqlType(ColumnType type)
{
    switch (type) {
    case ColumnType::Text:
        return u"TEXT"_s;
    case ColumnType::Integer:
        return u"INTEGER"_s;
    case ColumnType::Real:
        return u"REAL"_s;
    }
    return {};
}

/// The initial value of a member as a SQL literal; none for members whose initial value is
/// made anew for each record (identifiers and creation times) or is absent.
QString defaultLiteral(const QVariant& value, const Column& column)
{
    if (value.isNull() || column.name == u"id"_s || column.name.endsWith(u"At"_s))
        return {};
    switch (column.type) {
    case ColumnType::Text:
        return u"'"_s + value.toString().replace(u"'"_s, u"''"_s) + u"'"_s;
    case ColumnType::Integer:
        return QString::number(value.toLongLong());
    case ColumnType::Real:
        return QString::number(value.toDouble(), 'g', 17);
    }
    return {};
}

QString columnDefinition(const Entity& entity, std::size_t index, const Row& initial)
{
    const Column& column = entity.columns[index];
    QString definition = quoted(column.name) + u' ' + sqlType(column.type);
    if (!column.nullable)
        definition += u" NOT NULL"_s;
    if (const QString literal = defaultLiteral(initial[index], column); !literal.isEmpty())
        definition += u" DEFAULT "_s + literal;
    return definition;
}

QStringList tableStatements(const Entity& entity)
{
    const Row initial = entity.initialRow();
    QStringList columns{u"pk INTEGER PRIMARY KEY"_s, u"version INTEGER NOT NULL DEFAULT 1"_s};
    for (std::size_t i = 0; i < entity.columns.size(); ++i)
        columns.append(columnDefinition(entity, i, initial));
    QStringList statements;
    if (!entity.ownerColumn.isEmpty()) {
        columns.append(u"%1 INTEGER REFERENCES %2(pk) ON DELETE CASCADE"_s.arg(quoted(entity.ownerColumn),
                                                                              quoted(entity.ownerEntity->name)));
    }
    statements.append(u"CREATE TABLE IF NOT EXISTS %1 (%2)"_s.arg(quoted(entity.name), columns.join(u", "_s)));
    if (!entity.ownerColumn.isEmpty()) {
        statements.append(u"CREATE INDEX IF NOT EXISTS %1 ON %2(%3)"_s.arg(
            quoted(entity.name + u'_' + entity.ownerColumn), quoted(entity.name), quoted(entity.ownerColumn)));
    }
    return statements;
}

QString uniqueMeetingIDIndex()
{
    return u"CREATE UNIQUE INDEX IF NOT EXISTS \"Meeting_id\" ON \"Meeting\"(\"id\")"_s;
}

/// 1.1.0: a version in every row, no rows without their owner, one meeting per identifier. It names
/// the tables of 1.0.0 itself: a table added later is created whole, with its version column, by
/// the opening, and would not exist yet in a 1.0.0 library.
QStringList rowVersionsAndUniqueMeetings()
{
    struct Table {
        const char* name;
        const char* ownerColumn; ///< empty for tables whose rows belong to no other
    };
    static constexpr Table tables[] = {
        {"Meeting", ""},         {"Recording", "meeting"},       {"AudioTrack", "recording"},
        {"TranscriptSegment", "meeting"}, {"Summary", "meeting"}, {"Minutes", "meeting"},
        {"Topic", "minutes"},    {"ActionItem", "meeting"},      {"Decision", "meeting"},
        {"CalendarEventRef", "meeting"}, {"MeetingMarker", "meeting"}, {"MeetingInsights", "meeting"},
        {"FollowUp", "meeting"}, {"KeyQuote", "meeting"},        {"TimelineEntry", "meeting"},
        {"VocabularyTerm", ""},  {"ContactLink", ""},
    };
    QStringList statements;
    for (const Table& table : tables)
        statements.append(u"ALTER TABLE %1 ADD COLUMN version INTEGER NOT NULL DEFAULT 1"_s.arg(
            quoted(QLatin1String(table.name))));
    // Records taken out of their owner were kept by earlier versions; nothing can reach them.
    for (const Table& table : tables) {
        if (*table.ownerColumn)
            statements.append(u"DELETE FROM %1 WHERE %2 IS NULL"_s.arg(quoted(QLatin1String(table.name)),
                                                                      quoted(QLatin1String(table.ownerColumn))));
    }
    statements.append(u"DROP INDEX IF EXISTS \"Meeting_id\""_s);
    statements.append(uniqueMeetingIDIndex());
    return statements;
}

std::expected<void, QString> runInTransaction(SqliteDatabase& database, const QStringList& statements)
{
    if (auto begun = database.execute(u"BEGIN IMMEDIATE"_s); !begun)
        return begun;
    for (const QString& statement : statements) {
        if (auto ok = database.execute(statement); !ok) {
            (void)database.execute(u"ROLLBACK"_s);
            return std::unexpected(u"%1 (%2)"_s.arg(ok.error(), statement));
        }
    }
    if (auto committed = database.execute(u"COMMIT"_s); !committed) {
        (void)database.execute(u"ROLLBACK"_s);
        return committed;
    }
    return {};
}

QString versionStamp(const char* version)
{
    return u"INSERT OR REPLACE INTO StoreMetadata (key, value) VALUES ('schemaVersion', '%1')"_s.arg(
        QLatin1String(version));
}

/// The tables of record types that joined the schema without a change of its version: a library
/// written before they existed gets them, empty, the next time it is opened for writing.
std::expected<QStringList, QString> missingTableStatements(SqliteDatabase& database)
{
    auto query = database.prepare(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s);
    if (!query)
        return std::unexpected(query.error());
    QStringList existing;
    while (query->step())
        existing.append(query->textOrNull(0).toString());
    if (query->failed())
        return std::unexpected(query->error());
    QStringList statements;
    for (const Entity* entity : TessaroSchema::entities()) {
        if (!existing.contains(entity->name))
            statements += tableStatements(*entity);
    }
    return statements;
}

} // namespace

const std::vector<const Entity*>& TessaroSchema::entities()
{
    static const std::vector<const Entity*> list{
        &Meeting::staticEntity(),          &Recording::staticEntity(),       &AudioTrack::staticEntity(),
        &TranscriptSegment::staticEntity(), &Summary::staticEntity(),         &Minutes::staticEntity(),
        &Topic::staticEntity(),            &ActionItem::staticEntity(),      &Decision::staticEntity(),
        &CalendarEventRef::staticEntity(), &MeetingMarker::staticEntity(),   &MeetingInsights::staticEntity(),
        &FollowUp::staticEntity(),         &KeyQuote::staticEntity(),        &TimelineEntry::staticEntity(),
        &VocabularyTerm::staticEntity(),   &ContactLink::staticEntity(),     &MeetingDocument::staticEntity(),
        &MeetingPhoto::staticEntity(),
    };
    return list;
}

int compareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.split(u'.');
    const QStringList right = b.split(u'.');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const int l = i < left.size() ? left[i].toInt() : 0;
        const int r = i < right.size() ? right[i].toInt() : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

std::expected<QString, QString> storedSchemaVersion(SqliteDatabase& database)
{
    auto exists = database.prepare(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'StoreMetadata'"_s);
    if (!exists)
        return std::unexpected(exists.error());
    if (!exists->step())
        return exists->failed() ? std::unexpected(exists->error()) : std::expected<QString, QString>(QString());
    auto query = database.prepare(u"SELECT value FROM StoreMetadata WHERE key = 'schemaVersion'"_s);
    if (!query)
        return std::unexpected(query.error());
    if (!query->step())
        return query->failed() ? std::unexpected(query->error()) : std::expected<QString, QString>(QString());
    return query->textOrNull(0).toString();
}

const std::vector<Migration>& migrations()
{
    static const std::vector<Migration> list{
        {"1.1.0", rowVersionsAndUniqueMeetings},
    };
    return list;
}

std::expected<void, QString> prepareSchema(SqliteDatabase& database, const QString& storedVersion)
{
    QStringList statements;
    if (storedVersion.isEmpty()) {
        statements.append(u"CREATE TABLE IF NOT EXISTS StoreMetadata (key TEXT PRIMARY KEY, value TEXT NOT NULL)"_s);
        for (const Entity* entity : TessaroSchema::entities())
            statements += tableStatements(*entity);
        statements.append(u"CREATE INDEX IF NOT EXISTS \"Meeting_startedAt\" ON \"Meeting\"(\"startedAt\")"_s);
        statements.append(uniqueMeetingIDIndex());
    } else {
        const bool current = compareVersions(storedVersion, QLatin1String(TessaroSchema::version)) == 0;
        for (const Migration& migration : migrations()) {
            if (compareVersions(QLatin1String(migration.version), storedVersion) > 0)
                statements += migration.statements();
        }
        // The migrations name the tables they change; tables they do not know come after them.
        const auto missing = missingTableStatements(database);
        if (!missing)
            return std::unexpected(missing.error());
        statements += *missing;
        if (current && statements.isEmpty())
            return {};
    }
    statements.append(versionStamp(TessaroSchema::version));
    return runInTransaction(database, statements);
}

} // namespace tessaro
