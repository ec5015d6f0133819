#include "ai/MarkerHint.h"

#include "store/ClockText.h"
#include "store/RawValue.h"

#include <QJsonValue>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// Kinds in the order hints compete for room: decision before task, unlike their declaration.
int priorityRank(MarkerKind kind)
{
    switch (kind) {
    case MarkerKind::important: return 0;
    case MarkerKind::decision: return 1;
    case MarkerKind::task: return 2;
    case MarkerKind::followUp: return 3;
    case MarkerKind::question: return 4;
    case MarkerKind::note: return 5;
    }
    return 6;
}

/// Outer none: the member has the wrong type; inner none: it is missing or null.
std::optional<std::optional<QString>> optionalText(const QJsonObject& json, const QString& key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::optional<QString>{};
    if (!value.isString())
        return std::nullopt;
    return std::optional<QString>(value.toString());
}

} // namespace

QJsonObject MarkerHint::toJson() const
{
    QJsonObject json{{u"kind"_s, rawValue(kind)}, {u"offsetSeconds"_s, offsetSeconds}, {u"isAutomatic"_s, isAutomatic}};
    if (note)
        json.insert(u"note"_s, *note);
    if (excerpt)
        json.insert(u"excerpt"_s, *excerpt);
    return json;
}

std::optional<MarkerHint> MarkerHint::fromJson(const QJsonObject& json)
{
    const auto kind = enumFromJson<MarkerKind>(json.value(u"kind"_s));
    const QJsonValue offset = json.value(u"offsetSeconds"_s);
    const QJsonValue automatic = json.value(u"isAutomatic"_s);
    const auto note = optionalText(json, u"note"_s);
    const auto excerpt = optionalText(json, u"excerpt"_s);
    if (!kind || !offset.isDouble() || !automatic.isBool() || !note || !excerpt)
        return std::nullopt;
    return MarkerHint{*kind, offset.toDouble(), *note, *excerpt, automatic.toBool()};
}

bool MarkerHint::isOrderedBefore(const MarkerHint& first, const MarkerHint& second)
{
    if (first.isAutomatic != second.isAutomatic)
        return !first.isAutomatic;
    if (first.kind != second.kind)
        return priorityRank(first.kind) < priorityRank(second.kind);
    return first.offsetSeconds < second.offsetSeconds;
}

void PrintTo(const MarkerHint& hint, std::ostream* out)
{
    *out << '[' << clockText(hint.offsetSeconds).toStdString() << "] " << rawValue(hint.kind).toStdString();
    if (hint.isAutomatic)
        *out << " (auto)";
    if (hint.note)
        *out << " note=\"" << hint.note->toStdString() << '"';
    if (hint.excerpt)
        *out << " excerpt=\"" << hint.excerpt->toStdString() << '"';
}

} // namespace tessaro
