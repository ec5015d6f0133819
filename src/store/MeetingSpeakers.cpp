// The speaker names, the user's own voice and the voice-profile suggestions of a meeting.
#include "store/Meeting.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <set>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// A stored key: an optional sign and decimal digits that fit a signed 64-bit integer.
std::optional<qint64> speakerKey(const QString& key)
{
    // Anchored on the whole text: "$" would also match before a final line feed.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[+-]?[0-9]+"_s));
    if (!pattern.match(key).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 index = key.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return index;
}

QJsonObject storedObject(const QString& storage)
{
    return QJsonDocument::fromJson(storage.toUtf8()).object();
}

QString encoded(const QJsonObject& object)
{
    if (object.isEmpty())
        return {};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

std::map<qint64, QString> Meeting::speakerNames() const
{
    std::map<qint64, QString> names;
    const QJsonObject object = storedObject(speakerNamesStorage);
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            return {};
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (const auto index = speakerKey(it.key()))
            names.emplace(*index, it.value().toString());
    }
    return names;
}

void Meeting::setSpeakerNames(const std::map<qint64, QString>& names)
{
    QJsonObject object;
    for (const auto& [index, name] : names) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            object.insert(QString::number(index), trimmed);
    }
    set(&Meeting::speakerNamesStorage, encoded(object));
}

std::map<qint64, SpeakerSuggestion> Meeting::speakerSuggestions() const
{
    std::map<qint64, SpeakerSuggestion> suggestions;
    const QJsonObject object = storedObject(speakerSuggestionsStorage);
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto suggestion = SpeakerSuggestion::fromJson(it.value());
        if (!suggestion)
            return {}; // one bad value fails the whole text
        if (const auto index = speakerKey(it.key()))
            suggestions.emplace(*index, *suggestion);
    }
    return suggestions;
}

void Meeting::setSpeakerSuggestions(const std::map<qint64, SpeakerSuggestion>& suggestions)
{
    QJsonObject object;
    for (const auto& [index, suggestion] : suggestions) {
        if (index > 0)
            object.insert(QString::number(index), suggestion.toJson());
    }
    set(&Meeting::speakerSuggestionsStorage, encoded(object));
}

std::optional<QString> Meeting::speakerName(qint64 index) const
{
    if (index <= 0)
        return std::nullopt;
    const auto names = speakerNames();
    if (const auto it = names.find(index); it != names.end())
        return it->second;
    if (index == meSpeakerIndex)
        return speakerLabel(Speaker::me);
    return std::nullopt;
}

QString Meeting::speakerDisplayName(qint64 index) const
{
    if (index <= 0)
        return speakerLabel(Speaker::unknown);
    if (const auto name = speakerName(index)) {
        const QString trimmed = name->trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return numberedSpeakerLabel(index);
}

QString Meeting::segmentSpeakerLabel(const TranscriptSegment& segment) const
{
    if (segment.speakerIndex < 1)
        return speakerLabel(segment.speaker);
    return speakerDisplayName(segment.speakerIndex);
}

std::vector<qint64> Meeting::speakerIndices() const
{
    std::set<qint64> indices;
    for (const auto& segment : segments()) {
        if (segment->speakerIndex > 0)
            indices.insert(segment->speakerIndex);
    }
    return {indices.begin(), indices.end()};
}

qint64 Meeting::speakerIndex(double seconds) const
{
    const TranscriptSegment* nearest = nullptr;
    double nearestDistance = 0;
    for (const auto& segment : segments()) {
        if (segment->speakerIndex < 1)
            continue;
        if (segment->startTime <= seconds && seconds <= segment->endTime)
            return segment->speakerIndex;
    }
    for (const auto& segment : segments()) {
        if (segment->speakerIndex < 1)
            continue;
        const double distance =
            segment->startTime > seconds ? segment->startTime - seconds : seconds - segment->endTime;
        if (!nearest || nearestDistance > distance) {
            nearest = segment.get();
            nearestDistance = distance;
        }
    }
    if (nearest && nearestDistance <= 2.0)
        return nearest->speakerIndex;
    return 0;
}

std::vector<TranscriptSegmentDTO> Meeting::transcriptDTOs() const
{
    std::map<qint64, QString> names;
    for (qint64 index : speakerIndices()) {
        if (auto name = speakerName(index))
            names.emplace(index, *name);
    }
    std::vector<TranscriptSegmentDTO> dtos;
    const auto ordered = orderedSegments();
    dtos.reserve(ordered.size());
    for (const auto& segment : ordered) {
        TranscriptSegmentDTO dto{segment->text, segment->startTime, segment->endTime, segment->speaker,
                                 segment->speakerIndex, std::nullopt};
        if (segment->speakerIndex > 0) {
            if (const auto it = names.find(segment->speakerIndex); it != names.end())
                dto.speakerName = it->second;
        }
        dtos.push_back(std::move(dto));
    }
    return dtos;
}

void Meeting::setSpeakerName(const QString& name, qint64 index)
{
    if (index <= 0)
        return;
    auto names = speakerNames();
    names[index] = name;
    setSpeakerNames(names);
    if (speakerNames().contains(index)) {
        if (meSpeakerIndex == index)
            set(&Meeting::meSpeakerIndex, qint64(0));
        removeSpeakerSuggestion(index);
    }
    set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
}

void Meeting::markSpeakerAsMe(qint64 index)
{
    if (index <= 0)
        return;
    set(&Meeting::meSpeakerIndex, index);
    auto names = speakerNames();
    names.erase(index);
    setSpeakerNames(names);
    removeSpeakerSuggestion(index);
    set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
}

std::optional<SpeakerSuggestion> Meeting::acceptSpeakerSuggestion(qint64 index)
{
    const auto suggestions = speakerSuggestions();
    const auto it = suggestions.find(index);
    if (it == suggestions.end())
        return std::nullopt;
    setSpeakerName(it->second.name, index);
    return it->second;
}

void Meeting::dismissSpeakerSuggestion(qint64 index)
{
    if (!speakerSuggestions().contains(index))
        return;
    removeSpeakerSuggestion(index);
    set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
}

void Meeting::removeSpeakerSuggestion(qint64 index)
{
    auto suggestions = speakerSuggestions();
    if (suggestions.erase(index) > 0)
        setSpeakerSuggestions(suggestions);
}

std::vector<std::pair<qint64, SpeakerSuggestion>> Meeting::pendingSpeakerSuggestions() const
{
    const auto indices = speakerIndices();
    const auto names = speakerNames();
    std::vector<std::pair<qint64, SpeakerSuggestion>> pending;
    for (const auto& [index, suggestion] : speakerSuggestions()) {
        if (std::find(indices.begin(), indices.end(), index) != indices.end() && !names.contains(index))
            pending.emplace_back(index, suggestion);
    }
    return pending;
}

bool Meeting::hasMeSegments() const
{
    const auto& all = segments();
    return std::any_of(all.begin(), all.end(), [](const auto& segment) { return segment->speaker == Speaker::me; });
}

bool Meeting::showsSpeakerAsYou(qint64 index) const
{
    return index > 0 && index == meSpeakerIndex && !speakerNames().contains(index) && !hasMeSegments();
}

QString Meeting::transcriptSpeakerName(qint64 index) const
{
    if (index > 0 && index == meSpeakerIndex && !speakerNames().contains(index) && hasMeSegments())
        return numberedSpeakerLabel(index);
    return speakerDisplayName(index);
}

bool Meeting::canMarkSpeakerAsMe(qint64 index) const
{
    return index > 0 && index != meSpeakerIndex && !hasMeSegments();
}

} // namespace tessaro
