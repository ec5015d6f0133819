#include "store/ModelContext.h"

#include "store/Meeting.h"
#include "store/internal/SqliteDatabase.h"
#include "store/internal/StoreLogging.h"

#include <QSet>
#include <QThread>

#include <algorithm>
#include <functional>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString quoted(const QString& identifier)
{
    return u'"' + identifier + u'"';
}

QString columnList(const Entity& entity)
{
    QStringList names;
    names.reserve(qsizetype(entity.columns.size()) + 2);
    names.append(u"pk"_s);
    for (const Column& column : entity.columns)
        names.append(quoted(column.name));
    if (!entity.ownerColumn.isEmpty())
        names.append(quoted(entity.ownerColumn));
    return names.join(u", "_s);
}

bool isKnownColumn(const Entity& entity, const QString& name)
{
    if (name == u"pk"_s || (!entity.ownerColumn.isEmpty() && name == entity.ownerColumn))
        return true;
    return std::any_of(entity.columns.begin(), entity.columns.end(),
                       [&](const Column& column) { return column.name == name; });
}

QString comparison(Condition::Op op)
{
    switch (op) {
    case Condition::Op::equal:
        return u" = ?"_s;
    case Condition::Op::notEqual:
        return u" <> ?"_s;
    case Condition::Op::less:
        return u" < ?"_s;
    case Condition::Op::lessOrEqual:
        return u" <= ?"_s;
    case Condition::Op::greater:
        return u" > ?"_s;
    case Condition::Op::greaterOrEqual:
        return u" >= ?"_s;
    case Condition::Op::isNull:
        return u" IS NULL"_s;
    case Condition::Op::isNotNull:
        return u" IS NOT NULL"_s;
    }
    return {};
}

bool takesValue(Condition::Op op)
{
    return op != Condition::Op::isNull && op != Condition::Op::isNotNull;
}

} // namespace

// Statements prepared once per record type.
struct ModelContext::Statements {
    SqliteStatement insert;
    SqliteStatement update;
    SqliteStatement remove;
};

std::shared_ptr<Record> Record::ownerRecord() const
{
    if (auto owner = m_owner.lock())
        return owner;
    if (m_ownerPk == 0 || !m_context || !entity().ownerEntity)
        return nullptr;
    auto owner = m_context->recordWithPk(*entity().ownerEntity, m_ownerPk);
    const_cast<Record*>(this)->m_owner = owner;
    return owner;
}

qint64 Record::ownerPersistentID() const
{
    if (const auto owner = m_owner.lock())
        return owner->m_pk;
    return m_ownerPk;
}

Row Record::fullRow() const
{
    Row row = attributeRow();
    if (!entity().ownerColumn.isEmpty()) {
        const qint64 owner = ownerPersistentID();
        row.push_back(owner != 0 ? QVariant(owner) : QVariant());
    }
    return row;
}

void RelationBase::ensureLoaded() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (!m_owner.m_context || m_owner.m_pk == 0)
        return;
    const_cast<RelationBase*>(this)->adopt(m_owner.m_context->loadChildren(m_owner, m_target));
}

void RelationBase::attach(const std::shared_ptr<Record>& record)
{
    Q_ASSERT(record && !record->m_deleted);
    const std::shared_ptr<Record> owner = m_owner.weak_from_this().lock();
    Q_ASSERT_X(owner, "RelationBase::attach", "records must be created with std::make_shared");
    if (const auto previous = record->m_owner.lock(); previous && previous != owner) {
        for (RelationBase* relation : previous->relationships()) {
            if (&relation->m_target == &m_target)
                relation->erase(record.get());
        }
    }
    record->m_owner = owner;
    record->m_ownerPk = owner->m_pk;
    if (!record->m_context)
        record->m_context = m_owner.m_context;
}

void RelationBase::detach(const std::shared_ptr<Record>& record)
{
    erase(record.get());
    record->m_owner.reset();
    record->m_ownerPk = 0;
    if (m_owner.m_context && record->m_pk != 0)
        m_owner.m_context->keepUntilSave(record);
}

ModelContext::ModelContext(std::shared_ptr<SqliteDatabase> database, bool readOnly, QObject* parent)
    : QObject(parent)
    , m_database(std::move(database))
    , m_readOnly(readOnly)
{
}

ModelContext::~ModelContext()
{
    // Records can outlive the context; they must not reach back into it.
    for (const auto& [key, weak] : m_live) {
        if (const auto record = weak.lock())
            record->m_context = nullptr;
    }
    for (const auto& record : m_pending)
        record->m_context = nullptr;
}

void ModelContext::insert(const std::shared_ptr<Record>& record)
{
    Q_ASSERT(thread() == QThread::currentThread());
    Q_ASSERT(record && !record->m_deleted);
    record->m_context = this;
    m_pending.insert(record);
}

void ModelContext::remove(const std::shared_ptr<Record>& record)
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!record || record->m_deleted)
        return;
    if (const auto owner = record->m_owner.lock()) {
        for (RelationBase* relation : owner->relationships()) {
            if (&relation->m_target == &record->entity())
                relation->erase(record.get());
        }
    }
    cascadeDelete(record);
}

void ModelContext::cascadeDelete(const std::shared_ptr<Record>& record)
{
    record->m_deleted = true;
    record->m_context = this;
    m_pending.insert(record);
    for (RelationBase* relation : record->relationships()) {
        relation->ensureLoaded();
        for (const auto& child : relation->records())
            cascadeDelete(child);
    }
}

void ModelContext::keepUntilSave(const std::shared_ptr<Record>& record)
{
    m_pending.insert(record);
}

void ModelContext::collectGraph(std::vector<std::shared_ptr<Record>>& out)
{
    std::unordered_set<const Record*> seen;
    std::function<void(const std::shared_ptr<Record>&)> visit = [&](const std::shared_ptr<Record>& record) {
        if (!seen.insert(record.get()).second)
            return;
        out.push_back(record);
        if (record->m_deleted)
            return;
        if (!record->m_context)
            record->m_context = this;
        for (RelationBase* relation : record->relationships()) {
            if (relation->isLoaded()) {
                for (const auto& child : relation->records())
                    visit(child);
            }
        }
    };
    for (auto it = m_live.begin(); it != m_live.end();) {
        if (auto record = it->second.lock()) {
            visit(record);
            ++it;
        } else {
            it = m_live.erase(it);
        }
    }
    for (const auto& record : m_pending)
        visit(record);
}

bool ModelContext::hasChanges()
{
    std::vector<std::shared_ptr<Record>> graph;
    collectGraph(graph);
    return std::any_of(graph.begin(), graph.end(), [](const auto& record) {
        if (record->m_deleted)
            return record->m_pk != 0;
        return record->m_pk == 0 || record->fullRow() != record->m_snapshot;
    });
}

ModelContext::Statements& ModelContext::statementsFor(const Entity& entity)
{
    auto& slot = m_statements[&entity];
    if (slot)
        return *slot;
    slot = std::make_unique<Statements>();
    QStringList names;
    QStringList assignments;
    for (const Column& column : entity.columns) {
        names.append(quoted(column.name));
        assignments.append(quoted(column.name) + u" = ?"_s);
    }
    if (!entity.ownerColumn.isEmpty()) {
        names.append(quoted(entity.ownerColumn));
        assignments.append(quoted(entity.ownerColumn) + u" = ?"_s);
    }
    const QString placeholders = QStringList(names.size(), u"?"_s).join(u", "_s);
    if (auto s = m_database->prepare(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(quoted(entity.name),
                                                                               names.join(u", "_s), placeholders)))
        slot->insert = std::move(*s);
    if (auto s = m_database->prepare(
            u"UPDATE %1 SET %2 WHERE pk = ?"_s.arg(quoted(entity.name), assignments.join(u", "_s))))
        slot->update = std::move(*s);
    if (auto s = m_database->prepare(u"DELETE FROM %1 WHERE pk = ?"_s.arg(quoted(entity.name))))
        slot->remove = std::move(*s);
    return *slot;
}

std::expected<void, StoreError> ModelContext::save()
{
    Q_ASSERT(thread() == QThread::currentThread());
    std::vector<std::shared_ptr<Record>> graph;
    collectGraph(graph);

    std::vector<std::shared_ptr<Record>> inserts;
    std::vector<std::shared_ptr<Record>> deletes;
    for (const auto& record : graph) {
        if (record->m_deleted) {
            if (record->m_pk != 0)
                deletes.push_back(record);
        } else if (record->m_pk == 0) {
            inserts.push_back(record);
        }
    }
    // Owners before what they own, so that an owner's identity exists when its records refer to it.
    std::stable_sort(inserts.begin(), inserts.end(), [](const auto& a, const auto& b) {
        return a->entity().schemaOrder < b->entity().schemaOrder;
    });
    const bool anyPersistedChange = std::any_of(graph.begin(), graph.end(), [](const auto& record) {
        return !record->m_deleted && record->m_pk != 0 && record->fullRow() != record->m_snapshot;
    });
    if (inserts.empty() && deletes.empty() && !anyPersistedChange) {
        m_pending.clear();
        return {};
    }
    if (m_readOnly)
        return std::unexpected(StoreError{StoreError::Code::readOnly, u"el almacén está abierto solo para lectura"_s});

    auto fail = [&](const QString& detail) -> std::expected<void, StoreError> {
        (void)m_database->execute(u"ROLLBACK"_s);
        for (const auto& record : inserts)
            record->m_pk = 0;
        qCWarning(lcStore) << "No se pudo guardar:" << detail;
        return std::unexpected(StoreError{StoreError::Code::saveFailed, detail});
    };
    if (auto begun = m_database->execute(u"BEGIN IMMEDIATE"_s); !begun)
        return std::unexpected(StoreError{StoreError::Code::saveFailed, begun.error()});

    const std::unordered_set<const Record*> inserted = [&] {
        std::unordered_set<const Record*> set;
        for (const auto& record : inserts)
            set.insert(record.get());
        return set;
    }();
    for (const auto& record : inserts) {
        SqliteStatement& statement = statementsFor(record->entity()).insert;
        const Row row = record->fullRow();
        for (std::size_t i = 0; i < row.size(); ++i)
            statement.bind(int(i) + 1, row[i]);
        if (!statement.run())
            return fail(statement.error());
        record->m_pk = m_database->lastInsertRowId();
    }
    // Rows are compared only now, when records that moved to a new owner can name its identity.
    std::vector<std::pair<std::shared_ptr<Record>, Row>> updates;
    for (const auto& record : graph) {
        if (record->m_deleted || record->m_pk == 0 || inserted.contains(record.get()))
            continue;
        Row row = record->fullRow();
        if (row == record->m_snapshot)
            continue;
        SqliteStatement& statement = statementsFor(record->entity()).update;
        for (std::size_t i = 0; i < row.size(); ++i)
            statement.bind(int(i) + 1, row[i]);
        statement.bind(int(row.size()) + 1, record->m_pk);
        if (!statement.run())
            return fail(statement.error());
        updates.emplace_back(record, std::move(row));
    }
    for (const auto& record : deletes) {
        SqliteStatement& statement = statementsFor(record->entity()).remove;
        statement.bind(1, record->m_pk);
        if (!statement.run())
            return fail(statement.error());
    }
    if (auto committed = m_database->execute(u"COMMIT"_s); !committed)
        return fail(committed.error());

    QList<QUuid> changedMeetings;
    for (const auto& record : inserts) {
        record->m_snapshot = record->fullRow();
        record->m_ownerPk = record->ownerPersistentID();
        m_live[Key{&record->entity(), record->m_pk}] = record;
        noteAffectedMeeting(*record, {}, changedMeetings);
    }
    for (auto& [record, row] : updates) {
        const Row previous = std::exchange(record->m_snapshot, row);
        record->m_ownerPk = record->ownerPersistentID();
        noteAffectedMeeting(*record, previous, changedMeetings);
    }
    for (const auto& record : deletes) {
        m_live.erase(Key{&record->entity(), record->m_pk});
        noteAffectedMeeting(*record, {}, changedMeetings);
    }
    for (const auto& record : deletes)
        record->m_pk = 0;
    m_pending.clear();

    for (const QUuid& id : changedMeetings)
        Q_EMIT meetingChanged(id);
    if (!changedMeetings.isEmpty())
        Q_EMIT meetingsChanged();
    Q_EMIT saved();
    return {};
}

void ModelContext::noteAffectedMeeting(const Record& record, const Row& previousRow, QList<QUuid>& meetings)
{
    auto rootMeeting = [](std::shared_ptr<const Record> current) -> std::optional<QUuid> {
        while (current) {
            if (&current->entity() == &Meeting::staticEntity())
                return static_cast<const Meeting&>(*current).id;
            current = current->ownerRecord();
        }
        return std::nullopt;
    };
    auto note = [&](const std::optional<QUuid>& id) {
        if (id && !meetings.contains(*id))
            meetings.append(*id);
    };
    note(rootMeeting(record.shared_from_this()));
    // A record that moved away from its owner changed that owner too.
    const Entity& entity = record.entity();
    if (!entity.ownerColumn.isEmpty() && !previousRow.empty() && !previousRow.back().isNull()) {
        const qint64 previousOwner = previousRow.back().toLongLong();
        if (previousOwner != record.ownerPersistentID()) {
            if (const auto owner = m_live.find(Key{entity.ownerEntity, previousOwner}); owner != m_live.end())
                note(rootMeeting(owner->second.lock()));
        }
    }
}

std::shared_ptr<Record> ModelContext::materialize(const Entity& entity, SqliteStatement& statement)
{
    const qint64 pk = statement.integer(0);
    const Key key{&entity, pk};
    if (const auto it = m_live.find(key); it != m_live.end()) {
        if (auto live = it->second.lock())
            return live;
    }
    Row row;
    row.reserve(entity.columns.size() + 1);
    int index = 1;
    for (const Column& column : entity.columns) {
        switch (column.type) {
        case ColumnType::Text:
            row.push_back(statement.textOrNull(index));
            break;
        case ColumnType::Integer:
            row.push_back(statement.integerOrNull(index));
            break;
        case ColumnType::Real:
            row.push_back(statement.realOrNull(index));
            break;
        }
        ++index;
    }
    auto record = entity.create();
    record->applyAttributeRow(row);
    if (!entity.ownerColumn.isEmpty()) {
        const QVariant owner = statement.integerOrNull(index);
        record->m_ownerPk = owner.isNull() ? 0 : owner.toLongLong();
        row.push_back(owner);
    }
    record->m_pk = pk;
    record->m_context = this;
    record->m_snapshot = std::move(row);
    // Stored values can differ from what the members hold (an unknown enumeration string);
    // the member's reading is what counts from now on, so it is saved on the next change.
    for (RelationBase* relation : record->relationships())
        relation->m_loaded = false;
    m_live[key] = record;
    return record;
}

std::expected<std::vector<std::shared_ptr<Record>>, StoreError>
ModelContext::fetchRecords(const Entity& entity, const FetchDescriptor& descriptor)
{
    Q_ASSERT(thread() == QThread::currentThread());
    QString sql = u"SELECT %1 FROM %2"_s.arg(columnList(entity), quoted(entity.name));
    QStringList conditions;
    for (const Condition& condition : descriptor.predicate) {
        if (!isKnownColumn(entity, condition.column))
            return std::unexpected(StoreError{StoreError::Code::fetchFailed,
                                              u"columna desconocida: %1"_s.arg(condition.column)});
        conditions.append(quoted(condition.column) + comparison(condition.op));
    }
    if (!conditions.isEmpty())
        sql += u" WHERE "_s + conditions.join(u" AND "_s);
    QStringList order;
    for (const SortDescriptor& sort : descriptor.sortBy) {
        if (!isKnownColumn(entity, sort.column))
            return std::unexpected(
                StoreError{StoreError::Code::fetchFailed, u"columna desconocida: %1"_s.arg(sort.column)});
        order.append(quoted(sort.column) + (sort.ascending ? u" ASC"_s : u" DESC"_s));
    }
    order.append(u"pk ASC"_s);
    sql += u" ORDER BY "_s + order.join(u", "_s);
    if (descriptor.fetchLimit)
        sql += u" LIMIT ?"_s;

    auto prepared = m_database->prepare(sql);
    if (!prepared)
        return std::unexpected(StoreError{StoreError::Code::fetchFailed, prepared.error()});
    SqliteStatement& statement = *prepared;
    int parameter = 1;
    for (const Condition& condition : descriptor.predicate) {
        if (takesValue(condition.op))
            statement.bind(parameter++, condition.value);
    }
    if (descriptor.fetchLimit)
        statement.bind(parameter, qint64(*descriptor.fetchLimit));

    std::vector<std::shared_ptr<Record>> records;
    while (statement.step())
        records.push_back(materialize(entity, statement));
    if (statement.failed())
        return std::unexpected(StoreError{StoreError::Code::fetchFailed, statement.error()});
    return records;
}

std::vector<std::shared_ptr<Record>> ModelContext::loadChildren(const Record& owner, const Entity& target)
{
    FetchDescriptor descriptor;
    descriptor.predicate.push_back(Condition{target.ownerColumn, Condition::Op::equal, owner.m_pk});
    auto fetched = fetchRecords(target, descriptor);
    if (!fetched) {
        qCWarning(lcStore) << "No se pudieron cargar los registros de" << target.name << ":" << fetched.error().detail;
        return {};
    }
    std::vector<std::shared_ptr<Record>> children;
    for (auto& child : *fetched) {
        if (child->m_deleted)
            continue;
        // A record moved to another owner in memory belongs there until the next save.
        const auto current = child->m_owner.lock();
        if (current ? current.get() != &owner : child->m_ownerPk != owner.m_pk)
            continue;
        child->m_owner = const_cast<Record&>(owner).shared_from_this();
        children.push_back(std::move(child));
    }
    return children;
}

std::shared_ptr<Record> ModelContext::recordWithPk(const Entity& entity, qint64 pk)
{
    if (const auto it = m_live.find(Key{&entity, pk}); it != m_live.end()) {
        if (auto live = it->second.lock())
            return live;
    }
    FetchDescriptor descriptor;
    descriptor.predicate.push_back(Condition{u"pk"_s, Condition::Op::equal, pk});
    descriptor.fetchLimit = 1;
    auto fetched = fetchRecords(entity, descriptor);
    if (!fetched || fetched->empty())
        return nullptr;
    return fetched->front();
}

} // namespace tessaro
