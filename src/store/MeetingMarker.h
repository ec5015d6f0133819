#pragma once

#include "store/Record.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QUuid>

#include <map>

namespace tessaro {

class Meeting;

enum class MarkerKind { important, task, decision, question, followUp, note };
template <>
struct EnumNames<MarkerKind> {
    static constexpr auto names = storedNames("important", "task", "decision", "question", "followUp", "note");
};
/// "Important", "Task", …
QString title(MarkerKind kind);
/// "<count> important moments", "<count> tasks", … ("1 important moment" with the plural forms installed)
QString countText(MarkerKind kind, qint64 count);
/// The non-zero counts in case order, joined with " · "; "" when there are none.
QString countSummary(const std::map<MarkerKind, qint64>& counts);

/// Where a marker came from. Only "mac" and "autoWatch" are written here.
enum class MarkerSource { watch, iphone, mac, autoWatch };
template <>
struct EnumNames<MarkerSource> {
    static constexpr auto names = storedNames("watch", "iphone", "mac", "autoWatch");
};

/// An automatic marker found in a recording (JSON keys "t", "kind", "reason", "keyword").
struct AutoMarker {
    double t = 0;
    QString kind;
    QString reason; ///< "keyword" and "emphasis" become notes
    std::optional<QString> keyword;

    QJsonObject toJson() const;
    static std::optional<AutoMarker> fromJson(const QJsonObject& json);
};

/// A marked moment of a meeting's recording.
class MeetingMarker final : public StoredRecord<MeetingMarker> {
public:
    MeetingMarker() = default;
    MeetingMarker(QUuid id, MarkerKind kind, double offsetSeconds, std::optional<QString> note, MarkerSource source,
                  QDateTime createdAt);
    /// An automatic marker ("autoWatch"), not yet attached to a meeting.
    explicit MeetingMarker(const AutoMarker& autoMarker);

    QUuid id = newRecordID();
    QString kindRaw = QStringLiteral("important");
    double offsetSeconds = 0;
    std::optional<QString> note;
    QString source;
    QDateTime createdAt = QDateTime::currentDateTimeUtc();
    std::optional<QString> explanationTitle;
    std::optional<QString> explanationSaid;
    std::optional<QString> explanationWhy;

    /// The kind named by `kindRaw`; `note` when it names none.
    MarkerKind kind() const;
    /// The explanation's title, else the note, else the kind's title (empty texts are skipped).
    QString displayTitle() const;
    /// True when the explanation has a title and what was said.
    bool hasExplanation() const;
    bool isAutomatic() const { return source == QLatin1String("autoWatch"); }

    using Range = std::pair<double, double>;
    struct Anchoring {
        std::map<std::size_t, std::vector<std::shared_ptr<MeetingMarker>>> byRange;
        std::vector<std::shared_ptr<MeetingMarker>> trailing;
    };
    /// Places each marker at the first range whose end is at or after it; the rest trail.
    static Anchoring anchored(const std::vector<std::shared_ptr<MeetingMarker>>& markers,
                              const std::vector<Range>& ranges);

    std::shared_ptr<Meeting> meeting() const;

    static const Entity& staticEntity();
    auto fields()
    {
        return std::tie(id, kindRaw, offsetSeconds, note, source, createdAt, explanationTitle, explanationSaid,
                        explanationWhy);
    }
};

/// Adjacent markers explained together, shown as one marked moment.
struct MarkerGroup {
    std::shared_ptr<MeetingMarker> lead;
    std::vector<std::shared_ptr<MeetingMarker>> markers; ///< input order, lead first

    QUuid id() const { return lead->id; }

    static std::vector<MarkerGroup> groups(const std::vector<std::shared_ptr<MeetingMarker>>& markers);
};

} // namespace tessaro
