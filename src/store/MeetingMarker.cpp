#include "store/MeetingMarker.h"

#include "store/Meeting.h"

#include <QCoreApplication>
#include <QJsonValue>

#include <limits>

namespace tessaro {

using namespace Qt::StringLiterals;

QString title(MarkerKind kind)
{
    switch (kind) {
    case MarkerKind::important:
        return QCoreApplication::translate("MarkerKind", "Important");
    case MarkerKind::task:
        return QCoreApplication::translate("MarkerKind", "Task");
    case MarkerKind::decision:
        return QCoreApplication::translate("MarkerKind", "Decision");
    case MarkerKind::question:
        return QCoreApplication::translate("MarkerKind", "Question");
    case MarkerKind::followUp:
        return QCoreApplication::translate("MarkerKind", "Follow-up");
    case MarkerKind::note:
        return QCoreApplication::translate("MarkerKind", "Note");
    }
    return {};
}

QString countText(MarkerKind kind, qint64 count)
{
    // Counts in a summary stay far below int's range; the plural forms come from the translations.
    const int n = int(qMin<qint64>(count, std::numeric_limits<int>::max()));
    switch (kind) {
    case MarkerKind::important:
        //: %n is a count of marked moments
        return QCoreApplication::translate("MarkerKind", "%n important moments", nullptr, n);
    case MarkerKind::task:
        //: %n is a count of markers
        return QCoreApplication::translate("MarkerKind", "%n tasks", nullptr, n);
    case MarkerKind::decision:
        //: %n is a count of markers
        return QCoreApplication::translate("MarkerKind", "%n decisions", nullptr, n);
    case MarkerKind::question:
        //: %n is a count of markers
        return QCoreApplication::translate("MarkerKind", "%n questions", nullptr, n);
    case MarkerKind::followUp:
        //: %n is a count of markers
        return QCoreApplication::translate("MarkerKind", "%n follow-ups", nullptr, n);
    case MarkerKind::note:
        //: %n is a count of markers
        return QCoreApplication::translate("MarkerKind", "%n notes", nullptr, n);
    }
    return {};
}

QString countSummary(const std::map<MarkerKind, qint64>& counts)
{
    QStringList parts;
    for (MarkerKind kind : allCases<MarkerKind>()) {
        const auto it = counts.find(kind);
        if (it != counts.end() && it->second > 0)
            parts.append(countText(kind, it->second));
    }
    return parts.join(u" \u00B7 "_s);
}

QJsonObject AutoMarker::toJson() const
{
    QJsonObject json{{u"t"_s, t}, {u"kind"_s, kind}, {u"reason"_s, reason}};
    if (keyword)
        json.insert(u"keyword"_s, *keyword);
    return json;
}

std::optional<AutoMarker> AutoMarker::fromJson(const QJsonObject& json)
{
    const QJsonValue t = json.value(u"t"_s);
    const QJsonValue kind = json.value(u"kind"_s);
    const QJsonValue reason = json.value(u"reason"_s);
    const QJsonValue keyword = json.value(u"keyword"_s);
    if (!t.isDouble() || !kind.isString() || !reason.isString() || !(keyword.isUndefined() || keyword.isNull() || keyword.isString()))
        return std::nullopt;
    AutoMarker marker{t.toDouble(), kind.toString(), reason.toString(), std::nullopt};
    if (keyword.isString())
        marker.keyword = keyword.toString();
    return marker;
}

MeetingMarker::MeetingMarker(QUuid id, MarkerKind kind, double offsetSeconds, std::optional<QString> note,
                             MarkerSource source, QDateTime createdAt)
    : id(id)
    , kindRaw(rawValue(kind))
    , offsetSeconds(offsetSeconds)
    , note(std::move(note))
    , source(rawValue(source))
    , createdAt(std::move(createdAt))
{
}

MeetingMarker::MeetingMarker(const AutoMarker& autoMarker)
    : kindRaw(rawValue(fromRawValue<MarkerKind>(autoMarker.kind).value_or(MarkerKind::important)))
    , offsetSeconds(autoMarker.t)
    , source(rawValue(MarkerSource::autoWatch))
{
    if (autoMarker.reason == u"keyword"_s && autoMarker.keyword) {
        //: %1 is the keyword found in the recording
        note = QCoreApplication::translate("MeetingMarker", "Keyword: %1").arg(*autoMarker.keyword);
    } else if (autoMarker.reason == u"emphasis"_s) {
        note = QCoreApplication::translate("MeetingMarker", "Emphasis detected");
    }
}

MarkerKind MeetingMarker::kind() const
{
    return fromRawValue<MarkerKind>(kindRaw).value_or(MarkerKind::note);
}

QString MeetingMarker::displayTitle() const
{
    if (explanationTitle && !explanationTitle->isEmpty())
        return *explanationTitle;
    if (note && !note->isEmpty())
        return *note;
    return title(kind());
}

bool MeetingMarker::hasExplanation() const
{
    return explanationTitle && !explanationTitle->isEmpty() && explanationSaid && !explanationSaid->isEmpty();
}

MeetingMarker::Anchoring MeetingMarker::anchored(const std::vector<std::shared_ptr<MeetingMarker>>& markers,
                                                 const std::vector<Range>& ranges)
{
    Anchoring result;
    for (const auto& marker : markers) {
        const auto range = std::find_if(ranges.begin(), ranges.end(),
                                         [&](const Range& r) { return r.second >= marker->offsetSeconds; });
        if (range == ranges.end())
            result.trailing.push_back(marker);
        else
            result.byRange[std::size_t(range - ranges.begin())].push_back(marker);
    }
    return result;
}

std::shared_ptr<Meeting> MeetingMarker::meeting() const
{
    return std::static_pointer_cast<Meeting>(ownerRecord());
}

const Entity& MeetingMarker::staticEntity()
{
    static const Entity entity =
        describe(u"MeetingMarker"_s,
                 {u"id"_s, u"kindRaw"_s, u"offsetSeconds"_s, u"note"_s, u"source"_s, u"createdAt"_s,
                  u"explanationTitle"_s, u"explanationSaid"_s, u"explanationWhy"_s},
                 11, u"meeting"_s, &Meeting::staticEntity());
    return entity;
}

std::vector<MarkerGroup> MarkerGroup::groups(const std::vector<std::shared_ptr<MeetingMarker>>& markers)
{
    std::vector<MarkerGroup> groups;
    for (const auto& marker : markers) {
        if (!groups.empty()) {
            const auto& last = groups.back().markers.back();
            if (marker->hasExplanation() && last->hasExplanation() && marker->kind() == last->kind()
                && marker->explanationTitle == last->explanationTitle
                && marker->explanationSaid == last->explanationSaid) {
                groups.back().markers.push_back(marker);
                continue;
            }
        }
        groups.push_back(MarkerGroup{marker, {marker}});
    }
    return groups;
}

} // namespace tessaro
