#pragma once

#include "store/StoredValue.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace tessaro {

/// One comparison of a column with a value; values are bound, never spliced into the query.
/// Build it with `where()`, which names the column and converts the value as the store does;
/// a value whose type does not fit the column fails the fetch.
struct Condition {
    enum class Op { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual, isNull, isNotNull };
    QString column;
    Op op = Op::equal;
    QVariant value; ///< a stored value (see `storedValue`)
};

/// A condition on a stored member: `where(&Meeting::startedAt, Condition::Op::less, date)`.
template <class R, class T, class V>
Condition where(T R::*member, Condition::Op op, const V& value)
{
    return Condition{R::column(member).name, op, storedValue(T(value))};
}

struct SortDescriptor {
    QString column;
    bool ascending = true;
};

/// What to fetch: all conditions must hold; results sorted by the keys in order, then by
/// insertion order.
struct FetchDescriptor {
    std::vector<Condition> predicate;
    std::vector<SortDescriptor> sortBy;
    std::optional<int> fetchLimit;
};

} // namespace tessaro
