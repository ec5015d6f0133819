#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace tessaro {

/// One comparison of a column with a value; values are bound, never spliced into the query.
struct Condition {
    enum class Op { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual, isNull, isNotNull };
    QString column;
    Op op = Op::equal;
    QVariant value; ///< a stored value (see `storedValue`)
};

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
