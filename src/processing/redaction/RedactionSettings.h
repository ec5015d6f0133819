#pragma once

#include "processing/redaction/RedactionCategory.h"

#include <QJsonObject>
#include <QJsonValue>

#include <expected>
#include <set>

namespace tessaro {

/// The redaction settings of a workspace: the "redaction" member of its settings record.
struct RedactionSettings {
    bool enabled = true;
    std::set<RedactionCategory> categories = standardRedactionCategories();

    /// {"categories": [raw values, ascending], "enabled": bool}; both keys always written.
    QJsonObject toJson() const;
    /// Reads each key on its own: a missing, null or mistyped key takes its default ("enabled"
    /// true, "categories" the standard set); unknown category strings are dropped. Only a value
    /// that is not an object fails.
    static std::expected<RedactionSettings, QString> fromJson(const QJsonValue& json);

    bool operator==(const RedactionSettings&) const = default;
};

} // namespace tessaro
