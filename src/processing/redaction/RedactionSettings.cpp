#include "processing/redaction/RedactionSettings.h"

#include <QJsonArray>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// The categories of a readable array; none when the value is no array of strings.
std::optional<std::set<RedactionCategory>> categoriesFrom(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    if (!std::all_of(array.begin(), array.end(), [](const QJsonValue& item) { return item.isString(); }))
        return std::nullopt;
    std::set<RedactionCategory> categories;
    for (const QJsonValue& item : array) {
        if (const auto category = fromRawValue<RedactionCategory>(item.toString()))
            categories.insert(*category);
    }
    return categories;
}

} // namespace

QJsonObject RedactionSettings::toJson() const
{
    QStringList raw;
    for (RedactionCategory category : categories)
        raw << rawValue(category);
    raw.sort();
    return QJsonObject{{u"enabled"_s, enabled}, {u"categories"_s, QJsonArray::fromStringList(raw)}};
}

std::expected<RedactionSettings, QString> RedactionSettings::fromJson(const QJsonValue& json)
{
    if (!json.isObject())
        return std::unexpected(u"los ajustes de redacción no son un objeto JSON"_s);
    const QJsonObject object = json.toObject();
    RedactionSettings settings;
    if (const QJsonValue enabled = object.value(u"enabled"_s); enabled.isBool())
        settings.enabled = enabled.toBool();
    if (auto categories = categoriesFrom(object.value(u"categories"_s)))
        settings.categories = std::move(*categories);
    return settings;
}

} // namespace tessaro
