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

QStringList tableStatements(const Entity& entity)
{
    const Row initial = entity.initialRow();
    QStringList columns{u"pk INTEGER PRIMARY KEY"_s};
    for (std::size_t i = 0; i < entity.columns.size(); ++i) {
        const Column& column = entity.columns[i];
        QString definition = quoted(column.name) + u' ' + sqlType(column.type);
        if (!column.nullable)
            definition += u" NOT NULL"_s;
        if (const QString literal = defaultLiteral(initial[i], column); !literal.isEmpty())
            definition += u" DEFAULT "_s + literal;
        columns.append(definition);
    }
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

} // namespace

const std::vector<const Entity*>& TessaroSchemaV1::entities()
{
    static const std::vector<const Entity*> list{
        &Meeting::staticEntity(),          &Recording::staticEntity(),       &AudioTrack::staticEntity(),
        &TranscriptSegment::staticEntity(), &Summary::staticEntity(),         &Minutes::staticEntity(),
        &Topic::staticEntity(),            &ActionItem::staticEntity(),      &Decision::staticEntity(),
        &CalendarEventRef::staticEntity(), &MeetingMarker::staticEntity(),   &MeetingInsights::staticEntity(),
        &FollowUp::staticEntity(),         &KeyQuote::staticEntity(),        &TimelineEntry::staticEntity(),
        &VocabularyTerm::staticEntity(),   &ContactLink::staticEntity(),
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

std::expected<void, QString> createSchema(SqliteDatabase& database)
{
    QStringList statements{u"BEGIN IMMEDIATE"_s,
                           u"CREATE TABLE IF NOT EXISTS StoreMetadata (key TEXT PRIMARY KEY, value TEXT NOT NULL)"_s};
    for (const Entity* entity : TessaroSchemaV1::entities())
        statements += tableStatements(*entity);
    statements.append(u"CREATE INDEX IF NOT EXISTS \"Meeting_startedAt\" ON \"Meeting\"(\"startedAt\")"_s);
    statements.append(u"CREATE INDEX IF NOT EXISTS \"Meeting_id\" ON \"Meeting\"(\"id\")"_s);
    statements.append(u"INSERT OR REPLACE INTO StoreMetadata (key, value) VALUES ('schemaVersion', '%1')"_s.arg(
        QLatin1String(TessaroSchemaV1::version)));
    statements.append(u"COMMIT"_s);
    if (auto ok = database.execute(statements.join(u";\n"_s)); !ok) {
        (void)database.execute(u"ROLLBACK"_s);
        return ok;
    }
    return {};
}

} // namespace tessaro
