#include "store/ModelContext.h"

#include "store/Meeting.h"
#include "store/internal/SqliteDatabase.h"
#include "store/internal/StoreLogging.h"

#include <QSet>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

constexpr int kOwnersPerQuery = 500;

QString quoted(const QString& identifier)
{
    return u'"' + identifier + u'"';
}

/// The selected columns: identity, version, the members in order, then the owner.
QString columnList(const Entity& entity)
{
    QStringList names;
    names.reserve(qsizetype(entity.columns.size()) + 3);
    names.append(u"pk"_s);
    names.append(u"version"_s);
    for (const Column& column : entity.columns)
        names.append(quoted(column.name));
    if (!entity.ownerColumn.isEmpty())
        names.append(quoted(entity.ownerColumn));
    return names.join(u", "_s);
}

/// The name of a position in a full row (the members, then the owner).
QString columnName(const Entity& entity, int position)
{
    if (position < int(entity.columns.size()))
        return entity.columns[std::size_t(position)].name;
    return entity.ownerColumn;
}

std::optional<ColumnType> knownColumnType(const Entity& entity, const QString& name)
{
    if (name == u"pk"_s || name == u"version"_s
        || (!entity.ownerColumn.isEmpty() && name == entity.ownerColumn))
        return ColumnType::Integer;
    for (const Column& column : entity.columns) {
        if (column.name == name)
            return column.type;
    }
    return std::nullopt;
}

/// True when a bound value is stored the way the column holds it: a date or an identifier
/// bound as such would be compared as text and match nothing.
bool fitsColumn(const QVariant& value, ColumnType type)
{
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return type != ColumnType::Text;
    case QMetaType::Double:
        return type == ColumnType::Real;
    case QMetaType::QString:
        return type == ColumnType::Text;
    default:
        return false;
    }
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

bool isNonFinite(const QVariant& value)
{
    return value.typeId() == QMetaType::Double && !std::isfinite(value.toDouble());
}

} // namespace

// Record --------------------------------------------------------------------------------------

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

Row Record::storedRowOf(Row row) const
{
    for (const auto& [column, value] : m_unreadable)
        row[std::size_t(column)] = value;
    return row;
}

bool Record::willChange()
{
    if (!m_context)
        return true; // not in a store yet: inserted whole
    if (!m_context->isOnOwnThread("Record::willChange"))
        return false;
    if (m_dirty || m_pk == 0 || m_deleted)
        return true;
    m_storedRow = storedRowOf(fullRow());
    m_dirty = true;
    m_context->markDirty(shared_from_this());
    return true;
}

bool Record::isUnreadable(int column) const
{
    return std::any_of(m_unreadable.begin(), m_unreadable.end(),
                       [column](const auto& entry) { return entry.first == column; });
}

void Record::forgetUnreadable(int column)
{
    std::erase_if(m_unreadable, [column](const auto& entry) { return entry.first == column; });
}

void Record::discardChanges()
{
    if (m_context && m_context->isOnOwnThread("Record::discardChanges"))
        m_context->discardRecord(shared_from_this());
}

// Relationships -------------------------------------------------------------------------------

void RelationBase::ensureLoaded() const
{
    if (m_loaded)
        return;
    if (!m_owner.m_context || m_owner.m_pk == 0) {
        m_loaded = true;
        return;
    }
    if (!m_owner.m_context->isOnOwnThread("cargar una relación"))
        return;
    m_loaded = true;
    const_cast<RelationBase*>(this)->adopt(m_owner.m_context->loadChildren(m_owner, m_target));
}

bool RelationBase::willChangeContents()
{
    if (!m_owner.willChange())
        return false;
    m_changed = true;
    return true;
}

void RelationBase::attach(const std::shared_ptr<Record>& record)
{
    Q_ASSERT(record);
    const std::shared_ptr<Record> owner = m_owner.weak_from_this().lock();
    Q_ASSERT_X(owner, "RelationBase::attach", "records must be created with std::make_shared");
    if (record->m_owner.lock() == owner && !record->m_deleted)
        return;
    ModelContext* context = m_owner.m_context ? m_owner.m_context : record->m_context;
    if (record->m_deleted && context)
        context->undoRemoval(record);
    if (const auto previous = record->m_owner.lock(); previous && previous != owner) {
        for (RelationBase* relation : previous->relationships()) {
            if (&relation->m_target == &m_target && relation->willChangeContents())
                relation->erase(record.get());
        }
    }
    record->willChange(); // the owner column changes
    record->m_owner = owner;
    record->m_ownerPk = owner->m_pk;
    if (m_owner.m_context && record->m_pk == 0)
        m_owner.m_context->registerInserted(record);
}

void RelationBase::detach(const std::shared_ptr<Record>& record)
{
    erase(record.get());
    ModelContext* context = record->m_context ? record->m_context : m_owner.m_context;
    if (!context) {
        record->m_owner.reset();
        record->m_ownerPk = 0;
        return;
    }
    // A record that always belongs to an owner goes with the save that takes it out.
    if (record->m_pk == 0) {
        context->forgetInserted(record);
        record->m_owner.reset();
        record->m_ownerPk = 0;
        return;
    }
    context->cascadeDelete(record);
}

// Context -------------------------------------------------------------------------------------

ModelContext::ModelContext(std::shared_ptr<SqliteDatabase> database, bool readOnly, QObject* parent)
    : QObject(parent)
    , m_database(std::move(database))
    , m_readOnly(readOnly)
{
}

ModelContext::~ModelContext()
{
    // Records can outlive the context; they must not reach back into it.
    for (const auto& weak : std::as_const(m_live)) {
        if (const auto record = weak.lock())
            record->m_context = nullptr;
    }
    for (const auto& [record, order] : m_inserted)
        record->m_context = nullptr;
    for (const auto* set : {&m_dirty, &m_removed}) {
        for (const auto& record : *set)
            record->m_context = nullptr;
    }
}

bool ModelContext::isOnOwnThread(const char* what) const
{
    if (thread() == QThread::currentThread())
        return true;
    qCCritical(lcStore) << "Llamada al almacén desde otro hilo, rechazada:" << what;
    return false;
}

void ModelContext::markDirty(const std::shared_ptr<Record>& record)
{
    m_dirty.insert(record);
}

void ModelContext::registerInserted(const std::shared_ptr<Record>& record)
{
    if (record->m_pk != 0)
        return;
    record->m_context = this;
    record->m_deleted = false;
    m_inserted.try_emplace(record, ++m_insertCount);
    for (RelationBase* relation : record->relationships()) {
        if (relation->isLoaded()) {
            for (const auto& child : relation->records())
                registerInserted(child);
        }
    }
}

void ModelContext::forgetInserted(const std::shared_ptr<Record>& record)
{
    m_inserted.erase(record);
    for (RelationBase* relation : record->relationships()) {
        for (const auto& child : relation->records())
            forgetInserted(child);
    }
}

void ModelContext::insert(const std::shared_ptr<Record>& record)
{
    if (!record || !isOnOwnThread("insert"))
        return;
    if (record->m_deleted && record->m_pk != 0) {
        undoRemoval(record);
        return;
    }
    registerInserted(record);
}

void ModelContext::remove(const std::shared_ptr<Record>& record)
{
    if (!record || record->m_deleted || !isOnOwnThread("remove"))
        return;
    if (const auto owner = record->m_owner.lock()) {
        for (RelationBase* relation : owner->relationships()) {
            if (&relation->m_target == &record->entity() && relation->willChangeContents())
                relation->erase(record.get());
        }
    }
    if (record->m_pk == 0) {
        forgetInserted(record);
        record->m_deleted = true;
        return;
    }
    cascadeDelete(record);
}

void ModelContext::cascadeDelete(const std::shared_ptr<Record>& record)
{
    if (record->m_pk == 0) {
        forgetInserted(record);
        record->m_deleted = true;
        return;
    }
    record->m_deleted = true;
    record->m_context = this;
    m_removed.insert(record);
    for (RelationBase* relation : record->relationships()) {
        relation->ensureLoaded();
        for (const auto& child : relation->records())
            cascadeDelete(child);
    }
}

void ModelContext::undoRemoval(const std::shared_ptr<Record>& record)
{
    if (!m_removed.erase(record) && record->m_pk != 0)
        return;
    record->m_deleted = false;
    for (RelationBase* relation : record->relationships()) {
        for (const auto& child : relation->records())
            undoRemoval(child);
    }
}

void ModelContext::restoreStoredValues(Record& record)
{
    if (!record.m_dirty)
        return;
    const Row stored = std::move(record.m_storedRow);
    record.m_storedRow.clear();
    record.m_dirty = false;
    const Entity& entity = record.entity();
    const Row attributes(stored.begin(), stored.begin() + qsizetype(entity.columns.size()));
    record.m_unreadable.clear();
    for (int column : record.applyAttributeRow(attributes))
        record.m_unreadable.emplace_back(column, attributes[std::size_t(column)]);
    if (!entity.ownerColumn.isEmpty()) {
        const qint64 owner = stored.back().isNull() ? 0 : stored.back().toLongLong();
        if (record.ownerPersistentID() != owner)
            record.m_owner.reset();
        record.m_ownerPk = owner;
    }
    // Relationship contents are read again from the store on next use: records attached
    // since leave, records taken out come back.
    for (RelationBase* relation : record.relationships()) {
        if (relation->m_changed) {
            for (const auto& child : relation->records()) {
                if (child->m_pk == 0)
                    forgetInserted(child);
            }
            std::vector<std::shared_ptr<Record>> takenOut;
            for (const auto& removed : m_removed) {
                if (&removed->entity() == &relation->m_target && removed->ownerPersistentID() == record.m_pk)
                    takenOut.push_back(removed);
            }
            for (const auto& child : takenOut)
                undoRemoval(child);
            relation->m_changed = false;
            relation->clear();
            relation->m_loaded = false;
        }
    }
}

void ModelContext::putBackIntoOwner(const std::shared_ptr<Record>& record)
{
    const Entity& entity = record->entity();
    if (!entity.ownerEntity || record->m_ownerPk == 0)
        return;
    const auto it = m_live.find(Key{entity.ownerEntity, record->m_ownerPk});
    const auto owner = it != m_live.end() ? it->lock() : nullptr;
    if (!owner)
        return;
    record->m_owner = owner;
    for (RelationBase* relation : owner->relationships()) {
        if (&relation->m_target != &entity || !relation->isLoaded())
            continue;
        const auto contents = relation->records();
        if (std::find(contents.begin(), contents.end(), record) == contents.end())
            relation->adopt({record});
    }
}

void ModelContext::discardRecord(const std::shared_ptr<Record>& record)
{
    if (m_inserted.contains(record)) {
        forgetInserted(record);
        if (const auto owner = record->m_owner.lock()) {
            for (RelationBase* relation : owner->relationships()) {
                if (&relation->m_target == &record->entity())
                    relation->erase(record.get());
            }
        }
        record->m_owner.reset();
        record->m_context = nullptr;
        return;
    }
    const bool wasRemoved = record->m_deleted;
    if (wasRemoved)
        undoRemoval(record);
    const bool wasDirty = record->m_dirty;
    restoreStoredValues(*record);
    m_dirty.erase(record);
    if (wasRemoved || wasDirty)
        putBackIntoOwner(record);
}

void ModelContext::discardChanges()
{
    if (!isOnOwnThread("discardChanges"))
        return;
    for (const auto& [record, order] : m_inserted)
        record->m_context = nullptr;
    m_inserted.clear();
    for (const auto& record : m_removed)
        record->m_deleted = false;
    const auto removed = std::exchange(m_removed, {});
    for (const auto& record : m_dirty)
        restoreStoredValues(*record);
    const auto dirty = std::exchange(m_dirty, {});
    // Records taken out of owners whose lists were not read again go back where they were.
    for (const auto& record : removed)
        putBackIntoOwner(record);
    for (const auto& record : dirty)
        putBackIntoOwner(record);
}

std::vector<ModelContext::Update> ModelContext::pendingUpdates() const
{
    std::vector<Update> updates;
    for (const auto& record : m_dirty) {
        if (record->m_deleted || record->m_pk == 0)
            continue;
        Row row = record->fullRow();
        std::vector<int> columns;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // A stored value no member can hold stays as it is unless it was written.
            if (row[i] != record->m_storedRow[i] && !record->isUnreadable(int(i)))
                columns.push_back(int(i));
        }
        if (!columns.empty())
            updates.push_back(Update{record, std::move(row), std::move(columns)});
    }
    return updates;
}

bool ModelContext::hasChanges()
{
    if (!isOnOwnThread("hasChanges"))
        return false;
    if (!m_inserted.empty() || !m_removed.empty())
        return true;
    return !pendingUpdates().empty();
}

std::expected<void, StoreError> ModelContext::checkValues(const std::vector<std::shared_ptr<Record>>& inserts,
                                                          const std::vector<Update>& updates) const
{
    auto refuse = [](const Record& record, int position) {
        const QString detail = u"%1.%2 no es un número finito"_s.arg(record.entity().name,
                                                                       columnName(record.entity(), position));
        qCWarning(lcStore) << "Valor rechazado:" << detail;
        return std::unexpected(StoreError{StoreError::Code::invalidValue, detail});
    };
    for (const auto& record : inserts) {
        const Row row = record->fullRow();
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (isNonFinite(row[i]))
                return refuse(*record, int(i));
        }
    }
    for (const Update& update : updates) {
        for (int column : update.columns) {
            if (isNonFinite(update.row[std::size_t(column)]))
                return refuse(*update.record, column);
        }
    }
    return {};
}

std::expected<void, StoreError> ModelContext::checkTracking()
{
    for (auto it = m_live.begin(); it != m_live.end();) {
        const auto record = it->lock();
        if (!record) {
            it = m_live.erase(it);
            continue;
        }
        ++it;
        if (record->m_dirty || record->m_deleted || record->m_checkRow.empty())
            continue;
        const Row row = record->fullRow();
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i] != record->m_checkRow[i]) {
                const QString detail = u"%1.%2 cambió sin set() ni willChange()"_s.arg(
                    record->entity().name, columnName(record->entity(), int(i)));
                qCCritical(lcStore) << "Cambio sin seguimiento:" << detail;
                return std::unexpected(StoreError{StoreError::Code::saveFailed, detail});
            }
        }
    }
    return {};
}

std::expected<SqliteStatement*, StoreError> ModelContext::cachedStatement(const QString& sql, StoreError::Code code)
{
    if (const auto it = m_statements.constFind(sql); it != m_statements.constEnd())
        return it->get();
    auto prepared = m_database->prepare(sql);
    if (!prepared) {
        qCWarning(lcStore) << "No se pudo preparar" << sql << ":" << prepared.error();
        return std::unexpected(StoreError{code, prepared.error()});
    }
    auto statement = std::make_shared<SqliteStatement>(std::move(*prepared));
    m_statements.insert(sql, statement);
    return statement.get();
}

std::expected<void, StoreError> ModelContext::write(const std::vector<std::shared_ptr<Record>>& inserts,
                                                    std::vector<Update>& updates,
                                                    const std::vector<std::shared_ptr<Record>>& deletes)
{
    auto fail = [&](StoreError error) -> std::expected<void, StoreError> {
        (void)m_database->execute(u"ROLLBACK"_s);
        for (const auto& record : inserts)
            record->m_pk = 0;
        qCWarning(lcStore) << "No se pudo guardar:" << error.detail;
        return std::unexpected(std::move(error));
    };
    if (auto begun = m_database->execute(u"BEGIN IMMEDIATE"_s); !begun)
        return std::unexpected(StoreError{StoreError::Code::saveFailed, begun.error()});

    for (const auto& record : inserts) {
        const Entity& entity = record->entity();
        QStringList names{u"version"_s};
        for (const Column& column : entity.columns)
            names.append(quoted(column.name));
        if (!entity.ownerColumn.isEmpty())
            names.append(quoted(entity.ownerColumn));
        auto statement = cachedStatement(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
                                             quoted(entity.name), names.join(u", "_s),
                                             QStringList(names.size(), u"?"_s).join(u", "_s)),
                                         StoreError::Code::saveFailed);
        if (!statement)
            return fail(statement.error());
        const Row row = record->fullRow();
        (*statement)->bind(1, qint64(1));
        for (std::size_t i = 0; i < row.size(); ++i)
            (*statement)->bind(int(i) + 2, row[i]);
        if (!(*statement)->run())
            return fail(StoreError{StoreError::Code::saveFailed, (*statement)->error()});
        record->m_pk = m_database->lastInsertRowId();
    }
    // Rows are taken again now that records moved to a new owner can name its identity.
    if (!inserts.empty())
        updates = pendingUpdates();
    for (const Update& update : updates) {
        const Record& record = *update.record;
        const Entity& entity = record.entity();
        QStringList assignments;
        for (int column : update.columns)
            assignments.append(quoted(columnName(entity, column)) + u" = ?"_s);
        assignments.append(u"version = version + 1"_s);
        auto statement = cachedStatement(
            u"UPDATE %1 SET %2 WHERE pk = ? AND version = ?"_s.arg(quoted(entity.name), assignments.join(u", "_s)),
            StoreError::Code::saveFailed);
        if (!statement)
            return fail(statement.error());
        int parameter = 1;
        for (int column : update.columns)
            (*statement)->bind(parameter++, update.row[std::size_t(column)]);
        (*statement)->bind(parameter++, record.m_pk);
        (*statement)->bind(parameter, record.m_version);
        if (!(*statement)->run())
            return fail(StoreError{StoreError::Code::saveFailed, (*statement)->error()});
        // No row at this version: another process changed or deleted it since it was read.
        if (m_database->changes() != 1)
            return fail(StoreError{StoreError::Code::conflict,
                                   u"%1 %2 cambió en otro proceso"_s.arg(entity.name).arg(record.m_pk)});
    }
    for (const auto& record : deletes) {
        auto statement = cachedStatement(u"DELETE FROM %1 WHERE pk = ?"_s.arg(quoted(record->entity().name)),
                                         StoreError::Code::saveFailed);
        if (!statement)
            return fail(statement.error());
        (*statement)->bind(1, record->m_pk);
        if (!(*statement)->run())
            return fail(StoreError{StoreError::Code::saveFailed, (*statement)->error()});
    }
    if (auto committed = m_database->execute(u"COMMIT"_s); !committed)
        return fail(StoreError{StoreError::Code::saveFailed, committed.error()});
    return {};
}

std::expected<void, StoreError> ModelContext::save()
{
    if (!isOnOwnThread("save"))
        return std::unexpected(StoreError{StoreError::Code::wrongThread, u"save"_s});
    if (m_checksTracking) {
        if (auto checked = checkTracking(); !checked)
            return checked;
    }

    // Owners before what they own, so that an owner's identity exists when its records refer to
    // it; records of one kind in the order they came in, which is the order they are read back.
    std::vector<std::pair<std::shared_ptr<Record>, quint64>> ordered(m_inserted.begin(), m_inserted.end());
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first->entity().schemaOrder, a.second) < std::pair(b.first->entity().schemaOrder, b.second);
    });
    std::vector<std::shared_ptr<Record>> inserts;
    inserts.reserve(ordered.size());
    for (auto& [record, order] : ordered)
        inserts.push_back(std::move(record));
    std::vector<std::shared_ptr<Record>> deletes;
    for (const auto& record : m_removed) {
        if (record->m_pk != 0)
            deletes.push_back(record);
    }
    std::vector<Update> updates = pendingUpdates();

    auto settleUnchanged = [this] {
        for (const auto& record : m_dirty) {
            record->m_dirty = false;
            record->m_storedRow.clear();
            for (RelationBase* relation : record->relationships())
                relation->m_changed = false;
        }
        m_dirty.clear();
    };
    if (inserts.empty() && deletes.empty() && updates.empty()) {
        settleUnchanged();
        m_removed.clear();
        return {};
    }
    if (m_readOnly)
        return std::unexpected(StoreError{StoreError::Code::readOnly, u"el almacén está abierto solo para lectura"_s});
    if (auto valid = checkValues(inserts, updates); !valid)
        return valid;
    if (auto written = write(inserts, updates, deletes); !written)
        return written;

    QList<QUuid> changedMeetings;
    for (const auto& record : inserts) {
        record->m_version = 1;
        record->m_ownerPk = record->ownerPersistentID();
        m_live.insert(Key{&record->entity(), record->m_pk}, record);
        if (m_checksTracking)
            record->m_checkRow = record->fullRow();
        noteAffectedMeeting(*record, {}, changedMeetings);
    }
    for (const Update& update : updates) {
        Record& record = *update.record;
        ++record.m_version;
        record.m_ownerPk = record.ownerPersistentID();
        for (int column : update.columns)
            record.forgetUnreadable(column);
        noteAffectedMeeting(record, record.m_storedRow, changedMeetings);
    }
    for (const auto& record : m_dirty) {
        if (m_checksTracking && record->m_pk != 0 && !record->m_deleted)
            record->m_checkRow = record->fullRow();
    }
    settleUnchanged();
    for (const auto& record : deletes) {
        m_live.remove(Key{&record->entity(), record->m_pk});
        noteAffectedMeeting(*record, {}, changedMeetings);
    }
    for (const auto& record : deletes)
        record->m_pk = 0;
    m_inserted.clear();
    m_removed.clear();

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
                note(rootMeeting(owner->lock()));
        }
    }
}

std::shared_ptr<Record> ModelContext::materialize(const Entity& entity, SqliteStatement& statement)
{
    const qint64 pk = statement.integer(0);
    // One lookup finds the live object or the slot for the new one; nothing else is added to
    // the map before the slot is filled.
    std::weak_ptr<Record>& slot = m_live[Key{&entity, pk}];
    if (auto live = slot.lock())
        return live;
    // The identifier comes from the row: no new one is made for the object.
    const auto record = [&] {
        const RecordLoading loading;
        return entity.create();
    }();
    // Members are read from the statement in place (pk and version come first).
    constexpr int firstMember = 2;
    const StoredRow row(statement.handle);
    // A stored value no member can hold (an enumeration string written by a newer build) reads
    // as the member's initial value and is kept, so that an unrelated save never rewrites it.
    for (int column : record->readAttributes(row, firstMember))
        record->m_unreadable.emplace_back(column,
                                          row.value(firstMember + column, entity.columns[std::size_t(column)].type));
    if (!entity.ownerColumn.isEmpty())
        record->m_ownerPk = row.integer(firstMember + int(entity.columns.size()));
    record->m_pk = pk;
    record->m_version = statement.integer(1);
    record->m_context = this;
    if (m_checksTracking)
        record->m_checkRow = record->fullRow();
    for (RelationBase* relation : record->relationships())
        relation->m_loaded = false;
    slot = record;
    return record;
}

std::expected<SqliteStatement*, StoreError> ModelContext::selectStatement(const Entity& entity, const QString& columns,
                                                                         const FetchDescriptor& descriptor)
{
    QString sql = u"SELECT %1 FROM %2"_s.arg(columns, quoted(entity.name));
    QStringList conditions;
    for (const Condition& condition : descriptor.predicate) {
        const auto type = knownColumnType(entity, condition.column);
        if (!type)
            return std::unexpected(StoreError{StoreError::Code::fetchFailed,
                                              u"columna desconocida: %1"_s.arg(condition.column)});
        if (takesValue(condition.op) && !fitsColumn(condition.value, *type))
            return std::unexpected(
                StoreError{StoreError::Code::fetchFailed,
                           u"valor de tipo %1 para la columna %2.%3"_s.arg(
                               QString::fromLatin1(condition.value.typeName()), entity.name, condition.column)});
        conditions.append(quoted(condition.column) + comparison(condition.op));
    }
    if (!conditions.isEmpty())
        sql += u" WHERE "_s + conditions.join(u" AND "_s);
    QStringList order;
    for (const SortDescriptor& sort : descriptor.sortBy) {
        if (!knownColumnType(entity, sort.column))
            return std::unexpected(
                StoreError{StoreError::Code::fetchFailed, u"columna desconocida: %1"_s.arg(sort.column)});
        order.append(quoted(sort.column) + (sort.ascending ? u" ASC"_s : u" DESC"_s));
    }
    order.append(u"pk ASC"_s);
    sql += u" ORDER BY "_s + order.join(u", "_s);
    if (descriptor.fetchLimit)
        sql += u" LIMIT ?"_s;

    auto prepared = cachedStatement(sql, StoreError::Code::fetchFailed);
    if (!prepared)
        return prepared;
    SqliteStatement& statement = **prepared;
    int parameter = 1;
    for (const Condition& condition : descriptor.predicate) {
        if (takesValue(condition.op))
            statement.bind(parameter++, condition.value);
    }
    // Records pending removal are left out, so the limit counts one more for each of them.
    if (descriptor.fetchLimit)
        statement.bind(parameter, qint64(*descriptor.fetchLimit) + qint64(m_removed.size()));
    return prepared;
}

std::expected<std::vector<std::shared_ptr<Record>>, StoreError>
ModelContext::fetchRecords(const Entity& entity, const FetchDescriptor& descriptor)
{
    if (!isOnOwnThread("fetch"))
        return std::unexpected(StoreError{StoreError::Code::wrongThread, u"fetch %1"_s.arg(entity.name)});
    auto prepared = selectStatement(entity, columnList(entity), descriptor);
    if (!prepared)
        return std::unexpected(prepared.error());
    SqliteStatement& statement = **prepared;
    std::vector<std::shared_ptr<Record>> records;
    while (statement.step()) {
        auto record = materialize(entity, statement);
        if (!record->m_deleted)
            records.push_back(std::move(record));
    }
    const bool failed = statement.failed();
    const QString error = failed ? statement.error() : QString();
    statement.reset();
    if (failed)
        return std::unexpected(StoreError{StoreError::Code::fetchFailed, error});
    if (descriptor.fetchLimit && records.size() > std::size_t(*descriptor.fetchLimit))
        records.resize(std::size_t(*descriptor.fetchLimit));
    return records;
}

std::expected<void, StoreError> ModelContext::fetchColumns(const Entity& entity, const FetchDescriptor& descriptor,
                                                           const std::vector<int>& columns,
                                                           const std::function<void(const Record*, const StoredRow&)>& take)
{
    if (!isOnOwnThread("fetch"))
        return std::unexpected(StoreError{StoreError::Code::wrongThread, u"fetch %1"_s.arg(entity.name)});
    QStringList names{u"pk"_s};
    for (int column : columns)
        names.append(quoted(entity.columns.at(std::size_t(column)).name));
    auto prepared = selectStatement(entity, names.join(u", "_s), descriptor);
    if (!prepared)
        return std::unexpected(prepared.error());
    SqliteStatement& statement = **prepared;
    std::size_t taken = 0;
    const std::size_t limit = descriptor.fetchLimit ? std::size_t(std::max(0, *descriptor.fetchLimit)) : SIZE_MAX;
    while (taken < limit && statement.step()) {
        const auto it = m_live.constFind(Key{&entity, statement.integer(0)});
        const auto live = it != m_live.constEnd() ? it->lock() : nullptr;
        if (live && live->m_deleted)
            continue;
        take(live.get(), StoredRow(statement.handle));
        ++taken;
    }
    const bool failed = statement.failed();
    const QString error = failed ? statement.error() : QString();
    statement.reset();
    if (failed)
        return std::unexpected(StoreError{StoreError::Code::fetchFailed, error});
    return {};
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
        // A record moved to another owner in memory belongs there until the next save.
        const auto current = child->m_owner.lock();
        if (current ? current.get() != &owner : child->m_ownerPk != owner.m_pk)
            continue;
        child->m_owner = const_cast<Record&>(owner).shared_from_this();
        children.push_back(std::move(child));
    }
    return children;
}

std::expected<void, StoreError> ModelContext::prefetchRelations(const std::vector<RelationBase*>& relations)
{
    if (!isOnOwnThread("prefetch"))
        return std::unexpected(StoreError{StoreError::Code::wrongThread, u"prefetch"_s});
    std::unordered_map<qint64, RelationBase*> byOwner;
    for (RelationBase* relation : relations) {
        if (!relation->m_loaded && relation->m_owner.m_pk != 0 && relation->m_owner.m_context == this)
            byOwner.emplace(relation->m_owner.m_pk, relation);
    }
    if (byOwner.empty())
        return {};
    const Entity& target = byOwner.begin()->second->m_target;
    std::vector<qint64> owners;
    owners.reserve(byOwner.size());
    for (const auto& [pk, relation] : byOwner)
        owners.push_back(pk);
    std::sort(owners.begin(), owners.end());

    for (std::size_t first = 0; first < owners.size(); first += kOwnersPerQuery) {
        const std::size_t count = std::min<std::size_t>(kOwnersPerQuery, owners.size() - first);
        // By owner, then in the store's order: the owner index gives that order without sorting,
        // and each owner's records come together.
        const QString sql = u"SELECT %1 FROM %2 WHERE %3 IN (%4) ORDER BY %3 ASC, pk ASC"_s.arg(
            columnList(target), quoted(target.name), quoted(target.ownerColumn),
            QStringList(qsizetype(count), u"?"_s).join(u", "_s));
        auto prepared = cachedStatement(sql, StoreError::Code::fetchFailed);
        if (!prepared)
            return std::unexpected(prepared.error());
        SqliteStatement& statement = **prepared;
        for (std::size_t i = 0; i < count; ++i)
            statement.bind(int(i) + 1, owners[first + i]);
        // Contents are handed over only once the whole query succeeded.
        std::vector<std::pair<RelationBase*, std::vector<std::shared_ptr<Record>>>> loaded;
        loaded.reserve(count);
        std::unordered_map<RelationBase*, std::size_t> positions; // a record moved in memory joins its new owner's
        qint64 currentPk = 0;
        std::shared_ptr<Record> currentOwner;
        std::size_t current = 0;
        std::size_t rows = 0;
        while (statement.step()) {
            ++rows;
            auto child = materialize(target, statement);
            if (child->m_deleted)
                continue;
            const qint64 ownerPk = child->ownerPersistentID();
            if (ownerPk != currentPk || !currentOwner) {
                const auto it = byOwner.find(ownerPk);
                if (it == byOwner.end())
                    continue; // moved to an owner outside this batch in memory
                currentPk = ownerPk;
                currentOwner = it->second->m_owner.shared_from_this();
                const auto [position, added] = positions.try_emplace(it->second, loaded.size());
                if (added)
                    loaded.emplace_back(it->second, std::vector<std::shared_ptr<Record>>());
                current = position->second;
            }
            if (const auto owner = child->m_owner.lock(); owner && owner != currentOwner)
                continue;
            child->m_owner = currentOwner;
            loaded[current].second.push_back(std::move(child));
        }
        const bool failed = statement.failed();
        const QString error = failed ? statement.error() : QString();
        statement.reset();
        if (failed)
            return std::unexpected(StoreError{StoreError::Code::fetchFailed, error});
        for (auto& [relation, children] : loaded) {
            if (relation->m_loaded)
                continue;
            relation->m_loaded = true;
            relation->adopt(std::move(children));
        }
        for (std::size_t i = 0; i < count; ++i)
            byOwner.at(owners[first + i])->m_loaded = true;
        // The owners still to come likely hold as many records each: make room for them at
        // once rather than by growing the identity map step by step.
        if (first == 0 && count < owners.size())
            m_live.reserve(m_live.size() + qsizetype(rows * (owners.size() - count) / count));
    }
    return {};
}

std::shared_ptr<Record> ModelContext::recordWithPk(const Entity& entity, qint64 pk)
{
    if (const auto it = m_live.find(Key{&entity, pk}); it != m_live.end()) {
        if (auto live = it->lock())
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
