#include "ai/DeliverableRecords.h"

#include <QJsonArray>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// Reading: each helper fails (none) for a missing or mistyped required member.

std::optional<QString> requiredText(const QJsonObject& json, const QString& key)
{
    const QJsonValue value = json.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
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

std::optional<QStringList> textList(const QJsonObject& json, const QString& key)
{
    const QJsonValue value = json.value(key);
    if (!value.isArray())
        return std::nullopt;
    QStringList texts;
    for (const QJsonValue element : value.toArray()) {
        if (!element.isString())
            return std::nullopt;
        texts.append(element.toString());
    }
    return texts;
}

template <class Record>
std::optional<std::vector<Record>> recordList(const QJsonObject& json, const QString& key)
{
    const QJsonValue value = json.value(key);
    if (!value.isArray())
        return std::nullopt;
    std::vector<Record> records;
    for (const QJsonValue element : value.toArray()) {
        if (!element.isObject())
            return std::nullopt;
        auto record = Record::fromJson(element.toObject());
        if (!record)
            return std::nullopt;
        records.push_back(std::move(*record));
    }
    return records;
}

template <class E>
std::optional<E> requiredEnum(const QJsonObject& json, const QString& key)
{
    return enumFromJson<E>(json.value(key));
}

// Writing

template <class Record>
QJsonArray recordArray(const std::vector<Record>& records)
{
    QJsonArray array;
    for (const auto& record : records)
        array.append(record.toJson());
    return array;
}

void insertOptional(QJsonObject& json, const QString& key, const std::optional<QString>& value)
{
    if (value)
        json.insert(key, *value);
}

} // namespace

bool SummaryDTO::hasText() const
{
    return !tldr.trimmed().isEmpty()
        || std::ranges::any_of(bullets, [](const QString& bullet) { return !bullet.trimmed().isEmpty(); });
}

QJsonObject SummaryDTO::toJson() const
{
    return {{u"tldr"_s, tldr}, {u"bullets"_s, QJsonArray::fromStringList(bullets)}};
}

std::optional<SummaryDTO> SummaryDTO::fromJson(const QJsonObject& json)
{
    auto tldr = requiredText(json, u"tldr"_s);
    auto bullets = textList(json, u"bullets"_s);
    if (!tldr || !bullets)
        return std::nullopt;
    return SummaryDTO{*tldr, *bullets};
}

QJsonObject TopicDTO::toJson() const
{
    return {{u"title"_s, title}, {u"points"_s, QJsonArray::fromStringList(points)}};
}

std::optional<TopicDTO> TopicDTO::fromJson(const QJsonObject& json)
{
    auto title = requiredText(json, u"title"_s);
    auto points = textList(json, u"points"_s);
    if (!title || !points)
        return std::nullopt;
    return TopicDTO{*title, *points};
}

QJsonObject MinutesDTO::toJson() const
{
    QJsonObject json{{u"title"_s, title},
                     {u"participants"_s, QJsonArray::fromStringList(participants)},
                     {u"topics"_s, recordArray(topics)},
                     {u"decisionsText"_s, QJsonArray::fromStringList(decisionsText)}};
    insertOptional(json, u"notes"_s, notes);
    return json;
}

std::optional<MinutesDTO> MinutesDTO::fromJson(const QJsonObject& json)
{
    auto title = requiredText(json, u"title"_s);
    auto participants = textList(json, u"participants"_s);
    auto topics = recordList<TopicDTO>(json, u"topics"_s);
    auto decisionsText = textList(json, u"decisionsText"_s);
    auto notes = optionalText(json, u"notes"_s);
    if (!title || !participants || !topics || !decisionsText || !notes)
        return std::nullopt;
    return MinutesDTO{*title, *participants, std::move(*topics), *decisionsText, *notes};
}

QJsonObject ActionItemDTO::toJson() const
{
    QJsonObject json{{u"text"_s, text}};
    insertOptional(json, u"assignee"_s, assignee);
    insertOptional(json, u"dueDateText"_s, dueDateText);
    json.insert(u"priority"_s, tessaro::toJson(priority));
    return json;
}

std::optional<ActionItemDTO> ActionItemDTO::fromJson(const QJsonObject& json)
{
    auto text = requiredText(json, u"text"_s);
    auto assignee = optionalText(json, u"assignee"_s);
    auto dueDateText = optionalText(json, u"dueDateText"_s);
    auto priority = requiredEnum<Priority>(json, u"priority"_s);
    if (!text || !assignee || !dueDateText || !priority)
        return std::nullopt;
    return ActionItemDTO{*text, *assignee, *dueDateText, *priority};
}

QJsonObject DecisionDTO::toJson() const
{
    QJsonObject json{{u"statement"_s, statement}};
    insertOptional(json, u"rationale"_s, rationale);
    insertOptional(json, u"owner"_s, owner);
    return json;
}

std::optional<DecisionDTO> DecisionDTO::fromJson(const QJsonObject& json)
{
    auto statement = requiredText(json, u"statement"_s);
    auto rationale = optionalText(json, u"rationale"_s);
    auto owner = optionalText(json, u"owner"_s);
    if (!statement || !rationale || !owner)
        return std::nullopt;
    return DecisionDTO{*statement, *rationale, *owner};
}

QJsonObject InsightsDTO::toJson() const
{
    return {{u"questions"_s, QJsonArray::fromStringList(questions)},
            {u"risks"_s, QJsonArray::fromStringList(risks)},
            {u"peopleMentioned"_s, QJsonArray::fromStringList(peopleMentioned)}};
}

std::optional<InsightsDTO> InsightsDTO::fromJson(const QJsonObject& json)
{
    auto questions = textList(json, u"questions"_s);
    auto risks = textList(json, u"risks"_s);
    auto peopleMentioned = textList(json, u"peopleMentioned"_s);
    if (!questions || !risks || !peopleMentioned)
        return std::nullopt;
    return InsightsDTO{*questions, *risks, *peopleMentioned};
}

QJsonObject FollowUpDTO::toJson() const
{
    QJsonObject json{{u"text"_s, text}};
    insertOptional(json, u"dateText"_s, dateText);
    insertOptional(json, u"owner"_s, owner);
    json.insert(u"kind"_s, tessaro::toJson(kind));
    return json;
}

std::optional<FollowUpDTO> FollowUpDTO::fromJson(const QJsonObject& json)
{
    auto text = requiredText(json, u"text"_s);
    auto dateText = optionalText(json, u"dateText"_s);
    auto owner = optionalText(json, u"owner"_s);
    auto kind = requiredEnum<FollowUpKind>(json, u"kind"_s);
    if (!text || !dateText || !owner || !kind)
        return std::nullopt;
    return FollowUpDTO{*text, *dateText, *owner, *kind};
}

QJsonObject KeyQuoteDTO::toJson() const
{
    QJsonObject json{{u"text"_s, text}};
    insertOptional(json, u"speaker"_s, speaker);
    return json;
}

std::optional<KeyQuoteDTO> KeyQuoteDTO::fromJson(const QJsonObject& json)
{
    auto text = requiredText(json, u"text"_s);
    auto speaker = optionalText(json, u"speaker"_s);
    if (!text || !speaker)
        return std::nullopt;
    return KeyQuoteDTO{*text, *speaker};
}

QJsonObject TimelineEntryDTO::toJson() const
{
    QJsonObject json{{u"timeText"_s, timeText}, {u"label"_s, label}, {u"kind"_s, tessaro::toJson(kind)}};
    insertOptional(json, u"detail"_s, detail);
    return json;
}

std::optional<TimelineEntryDTO> TimelineEntryDTO::fromJson(const QJsonObject& json)
{
    auto timeText = requiredText(json, u"timeText"_s);
    auto label = requiredText(json, u"label"_s);
    auto kind = requiredEnum<TimelineEntryKind>(json, u"kind"_s);
    auto detail = optionalText(json, u"detail"_s);
    if (!timeText || !label || !kind || !detail)
        return std::nullopt;
    return TimelineEntryDTO{*timeText, *label, *kind, *detail};
}

QJsonObject TakeawaysDTO::toJson() const
{
    return {{u"keyIdeas"_s, QJsonArray::fromStringList(keyIdeas)},
            {u"toApply"_s, QJsonArray::fromStringList(toApply)},
            {u"resources"_s, QJsonArray::fromStringList(resources)}};
}

std::optional<TakeawaysDTO> TakeawaysDTO::fromJson(const QJsonObject& json)
{
    auto keyIdeas = textList(json, u"keyIdeas"_s);
    auto toApply = textList(json, u"toApply"_s);
    auto resources = textList(json, u"resources"_s);
    if (!keyIdeas || !toApply || !resources)
        return std::nullopt;
    return TakeawaysDTO{*keyIdeas, *toApply, *resources};
}

QJsonObject MarkedMomentExplanationDTO::toJson() const
{
    QJsonArray offsetArray;
    for (const double offset : offsets)
        offsetArray.append(offset);
    return {{u"offsets"_s, offsetArray}, {u"title"_s, title}, {u"said"_s, said}, {u"why"_s, why}};
}

std::optional<MarkedMomentExplanationDTO> MarkedMomentExplanationDTO::fromJson(const QJsonObject& json)
{
    const QJsonValue offsetsValue = json.value(u"offsets"_s);
    if (!offsetsValue.isArray())
        return std::nullopt;
    std::vector<double> offsets;
    for (const QJsonValue offset : offsetsValue.toArray()) {
        if (!offset.isDouble())
            return std::nullopt;
        offsets.push_back(offset.toDouble());
    }
    auto title = requiredText(json, u"title"_s);
    auto said = requiredText(json, u"said"_s);
    auto why = requiredText(json, u"why"_s);
    if (!title || !said || !why)
        return std::nullopt;
    return MarkedMomentExplanationDTO{std::move(offsets), *title, *said, *why};
}

bool ChunkNotesDTO::hasContent() const
{
    return !topics.empty() || !decisions.isEmpty() || !actionItems.isEmpty() || !followUps.isEmpty()
        || !openQuestions.isEmpty() || !risks.isEmpty() || !keyPoints.isEmpty() || !timeline.empty();
}

QJsonObject ChunkNotesDTO::toJson() const
{
    return {{u"topics"_s, recordArray(topics)},
            {u"decisions"_s, QJsonArray::fromStringList(decisions)},
            {u"actionItems"_s, QJsonArray::fromStringList(actionItems)},
            {u"followUps"_s, QJsonArray::fromStringList(followUps)},
            {u"openQuestions"_s, QJsonArray::fromStringList(openQuestions)},
            {u"risks"_s, QJsonArray::fromStringList(risks)},
            {u"peopleMentioned"_s, QJsonArray::fromStringList(peopleMentioned)},
            {u"keyPoints"_s, QJsonArray::fromStringList(keyPoints)},
            {u"quotes"_s, QJsonArray::fromStringList(quotes)},
            {u"timeline"_s, recordArray(timeline)}};
}

std::optional<ChunkNotesDTO> ChunkNotesDTO::fromJson(const QJsonObject& json)
{
    auto topics = recordList<TopicDTO>(json, u"topics"_s);
    auto decisions = textList(json, u"decisions"_s);
    auto actionItems = textList(json, u"actionItems"_s);
    auto followUps = textList(json, u"followUps"_s);
    auto openQuestions = textList(json, u"openQuestions"_s);
    auto risks = textList(json, u"risks"_s);
    auto peopleMentioned = textList(json, u"peopleMentioned"_s);
    auto keyPoints = textList(json, u"keyPoints"_s);
    auto quotes = textList(json, u"quotes"_s);
    auto timeline = recordList<TimelineEntryDTO>(json, u"timeline"_s);
    if (!topics || !decisions || !actionItems || !followUps || !openQuestions || !risks || !peopleMentioned
        || !keyPoints || !quotes || !timeline)
        return std::nullopt;
    return ChunkNotesDTO{std::move(*topics), *decisions, *actionItems,     *followUps, *openQuestions,
                         *risks,             *peopleMentioned, *keyPoints, *quotes,    std::move(*timeline)};
}

QString chunkPartLabel(int chunkNumber, int chunkCount)
{
    return u"chunk %1/%2"_s.arg(chunkNumber).arg(chunkCount);
}

std::optional<DeliverableFailure> GeneratedDeliverables::primaryFailure() const
{
    const DeliverableFailure* firstUnrecovered = nullptr;
    for (const auto& failure : failures) {
        if (failure.recovered)
            continue;
        if (!failure.part.startsWith(u"chunk "_s))
            return failure;
        if (!firstUnrecovered)
            firstUnrecovered = &failure;
    }
    if (firstUnrecovered)
        return *firstUnrecovered;
    return std::nullopt;
}

} // namespace tessaro
