#pragma once

#include "store/FetchDescriptor.h"
#include "store/Record.h"
#include "store/StoreError.h"

#include <QHash>
#include <QObject>
#include <QUuid>

#include <expected>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace tessaro {

class SqliteDatabase;
struct SqliteStatement;

/// The object context of the meeting store, confined to the thread that created it. It keeps
/// at most one live object per stored record, so every screen and service shares the same
/// objects. Writers change members in place and call `save()`, which writes every changed,
/// inserted and deleted record in one transaction and then announces which meetings changed.
///
/// Changes to a record are found by comparing it with what the store holds, so a changed record
/// must stay referenced until the next save; inserted, detached and deleted records are kept by
/// the context until then.
class ModelContext : public QObject {
    Q_OBJECT

public:
    ModelContext(std::shared_ptr<SqliteDatabase> database, bool readOnly, QObject* parent = nullptr);
    ~ModelContext() override;

    bool isReadOnly() const { return m_readOnly; }

    /// Adds a new record (a meeting, or a record that belongs to no meeting) to the context.
    /// Records attached to an inserted record through its relationships are inserted with it.
    void insert(const std::shared_ptr<Record>& record);

    /// Deletes a record and, in cascade, everything it owns; takes it out of its owner.
    void remove(const std::shared_ptr<Record>& record);

    /// Writes every change in one transaction. On failure nothing is written and the changes
    /// stay pending.
    std::expected<void, StoreError> save();

    /// True when a save would write something.
    bool hasChanges();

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
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept
        {
            return std::hash<const void*>()(key.entity) ^ std::hash<qint64>()(key.pk * 1000003);
        }
    };
    struct Statements;

    std::expected<std::vector<std::shared_ptr<Record>>, StoreError> fetchRecords(const Entity& entity,
                                                                                 const FetchDescriptor& descriptor);
    std::vector<std::shared_ptr<Record>> loadChildren(const Record& owner, const Entity& target);
    std::shared_ptr<Record> recordWithPk(const Entity& entity, qint64 pk);
    std::shared_ptr<Record> materialize(const Entity& entity, SqliteStatement& statement);
    void keepUntilSave(const std::shared_ptr<Record>& record);
    void collectGraph(std::vector<std::shared_ptr<Record>>& out);
    void cascadeDelete(const std::shared_ptr<Record>& record);
    void noteAffectedMeeting(const Record& record, const Row& previousRow, QList<QUuid>& meetings);
    Statements& statementsFor(const Entity& entity);

    std::shared_ptr<SqliteDatabase> m_database;
    bool m_readOnly;
    std::unordered_map<Key, std::weak_ptr<Record>, KeyHash> m_live;
    std::unordered_set<std::shared_ptr<Record>> m_pending;
    std::unordered_map<const Entity*, std::unique_ptr<Statements>> m_statements;
};

} // namespace tessaro
