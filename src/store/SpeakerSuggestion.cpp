#include "store/SpeakerSuggestion.h"

#include "store/StoredValue.h"

namespace tessaro {

using namespace Qt::StringLiterals;

QJsonObject SpeakerSuggestion::toJson() const
{
    return {{u"profileId"_s, uuidText(profileId)}, {u"name"_s, name}, {u"score"_s, score}};
}

std::optional<SpeakerSuggestion> SpeakerSuggestion::fromJson(const QJsonValue& json)
{
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject object = json.toObject();
    const QJsonValue profileId = object.value(u"profileId"_s);
    const QJsonValue name = object.value(u"name"_s);
    const QJsonValue score = object.value(u"score"_s);
    if (!profileId.isString() || !name.isString() || !score.isDouble())
        return std::nullopt;
    const QUuid id = QUuid::fromString(profileId.toString());
    if (id.isNull())
        return std::nullopt;
    return SpeakerSuggestion{id, name.toString(), score.toDouble()};
}

} // namespace tessaro
