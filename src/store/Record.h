#pragma once

#include "store/StoredValue.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace tessaro {

class ModelContext;
class Record;
class RelationBase;

/// A stored column: its name (the member's name) and storage.
struct Column {
    QString name;
    ColumnType type;
    bool nullable;
};

/// The description of one persistent record type: its table, columns in declaration order and
/// the owner it belongs to (the inverse of the owner's relationship), if any.
struct Entity {
    QString name;
    std::vector<Column> columns;
    /// Column holding the owner's persistent identity ("meeting", "recording", "minutes"); empty for roots.
    QString ownerColumn;
    const Entity* ownerEntity = nullptr;
    /// Position in the schema; owners come before what they own.
    int schemaOrder = 0;
    std::function<std::shared_ptr<Record>()> create;
    /// The attribute values of a new record: the schema's defaults.
    std::function<Row()> initialRow;
};

/// A persistent record living in a `ModelContext`. There is at most one live object per stored
/// record, so pointer equality is persistent identity. Records are always held by
/// `std::shared_ptr` (create them with `std::make_shared`); owners hold what they own strongly
/// and are referred to weakly.
///
/// Members of a record that is not stored yet are written directly. A stored record is changed
/// through `set()`, or `willChange()` before writing members in place: that marks it dirty, keeps
/// its stored values for `discardChanges()` and makes its context hold it until the next save.
class Record : public std::enable_shared_from_this<Record> {
public:
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    virtual ~Record() = default;

    virtual const Entity& entity() const = 0;

    /// The store's identity of the record; 0 until it was first saved.
    qint64 persistentID() const { return m_pk; }
    /// The stored row's version: 0 until saved, then one more at each save that changed it.
    qint64 version() const { return m_version; }
    /// True once the record was deleted from its context (or taken out of its owner).
    bool isDeleted() const { return m_deleted; }
    /// True while the record belongs to a context and was not deleted from it.
    bool isInContext() const { return m_context != nullptr && !m_deleted; }
    /// True while the record has changes that the next save writes.
    bool isDirty() const { return m_dirty; }

    /// Call before changing members in place: the context keeps the record and its stored
    /// values until the next save. Refused (and logged) off the context's thread.
    bool willChange();
    /// Gives the record its stored values back; a pending insert leaves its context and a
    /// pending removal is undone.
    void discardChanges();

protected:
    Record() = default;

    virtual Row attributeRow() const = 0;
    /// Loads the members from a stored row; returns the columns whose stored value reads as
    /// something else (an enumeration string this build does not know).
    virtual std::vector<int> applyAttributeRow(const Row& row) = 0;
    /// The same from the row a statement stands on, whose members start at `firstColumn`.
    virtual std::vector<int> readAttributes(const StoredRow& row, int firstColumn) = 0;
    /// The relationships this record declares (the owning side), for cascade and faulting.
    virtual std::vector<RelationBase*> relationships() { return {}; }
    /// The owner, faulted in from the store when it is not live.
    std::shared_ptr<Record> ownerRecord() const;

    bool hasUnreadableValues() const { return !m_unreadable.empty(); }
    bool isUnreadable(int column) const;
    /// The member at `column` was written: its new value replaces the stored one at the save.
    void forgetUnreadable(int column);

private:
    friend class ModelContext;
    friend class RelationBase;

    qint64 ownerPersistentID() const;
    Row fullRow() const;
    /// The row as the store holds it: the row before the first change, with stored strings
    /// that no member can hold put back.
    Row storedRowOf(Row row) const;

    ModelContext* m_context = nullptr;
    std::weak_ptr<Record> m_owner;
    qint64 m_ownerPk = 0; // the stored owner while it is not live
    qint64 m_pk = 0;
    qint64 m_version = 0;
    Row m_storedRow;   // while dirty: the row as the store holds it
    Row m_checkRow;    // only while the context checks tracking: the row as last loaded or saved
    std::vector<std::pair<int, QVariant>> m_unreadable; // stored values no member can hold
    bool m_deleted = false;
    bool m_dirty = false;
};

/// The owning side of a relationship. Its contents are faulted in from the store on first use;
/// attaching a record sets the record's owner. A record taken out of its owner (removed or
/// replaced) is deleted at the next save, unless it was attached to an owner again by then.
/// Deleting the owner deletes what it holds.
class RelationBase {
public:
    RelationBase(const RelationBase&) = delete;
    RelationBase& operator=(const RelationBase&) = delete;
    virtual ~RelationBase() = default;

    const Entity& target() const { return m_target; }
    bool isLoaded() const { return m_loaded; }

protected:
    RelationBase(Record& owner, const Entity& target)
        : m_owner(owner)
        , m_target(target)
    {
    }

    void ensureLoaded() const;
    void attach(const std::shared_ptr<Record>& record);
    void detach(const std::shared_ptr<Record>& record);
    /// Marks the owner changed before the contents change; false when the change is refused.
    bool willChangeContents();

private:
    friend class ModelContext;
    friend class Record;

    virtual std::vector<std::shared_ptr<Record>> records() const = 0;
    virtual void adopt(std::vector<std::shared_ptr<Record>> records) = 0;
    /// Drops a record from the contents without touching its owner.
    virtual void erase(const Record* record) = 0;
    virtual void clear() = 0;

    Record& m_owner;
    const Entity& m_target;
    mutable bool m_loaded = true;
    bool m_changed = false; // contents changed since the last save
};

/// A to-many relationship: an unordered list in the store's order.
template <class T>
class ToMany final : public RelationBase {
public:
    explicit ToMany(Record& owner)
        : RelationBase(owner, T::staticEntity())
    {
    }

    const std::vector<std::shared_ptr<T>>& items() const
    {
        ensureLoaded();
        return m_items;
    }
    auto begin() const { return items().begin(); }
    auto end() const { return items().end(); }
    std::size_t size() const { return items().size(); }
    bool empty() const { return items().empty(); }

    void append(std::shared_ptr<T> item)
    {
        ensureLoaded();
        if (!willChangeContents())
            return;
        attach(item);
        m_items.push_back(std::move(item));
    }

    /// Replaces the whole list; records left out are deleted at the next save.
    void assign(std::vector<std::shared_ptr<T>> items)
    {
        ensureLoaded();
        if (!willChangeContents())
            return;
        const auto old = m_items;
        for (const auto& item : old) {
            if (std::find(items.begin(), items.end(), item) == items.end())
                detach(item);
        }
        for (const auto& item : items)
            attach(item);
        m_items = std::move(items);
    }

    /// Takes a record out of the list; it is deleted at the next save.
    bool remove(const std::shared_ptr<T>& item)
    {
        ensureLoaded();
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        if (it == m_items.end() || !willChangeContents())
            return false;
        detach(item);
        return true;
    }

private:
    std::vector<std::shared_ptr<Record>> records() const override { return {m_items.begin(), m_items.end()}; }
    void adopt(std::vector<std::shared_ptr<Record>> records) override
    {
        m_items.reserve(m_items.size() + records.size());
        for (auto& record : records)
            m_items.push_back(std::static_pointer_cast<T>(std::move(record)));
    }
    void erase(const Record* record) override
    {
        std::erase_if(m_items, [record](const auto& item) { return item.get() == record; });
    }
    void clear() override { m_items.clear(); }

    std::vector<std::shared_ptr<T>> m_items;
};

/// A to-one relationship.
template <class T>
class ToOne final : public RelationBase {
public:
    explicit ToOne(Record& owner)
        : RelationBase(owner, T::staticEntity())
    {
    }

    std::shared_ptr<T> get() const
    {
        ensureLoaded();
        return m_item;
    }
    T* operator->() const { return get().get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Puts `item` in place; a record it replaces is deleted at the next save.
    void set(std::shared_ptr<T> item)
    {
        ensureLoaded();
        if (m_item == item || !willChangeContents())
            return;
        if (m_item)
            detach(m_item);
        if (item)
            attach(item);
        m_item = std::move(item);
    }

private:
    std::vector<std::shared_ptr<Record>> records() const override
    {
        if (m_item)
            return {m_item};
        return {};
    }
    void adopt(std::vector<std::shared_ptr<Record>> records) override
    {
        if (!records.empty() && !m_item)
            m_item = std::static_pointer_cast<T>(records.front());
    }
    void erase(const Record* record) override
    {
        if (m_item.get() == record)
            m_item.reset();
    }
    void clear() override { m_item.reset(); }

    std::shared_ptr<T> m_item;
};

/// Implements the row mapping of a record from one `fields()` list that names its stored
/// attributes in declaration order (`std::tie(id, title, ...)`).
template <class Derived>
class StoredRecord : public Record {
public:
    const Entity& entity() const override { return Derived::staticEntity(); }

    /// Writes one stored member, marking the record changed when the value differs.
    template <class T, class V>
    void set(T Derived::*member, V&& value)
    {
        T& slot = static_cast<Derived&>(*this).*member;
        const int index = hasUnreadableValues() ? columnIndex(member) : -1;
        const bool replacesUnreadable = index >= 0 && isUnreadable(index);
        if ((slot == value && !replacesUnreadable) || !willChange())
            return;
        if (replacesUnreadable)
            forgetUnreadable(index);
        slot = std::forward<V>(value);
    }

    /// A record with every member at its initial value.
    static const Derived& prototype()
    {
        static Derived initial;
        return initial;
    }

    /// The position of `member` in `fields()`, which is its column's position in the entity.
    template <class T>
    static int columnIndex(T Derived::*member)
    {
        auto& initial = const_cast<Derived&>(prototype());
        const void* address = &(initial.*member);
        int index = 0;
        int found = -1;
        std::apply(
            [&](auto&... each) {
                ((found = static_cast<const void*>(&each) == address ? index : found, ++index), ...);
            },
            initial.fields());
        Q_ASSERT_X(found >= 0, "StoredRecord::columnIndex", "not a stored member");
        return found;
    }

    /// The column that stores `member`.
    template <class T>
    static const Column& column(T Derived::*member)
    {
        return Derived::staticEntity().columns.at(std::size_t(columnIndex(member)));
    }

protected:
    Row attributeRow() const override
    {
        auto& self = const_cast<Derived&>(static_cast<const Derived&>(*this));
        return std::apply([](const auto&... member) { return Row{storedValue(member)...}; }, self.fields());
    }

    std::vector<int> applyAttributeRow(const Row& row) override
    {
        std::vector<int> unreadable;
        int column = 0;
        std::apply(
            [&](auto&... member) {
                ((loadStored(row[std::size_t(column)], member) ? void() : unreadable.push_back(column), ++column),
                 ...);
            },
            static_cast<Derived&>(*this).fields());
        return unreadable;
    }

    std::vector<int> readAttributes(const StoredRow& row, int firstColumn) override
    {
        std::vector<int> unreadable;
        int column = 0;
        std::apply(
            [&](auto&... member) {
                ((readStored(row, firstColumn + column, member) ? void() : unreadable.push_back(column), ++column),
                 ...);
            },
            static_cast<Derived&>(*this).fields());
        return unreadable;
    }

    /// Builds the entity description from the member types of `fields()`.
    static Entity describe(QString name, std::vector<QString> columnNames, int schemaOrder,
                           QString ownerColumn = {}, const Entity* ownerEntity = nullptr)
    {
        using Fields = decltype(std::declval<Derived&>().fields());
        Entity entity;
        entity.name = std::move(name);
        entity.ownerColumn = std::move(ownerColumn);
        entity.ownerEntity = ownerEntity;
        entity.schemaOrder = schemaOrder;
        entity.create = [] { return std::make_shared<Derived>(); };
        entity.initialRow = [] { return Derived().attributeRow(); };
        describeColumns(entity, columnNames, static_cast<Fields*>(nullptr));
        return entity;
    }

private:
    template <class... Members>
    static void describeColumns(Entity& entity, const std::vector<QString>& names, std::tuple<Members...>*)
    {
        Q_ASSERT(names.size() == sizeof...(Members));
        std::size_t i = 0;
        ((entity.columns.push_back(Column{names[i++], StoredField<std::remove_cvref_t<Members>>::type,
                                          StoredField<std::remove_cvref_t<Members>>::nullable})),
         ...);
    }
};

} // namespace tessaro
