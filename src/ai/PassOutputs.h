#pragma once

#include "ai/DeliverableRecords.h"
#include "ai/MapReduceCheckpointSession.h"
#include "store/MeetingEnums.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

// The outputs of finished deliverable passes, kept in the run's checkpoint so that a resumed run
// does not ask the model again. An output is stored as its compact JSON under
// `checkpointKey(fingerprint, name)`: the run fingerprint covers every input of the run, so a
// changed prompt, transcript or model finds nothing.

namespace tessaro {

/// The JSON form of each kind of pass output: records as objects, lists as arrays, the recording
/// kind as its stored name, an absent title as null.
template <class T>
struct PassOutputCoding {
    static QJsonValue toJson(const T& value) { return value.toJson(); }
    static std::optional<T> fromJson(const QJsonValue& json)
    {
        if (!json.isObject())
            return std::nullopt;
        return T::fromJson(json.toObject());
    }
};

template <class Element>
struct PassOutputCoding<std::vector<Element>> {
    static QJsonValue toJson(const std::vector<Element>& values)
    {
        QJsonArray array;
        for (const Element& value : values)
            array.append(PassOutputCoding<Element>::toJson(value));
        return array;
    }
    static std::optional<std::vector<Element>> fromJson(const QJsonValue& json)
    {
        if (!json.isArray())
            return std::nullopt;
        std::vector<Element> values;
        for (const QJsonValue& item : json.toArray()) {
            auto value = PassOutputCoding<Element>::fromJson(item);
            if (!value)
                return std::nullopt;
            values.push_back(std::move(*value));
        }
        return values;
    }
};

template <>
struct PassOutputCoding<QString> {
    static QJsonValue toJson(const QString& value) { return value; }
    static std::optional<QString> fromJson(const QJsonValue& json)
    {
        if (!json.isString())
            return std::nullopt;
        return json.toString();
    }
};

template <>
struct PassOutputCoding<std::optional<QString>> {
    static QJsonValue toJson(const std::optional<QString>& value)
    {
        return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
    }
    static std::optional<std::optional<QString>> fromJson(const QJsonValue& json)
    {
        if (json.isNull())
            return std::optional<QString>();
        if (!json.isString())
            return std::nullopt;
        return std::optional<QString>(json.toString());
    }
};

template <>
struct PassOutputCoding<RecordingKind> {
    static QJsonValue toJson(RecordingKind kind) { return tessaro::toJson(kind); }
    static std::optional<RecordingKind> fromJson(const QJsonValue& json) { return enumFromJson<RecordingKind>(json); }
};

/// Compact JSON text of any JSON value, a bare string or null included.
QByteArray passOutputBytes(const QJsonValue& value);
/// The JSON value of `bytes`; none when they are not one JSON value.
std::optional<QJsonValue> passOutputValue(const QByteArray& bytes);

/// The compact JSON text of a pass output.
template <class T>
QByteArray encodedPassOutput(const T& value)
{
    return passOutputBytes(PassOutputCoding<T>::toJson(value));
}

/// The pass output in `data`, or none when it does not read as a `T`.
template <class T>
std::optional<T> decodedPassOutput(const QByteArray& data)
{
    const auto json = passOutputValue(data);
    if (!json)
        return std::nullopt;
    return PassOutputCoding<T>::fromJson(*json);
}

/// The output stored under `name` for the run `fingerprint`; none when there is none or it no
/// longer decodes as `T` (the pass then asks the model again).
template <class T>
std::optional<T> storedPassOutput(const QString& name, const QString& fingerprint,
                                  const MapReduceCheckpointSession& session)
{
    const auto data = session.storedOutput(checkpointKey(fingerprint, name));
    if (!data)
        return std::nullopt;
    return decodedPassOutput<T>(*data);
}

/// Stores `value` as the output `name` of the run `fingerprint`, replacing an earlier one, and
/// saves the checkpoint. Never fails towards the caller.
template <class T>
void storePassOutput(const T& value, const QString& name, const QString& fingerprint,
                     MapReduceCheckpointSession& session)
{
    session.storeOutput(checkpointKey(fingerprint, name), encodedPassOutput(value));
}

} // namespace tessaro
