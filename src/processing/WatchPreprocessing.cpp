#include "processing/WatchPreprocessing.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// A whole number of the JSON form; none for text, fractions or numbers a 64-bit integer cannot hold.
std::optional<qint64> integerValue(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const qint64 integer = value.toInteger();
    if (double(integer) != value.toDouble())
        return std::nullopt;
    return integer;
}

/// Every element of the array read by `read`; none when the value is not an array of objects
/// that all read.
template <class T, class Read>
std::optional<std::vector<T>> readArray(const QJsonValue& value, Read read)
{
    if (!value.isArray())
        return std::nullopt;
    std::vector<T> items;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isObject())
            return std::nullopt;
        std::optional<T> item = read(element.toObject());
        if (!item)
            return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

bool sameMarker(const AutoMarker& a, const AutoMarker& b)
{
    return a.t == b.t && a.kind == b.kind && a.reason == b.reason && a.keyword == b.keyword;
}

} // namespace

QJsonObject SpeakerChange::toJson() const
{
    return {{u"t"_s, t}, {u"score"_s, score}};
}

std::optional<SpeakerChange> SpeakerChange::fromJson(const QJsonObject& object)
{
    const QJsonValue t = object.value(u"t"_s);
    const QJsonValue score = object.value(u"score"_s);
    if (!t.isDouble() || !score.isDouble())
        return std::nullopt;
    return SpeakerChange{t.toDouble(), score.toDouble()};
}

DiarizationHints WatchPreprocessing::diarizationHints() const
{
    DiarizationHints hints;
    hints.speechSegments.assign(speechSegments.begin(), speechSegments.end());
    for (const SpeakerChange& change : speakerChanges)
        hints.speakerChanges.push_back(change.t);
    if (timeMap.isValid())
        hints.timeMap = timeMap;
    return hints;
}

QByteArray WatchPreprocessing::encoded() const
{
    QJsonArray speech;
    for (const TimeRange& range : speechSegments)
        speech.append(range.toJson());
    QJsonArray changes;
    for (const SpeakerChange& change : speakerChanges)
        changes.append(change.toJson());
    QJsonArray markers;
    for (const AutoMarker& marker : autoMarkers)
        markers.append(marker.toJson());
    const QJsonObject stats{{u"trimmedSeconds"_s, preprocessing.trimmedSeconds},
                            {u"originalBytes"_s, preprocessing.originalBytes},
                            {u"transferredBytes"_s, preprocessing.transferredBytes}};
    const QJsonObject root{{u"originalDuration"_s, originalDuration}, {u"timeMap"_s, timeMap.toJson()},
                           {u"speechSegments"_s, speech},          {u"speakerChanges"_s, changes},
                           {u"autoMarkers"_s, markers},            {u"preprocessing"_s, stats}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<WatchPreprocessing> WatchPreprocessing::decode(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();

    const QJsonValue duration = root.value(u"originalDuration"_s);
    const QJsonValue map = root.value(u"timeMap"_s);
    const QJsonValue stats = root.value(u"preprocessing"_s);
    if (!duration.isDouble() || !map.isObject() || !stats.isObject())
        return std::nullopt;
    auto timeMap = SilenceTimeMap::fromJson(map.toObject());
    auto speech = readArray<TimeRange>(root.value(u"speechSegments"_s), &TimeRange::fromJson);
    auto changes = readArray<SpeakerChange>(root.value(u"speakerChanges"_s), &SpeakerChange::fromJson);
    auto markers = readArray<AutoMarker>(root.value(u"autoMarkers"_s), &AutoMarker::fromJson);
    const QJsonObject statsObject = stats.toObject();
    const QJsonValue trimmedSeconds = statsObject.value(u"trimmedSeconds"_s);
    const auto originalBytes = integerValue(statsObject.value(u"originalBytes"_s));
    const auto transferredBytes = integerValue(statsObject.value(u"transferredBytes"_s));
    if (!timeMap || !speech || !changes || !markers || !trimmedSeconds.isDouble() || !originalBytes || !transferredBytes)
        return std::nullopt;

    WatchPreprocessing record;
    record.originalDuration = duration.toDouble();
    record.timeMap = std::move(*timeMap);
    record.speechSegments = QList<TimeRange>(speech->cbegin(), speech->cend());
    record.speakerChanges = std::move(*changes);
    record.autoMarkers = std::move(*markers);
    record.preprocessing = {trimmedSeconds.toDouble(), *originalBytes, *transferredBytes};
    return record;
}

std::optional<WatchPreprocessing> WatchPreprocessing::load(const QString& meetingFolder)
{
    QFile file(QDir(meetingFolder).filePath(fileName.toString()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decode(file.readAll());
}

bool operator==(const WatchPreprocessing& a, const WatchPreprocessing& b)
{
    return a.originalDuration == b.originalDuration && a.timeMap == b.timeMap && a.speechSegments == b.speechSegments
        && a.speakerChanges == b.speakerChanges && a.preprocessing == b.preprocessing
        && std::equal(a.autoMarkers.cbegin(), a.autoMarkers.cend(), b.autoMarkers.cbegin(), b.autoMarkers.cend(), sameMarker);
}

} // namespace tessaro
