#pragma once

#include "store/FetchDescriptor.h"
#include "store/Record.h"
#include "store/StoreError.h"

#include <QHash>
#include <QObject>
#include <QUuid>

#include <expected>
#include <functional>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace tessaro {

class SqliteDatabase;
struct SqliteStatement;

/// The object context of the meeting store, confined to the thread that created it (every entry
/// point checks, in every build). It keeps at most one live object per stored record, so every
/// screen and service shares the same objects.
///
/// Writers change stored records through `Record::set()` or `Record::willChange()`; the context
/// then holds the record until the next `save()`, which writes the inserted, changed and deleted
/// records (only the changed columns) in one transaction and announces which meetings changed.
/// A save costs what changed, never what is loaded. A writer whose save fails discards its own
/// change (`Record::discardChanges()`), so that other writers' saves go on.
class ModelContext : public QObject {
    Q_OBJECT

public:
    ModelContext(std::shared_ptr<SqliteDatabase> database, bool readOnly, QObject* parent = nullptr);
    ~ModelContext() override;

    bool isReadOnly() const { return m_readOnly; }

    /// Compares every live record with the row it was read from at each save and fails the
    /// save on a change that bypassed `set()`/`willChange()`. Costs what is loaded: for tests.
    void setChecksTracking(bool checks) { m_checksTracking = checks; }
    bool checksTracking() const { return m_checksTracking; }

    /// Adds a new record (a meeting, or a record that belongs to no meeting) to the context.
    /// Records attached to an inserted record through its relationships are inserted with it.
    void insert(const std::shared_ptr<Record>& record);

    /// Deletes a record and, in cascade, everything it owns; takes it out of its owner. From
    /// now on no fetch returns it.
    void remove(const std::shared_ptr<Record>& record);

    /// Writes every change in one transaction. On failure nothing is written and the context
    /// is as it was before the save: the changes stay pending.
    std::expected<void, StoreError> save();

    /// True when a save would write something.
    bool hasChanges();

    /// Gives every changed record its stored values back, lets pending inserts go and undoes
    /// pending removals.
    void discardChanges();

    template <class T>
    std::expected<std::vector<std::shared_ptr<T>>, StoreError> fetch(const FetchDescriptor& descriptor = {})
    {
        auto records = fetchRecords(T::staticEntity(), descriptor);
        if (!records)
            return std::unexpected(records.error());
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(records->size());
        for (auto& record : *records)
            typed.push_back(std::static_pointer_cast<T>(std::move(record)));
        return typed;
    }

    /// Reads only the columns of `members` of the records `descriptor` selects, without making
    /// records (a list shows a few members of many records). A record that is live gives its
    /// current values; records pending removal are left out, as from every fetch; a stored
    /// value no member can hold reads as the member's initial value.
    template <class R, class... T>
    std::expected<std::vector<std::tuple<T...>>, StoreError> fetchMembers(const FetchDescriptor& descriptor,
                                                                         T R::*... members)
    {
        std::vector<std::tuple<T...>> values;
        auto read = fetchColumns(R::staticEntity(), descriptor, {R::columnIndex(members)...},
                                 [&](const Record* live, const StoredRow& row) {
                                     if (live) {
                                         const R& record = static_cast<const R&>(*live);
                                         values.emplace_back(record.*members...);
                                         return;
                                     }
                                     const R& initial = R::prototype();
                                     std::tuple<T...> item{initial.*members...};
                                     // The row holds the identity, then the members in order.
                                     std::apply([&](auto&... value) {
                                         int column = 1;
                                         (readStored(row, column++, value), ...);
                                     }, item);
                                     values.push_back(std::move(item));
                                 });
        if (!read)
            return std::unexpected(read.error());
        return values;
    }

    /// Loads one relationship of many owners with one query per 500 owners
    /// (`WHERE owner IN (…)`) instead of one query per owner.
    template <class Owner, class Relation>
    std::expected<void, StoreError> prefetch(const std::vector<std::shared_ptr<Owner>>& owners,
                                             Relation Owner::*relation)
    {
        std::vector<RelationBase*> relations;
        relations.reserve(owners.size());
        for (const auto& owner : owners)
            relations.push_back(&((*owner).*relation));
        return prefetchRelations(relations);
    }

    /// True on the context's thread; elsewhere logs the refused call `what` and returns false.
    bool isOnOwnThread(const char* what) const;

Q_SIGNALS:
    /// After a save that changed the meeting or anything it owns (also when it was inserted or deleted).
    void meetingChanged(const QUuid& meetingID);
    /// After a save that changed any meeting: the list of meetings should be read again.
    void meetingsChanged();
    /// After every save that wrote something. Records that belong to no meeting (vocabulary
    /// terms) announce their changes only here.
    void saved();

private:
    friend class RelationBase;
    friend class Record;

    struct Key {
        const Entity* entity;
        qint64 pk;
        bool operator==(const Key&) const = default;
        friend std::size_t qHash(const Key& key, std::size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.entity, key.pk);
        }
    };
    struct Update {
        std::shared_ptr<Record> record;
        Row row;
        std::vector<int> columns; // positions in the full row
    };

    std::expected<std::vector<std::shared_ptr<Record>>, StoreError> fetchRecords(const Entity& entity,
                                                                                 const FetchDescriptor& descriptor);
    std::expected<SqliteStatement*, StoreError> selectStatement(const Entity& entity, const QString& columns,
                                                                const FetchDescriptor& descriptor);
    std::expected<void, StoreError> fetchColumns(const Entity& entity, const FetchDescriptor& descriptor,
                                                 const std::vector<int>& columns,
                                                 const std::function<void(const Record*, const StoredRow&)>& take);
    std::expected<void, StoreError> prefetchRelations(const std::vector<RelationBase*>& relations);
    std::vector<std::shared_ptr<Record>> loadChildren(const Record& owner, const Entity& target);
    std::shared_ptr<Record> recordWithPk(const Entity& entity, qint64 pk);
    std::shared_ptr<Record> materialize(const Entity& entity, SqliteStatement& statement);
    std::expected<SqliteStatement*, StoreError> cachedStatement(const QString& sql, StoreError::Code code);

    void markDirty(const std::shared_ptr<Record>& record);
    void registerInserted(const std::shared_ptr<Record>& record);
    void forgetInserted(const std::shared_ptr<Record>& record);
    void cascadeDelete(const std::shared_ptr<Record>& record);
    void undoRemoval(const std::shared_ptr<Record>& record);
    void restoreStoredValues(Record& record);
    void putBackIntoOwner(const std::shared_ptr<Record>& record);
    void discardRecord(const std::shared_ptr<Record>& record);

    std::vector<Update> pendingUpdates() const;
    std::expected<void, StoreError> checkValues(const std::vector<std::shared_ptr<Record>>& inserts,
                                                const std::vector<Update>& updates) const;
    std::expected<void, StoreError> checkTracking();
    std::expected<void, StoreError> write(const std::vector<std::shared_ptr<Record>>& inserts,
                                          std::vector<Update>& updates,
                                          const std::vector<std::shared_ptr<Record>>& deletes);
    void noteAffectedMeeting(const Record& record, const Row& previousRow, QList<QUuid>& meetings);

    std::shared_ptr<SqliteDatabase> m_database;
    bool m_readOnly;
    bool m_checksTracking = false;
    QHash<Key, std::weak_ptr<Record>> m_live; // open addressing: loading 200,000 records stays cache-friendly
    std::unordered_map<std::shared_ptr<Record>, quint64> m_inserted; // with the order they came in
    quint64 m_insertCount = 0;
    std::unordered_set<std::shared_ptr<Record>> m_dirty;
    std::unordered_set<std::shared_ptr<Record>> m_removed;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_statements;
};

} // namespace tessaro
