#include "speakers/MeetingVoiceprints.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace tessaro {

using namespace Qt::StringLiterals;

QJsonObject MeetingVoiceprints::toJson() const
{
    QJsonObject byNumber;
    for (const auto& [speaker, vector] : speakers) {
        QJsonArray values;
        for (float value : vector)
            values.append(double(value));
        byNumber.insert(QString::number(speaker), values);
    }
    return {{u"kind"_s, kind.toJson()}, {u"speakers"_s, byNumber}};
}

std::expected<MeetingVoiceprints, QString> MeetingVoiceprints::fromJson(const QJsonValue& json)
{
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern(u"[+-]?[0-9]+"_s));
    const QJsonObject object = json.toObject();
    const auto kind = SpeakerEmbeddingKind::fromJson(object.value(u"kind"_s));
    if (!kind)
        return std::unexpected(u"kind"_s);
    const QJsonValue speakers = object.value(u"speakers"_s);
    if (!speakers.isObject())
        return std::unexpected(u"speakers"_s);
    MeetingVoiceprints voiceprints{*kind, {}};
    const QJsonObject byNumber = speakers.toObject();
    for (auto it = byNumber.begin(); it != byNumber.end(); ++it) {
        bool ok = false;
        const qint64 speaker = it.key().toLongLong(&ok);
        if (!decimal.match(it.key()).hasMatch() || !ok || !it.value().isArray())
            return std::unexpected(u"speakers.%1"_s.arg(it.key()));
        std::vector<float> vector;
        for (const QJsonValue value : it.value().toArray()) {
            if (!value.isDouble())
                return std::unexpected(u"speakers.%1"_s.arg(it.key()));
            vector.push_back(float(value.toDouble()));
        }
        voiceprints.speakers.emplace(speaker, std::move(vector));
    }
    return voiceprints;
}

} // namespace tessaro
