#include "speakers/VoiceProfile.h"

#include <QJsonArray>

#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QDateTime& referenceDate()
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return reference;
}

QString upperUuid(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

double secondsSinceReferenceDate(const QDateTime& time)
{
    return double(referenceDate().msecsTo(time)) / 1000.0;
}

QDateTime dateFromReferenceSeconds(double seconds)
{
    return referenceDate().addMSecs(qint64(std::llround(seconds * 1000.0)));
}

bool VoiceProfile::operator==(const VoiceProfile& other) const
{
    // Element by element as numbers, so a NaN is equal to nothing.
    return id == other.id && name == other.name && isMe == other.isMe && embedding == other.embedding
        && embeddingKind == other.embeddingKind && sampleCount == other.sampleCount && createdAt == other.createdAt
        && updatedAt == other.updatedAt;
}

QJsonObject VoiceProfile::toJson() const
{
    QJsonArray vector;
    for (float value : embedding)
        vector.append(double(value));
    return {
        {u"id"_s, upperUuid(id)},
        {u"name"_s, name},
        {u"isMe"_s, isMe},
        {u"embedding"_s, vector},
        {u"embeddingKind"_s, embeddingKind.toJson()},
        {u"sampleCount"_s, sampleCount},
        {u"createdAt"_s, secondsSinceReferenceDate(createdAt)},
        {u"updatedAt"_s, secondsSinceReferenceDate(updatedAt)},
    };
}

std::expected<VoiceProfile, QString> VoiceProfile::fromJson(const QJsonValue& json)
{
    if (!json.isObject())
        return std::unexpected(u"voice profile is not an object"_s);
    const QJsonObject object = json.toObject();
    const QJsonValue id = object.value(u"id"_s);
    const QJsonValue name = object.value(u"name"_s);
    const QJsonValue isMe = object.value(u"isMe"_s);
    const QJsonValue embedding = object.value(u"embedding"_s);
    const QJsonValue sampleCount = object.value(u"sampleCount"_s);
    const QJsonValue createdAt = object.value(u"createdAt"_s);
    const QJsonValue updatedAt = object.value(u"updatedAt"_s);
    const QUuid uuid = QUuid::fromString(id.toString());
    if (!id.isString() || uuid.isNull())
        return std::unexpected(u"id"_s);
    if (!name.isString())
        return std::unexpected(u"name"_s);
    if (!isMe.isBool())
        return std::unexpected(u"isMe"_s);
    if (!embedding.isArray())
        return std::unexpected(u"embedding"_s);
    // An integer stored as a JSON number: whole and within the 64-bit range.
    const double count = sampleCount.toDouble(0.5);
    if (!sampleCount.isDouble() || count != std::trunc(count) || std::abs(count) > 9.0e18)
        return std::unexpected(u"sampleCount"_s);
    if (!createdAt.isDouble())
        return std::unexpected(u"createdAt"_s);
    if (!updatedAt.isDouble())
        return std::unexpected(u"updatedAt"_s);
    const auto kind = SpeakerEmbeddingKind::fromJson(object.value(u"embeddingKind"_s));
    if (!kind)
        return std::unexpected(u"embeddingKind"_s);

    VoiceProfile profile;
    profile.id = uuid;
    profile.name = name.toString();
    profile.isMe = isMe.toBool();
    for (const QJsonValue value : embedding.toArray()) {
        if (!value.isDouble())
            return std::unexpected(u"embedding"_s);
        profile.embedding.push_back(float(value.toDouble()));
    }
    profile.embeddingKind = *kind;
    profile.sampleCount = qint64(count);
    profile.createdAt = dateFromReferenceSeconds(createdAt.toDouble());
    profile.updatedAt = dateFromReferenceSeconds(updatedAt.toDouble());
    return profile;
}

} // namespace tessaro
