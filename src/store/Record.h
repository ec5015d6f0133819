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
class Record : public std::enable_shared_from_this<Record> {
public:
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    virtual ~Record() = default;

    virtual const Entity& entity() const = 0;

    /// The store's identity of the record; 0 until it was first saved.
    qint64 persistentID() const { return m_pk; }
    /// True once the record was deleted from its context.
    bool isDeleted() const { return m_deleted; }

protected:
    Record() = default;

    virtual Row attributeRow() const = 0;
    virtual void applyAttributeRow(const Row& row) = 0;
    /// The relationships this record declares (the owning side), for cascade and faulting.
    virtual std::vector<RelationBase*> relationships() { return {}; }
    /// The owner, faulted in from the store when it is not live.
    std::shared_ptr<Record> ownerRecord() const;

private:
    friend class ModelContext;
    friend class RelationBase;

    qint64 ownerPersistentID() const;
    Row fullRow() const;

    ModelContext* m_context = nullptr;
    std::weak_ptr<Record> m_owner;
    qint64 m_ownerPk = 0; // the stored owner while it is not live
    qint64 m_pk = 0;
    Row m_snapshot;       // the row as the store holds it
    bool m_deleted = false;
};

/// The owning side of a relationship. Its contents are faulted in from the store on first use;
/// attaching a record sets the record's owner, and taking it out clears the owner but leaves
/// the record in the store. Deleting the owner deletes what it holds.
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

private:
    friend class ModelContext;
    friend class Record;

    virtual std::vector<std::shared_ptr<Record>> records() const = 0;
    virtual void adopt(std::vector<std::shared_ptr<Record>> records) = 0;
    /// Drops a record from the contents without touching its owner.
    virtual void erase(const Record* record) = 0;

    Record& m_owner;
    const Entity& m_target;
    mutable bool m_loaded = true;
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
        attach(item);
        m_items.push_back(std::move(item));
    }

    /// Replaces the whole list; records left out stay in the store without an owner.
    void assign(std::vector<std::shared_ptr<T>> items)
    {
        ensureLoaded();
        const auto old = m_items;
        for (const auto& item : old) {
            if (std::find(items.begin(), items.end(), item) == items.end())
                detach(item);
        }
        for (const auto& item : items)
            attach(item);
        m_items = std::move(items);
    }

    /// Takes a record out of the list; it stays in the store without an owner.
    bool remove(const std::shared_ptr<T>& item)
    {
        ensureLoaded();
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        if (it == m_items.end())
            return false;
        detach(item);
        return true;
    }

private:
    std::vector<std::shared_ptr<Record>> records() const override { return {m_items.begin(), m_items.end()}; }
    void adopt(std::vector<std::shared_ptr<Record>> records) override
    {
        for (auto& record : records)
            m_items.push_back(std::static_pointer_cast<T>(std::move(record)));
    }
    void erase(const Record* record) override
    {
        std::erase_if(m_items, [record](const auto& item) { return item.get() == record; });
    }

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

    /// Puts `item` in place; a record it replaces stays in the store without an owner.
    void set(std::shared_ptr<T> item)
    {
        ensureLoaded();
        if (m_item == item)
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

    std::shared_ptr<T> m_item;
};

/// Implements the row mapping of a record from one `fields()` list that names its stored
/// attributes in declaration order (`std::tie(id, title, ...)`).
template <class Derived>
class StoredRecord : public Record {
public:
    const Entity& entity() const override { return Derived::staticEntity(); }

protected:
    Row attributeRow() const override
    {
        auto& self = const_cast<Derived&>(static_cast<const Derived&>(*this));
        return std::apply([](const auto&... member) { return Row{storedValue(member)...}; }, self.fields());
    }

    void applyAttributeRow(const Row& row) override
    {
        std::size_t column = 0;
        std::apply([&](auto&... member) { (loadStored(row[column++], member), ...); },
                   static_cast<Derived&>(*this).fields());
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
