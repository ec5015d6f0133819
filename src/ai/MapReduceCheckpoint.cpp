#include "ai/MapReduceCheckpoint.h"

#include "store/StoredValue.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessaro {

using namespace Qt::StringLiterals;

QString sha256Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString checkpointKey(const QString& context, const QString& item)
{
    return sha256Hex(context + QChar(0x001F) + item);
}

QByteArray MapReduceCheckpoint::encoded() const
{
    QJsonObject notesJson;
    for (auto it = notes.cbegin(); it != notes.cend(); ++it)
        notesJson.insert(it.key(), it.value().toJson());
    QJsonArray splitJson;
    for (const QString& key : splitChunks)
        splitJson.append(key);
    QJsonObject outputsJson;
    for (auto it = reduceOutputs.cbegin(); it != reduceOutputs.cend(); ++it)
        outputsJson.insert(it.key(), QString::fromLatin1(it.value().toBase64()));

    const QJsonObject json{
        {u"meetingID"_s, uuidText(meetingID)},
        {u"transcriptHash"_s, transcriptHash},
        {u"notes"_s, notesJson},
        {u"splitChunks"_s, splitJson},
        {u"reduceOutputs"_s, outputsJson},
    };
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

std::optional<MapReduceCheckpoint> MapReduceCheckpoint::decoded(const QByteArray& bytes)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject json = document.object();

    const QJsonValue meetingJson = json.value(u"meetingID"_s);
    const QJsonValue hashJson = json.value(u"transcriptHash"_s);
    if (!meetingJson.isString() || !hashJson.isString())
        return std::nullopt;
    MapReduceCheckpoint checkpoint;
    checkpoint.meetingID = QUuid::fromString(meetingJson.toString());
    if (checkpoint.meetingID.isNull())
        return std::nullopt;
    checkpoint.transcriptHash = hashJson.toString();

    const QJsonValue notesJson = json.value(u"notes"_s);
    if (!notesJson.isUndefined()) {
        if (!notesJson.isObject())
            return std::nullopt;
        const QJsonObject notes = notesJson.toObject();
        for (auto it = notes.constBegin(); it != notes.constEnd(); ++it) {
            if (!it.value().isObject())
                return std::nullopt;
            auto chunkNotes = ChunkNotesDTO::fromJson(it.value().toObject());
            if (!chunkNotes)
                return std::nullopt;
            checkpoint.notes.insert(it.key(), std::move(*chunkNotes));
        }
    }

    const QJsonValue splitJson = json.value(u"splitChunks"_s);
    if (!splitJson.isUndefined()) {
        if (!splitJson.isArray())
            return std::nullopt;
        for (const QJsonValue key : splitJson.toArray()) {
            if (!key.isString())
                return std::nullopt;
            checkpoint.splitChunks.insert(key.toString());
        }
    }

    const QJsonValue outputsJson = json.value(u"reduceOutputs"_s);
    if (!outputsJson.isUndefined()) {
        if (!outputsJson.isObject())
            return std::nullopt;
        const QJsonObject outputs = outputsJson.toObject();
        for (auto it = outputs.constBegin(); it != outputs.constEnd(); ++it) {
            if (!it.value().isString())
                return std::nullopt;
            auto output = QByteArray::fromBase64Encoding(it.value().toString().toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
            if (!output)
                return std::nullopt;
            checkpoint.reduceOutputs.insert(it.key(), *output);
        }
    }
    return checkpoint;
}

} // namespace tessaro
