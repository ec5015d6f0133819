#pragma once

#include "ai/DeliverableRecords.h"
#include "store/RawValue.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <optional>
#include <vector>

namespace tessaro {

/// The JSON form in which a pass output is kept in the checkpoint: records through their keys,
/// lists as arrays, the recording kind as its raw value, an absent title as null.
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

template <class T>
struct PassOutputCoding<std::vector<T>> {
    static QJsonValue toJson(const std::vector<T>& values)
    {
        QJsonArray array;
        for (const T& value : values)
            array.append(PassOutputCoding<T>::toJson(value));
        return array;
    }
    static std::optional<std::vector<T>> fromJson(const QJsonValue& json)
    {
        if (!json.isArray())
            return std::nullopt;
        std::vector<T> values;
        for (const QJsonValue& item : json.toArray()) {
            auto value = PassOutputCoding<T>::fromJson(item);
            if (!value)
                return std::nullopt;
            values.push_back(std::move(*value));
        }
        return values;
    }
};

template <>
struct PassOutputCoding<std::optional<QString>> {
    static QJsonValue toJson(const std::optional<QString>& value) { return value ? QJsonValue(*value) : QJsonValue(); }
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
    static QJsonValue toJson(RecordingKind kind) { return rawValue(kind); }
    static std::optional<RecordingKind> fromJson(const QJsonValue& json)
    {
        if (!json.isString())
            return std::nullopt;
        return fromRawValue<RecordingKind>(json.toString());
    }
};

/// The compact JSON text of a pass output.
template <class T>
QByteArray encodedPassOutput(const T& value)
{
    // A document holds only arrays and objects: wrap the value and drop the brackets again.
    const QByteArray wrapped = QJsonDocument(QJsonArray{PassOutputCoding<T>::toJson(value)}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

/// The pass output in `data`, or none when it does not read as a `T`.
template <class T>
std::optional<T> decodedPassOutput(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + data + ']', &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return PassOutputCoding<T>::fromJson(document.array().first());
}

} // namespace tessaro
