#include "processing/redaction/MeetingRedactionLedger.h"

#include "store/Meeting.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QJsonObject objectOf(const std::map<QString, int>& counts)
{
    QJsonObject object;
    for (const auto& [key, count] : counts)
        object.insert(key, count);
    return object;
}

std::optional<std::map<QString, int>> countsOf(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    std::map<QString, int> counts;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const double number = it.value().toDouble(-1);
        if (!it.value().isDouble() || number != double(qint64(number)))
            return std::nullopt;
        counts[it.key()] = int(number);
    }
    return counts;
}

} // namespace

std::map<QString, int> MeetingRedactionLedger::rawCounts(const RedactionCounts& counts)
{
    std::map<QString, int> raw;
    for (const auto& [category, count] : counts) {
        if (count >= 1)
            raw[rawValue(category)] = count;
    }
    return raw;
}

QByteArray MeetingRedactionLedger::toJson() const
{
    const QJsonObject object{{u"transcript"_s, objectOf(transcript)}, {u"deliverables"_s, objectOf(deliverables)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::expected<MeetingRedactionLedger, QString> MeetingRedactionLedger::fromJson(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::unexpected(u"el registro de redacción no es un objeto JSON"_s);
    const QJsonObject object = document.object();
    auto transcript = countsOf(object.value(u"transcript"_s));
    auto deliverables = countsOf(object.value(u"deliverables"_s));
    if (!transcript || !deliverables)
        return std::unexpected(u"al registro de redacción le falta «transcript» o «deliverables»"_s);
    return MeetingRedactionLedger{std::move(*transcript), std::move(*deliverables)};
}

MeetingRedactionLedger MeetingRedactionLedger::of(const Meeting& meeting)
{
    return fromJson(meeting.redactionCountsStorage.toUtf8()).value_or(MeetingRedactionLedger{});
}

void MeetingRedactionLedger::storeOn(Meeting& meeting) const
{
    meeting.set(&Meeting::redactionCountsStorage, isEmpty() ? QString() : QString::fromUtf8(toJson()));
}

RedactionCounts MeetingRedactionLedger::totalsByCategory() const
{
    std::map<QString, int> sums = transcript;
    for (const auto& [key, count] : deliverables)
        sums[key] += count;
    RedactionCounts totals;
    for (const auto& [key, count] : sums) {
        const auto category = fromRawValue<RedactionCategory>(key);
        if (category && count > 0)
            totals[*category] = count;
    }
    return totals;
}

int redactedItemCount(const Meeting& meeting)
{
    return totalRedactions(MeetingRedactionLedger::of(meeting).totalsByCategory());
}

} // namespace tessaro
