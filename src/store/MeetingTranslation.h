#pragma once

#include "store/MeetingEnums.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <map>
#include <optional>
#include <vector>

namespace tessaro {

class MeetingMarker;

/// The translated texts of one meeting, as the translation of the whole meeting produced them.
/// A plain value: nothing here is stored. Readers look items up by the id of the stored record
/// and fall back to the stored text; lists taken whole (questions, risks, summary bullets, the
/// insights' lists) replace the stored list even when shorter or empty. Names of people are
/// never translated.
struct MeetingTranslation {
    struct Summary {
        QString tldr;
        QStringList bullets;

        bool operator==(const Summary&) const = default;
    };
    struct Segment {
        QUuid id;
        QString text;

        bool operator==(const Segment&) const = default;
    };
    struct Marker {
        std::optional<QString> title;
        std::optional<QString> said;
        std::optional<QString> why;
        std::optional<QString> note;

        bool operator==(const Marker&) const = default;
    };
    struct Topic {
        QUuid id;
        QString title;
        QStringList points;

        bool operator==(const Topic&) const = default;
    };
    struct Minutes {
        QString title;
        std::vector<Topic> topics;
        std::optional<QString> notes;

        bool operator==(const Minutes&) const = default;
    };
    struct Decision {
        QUuid id;
        QString statement;
        std::optional<QString> rationale;

        bool operator==(const Decision&) const = default;
    };
    struct ActionItem {
        QUuid id;
        QString text;
        std::optional<QString> assignee;
        std::optional<QDateTime> dueDate;
        Priority priority = Priority::medium;

        bool operator==(const ActionItem&) const = default;
    };

    QString targetLanguage; ///< language identifier, e.g. "es"
    QString meetingTitle;
    std::optional<Summary> summary;
    std::vector<Segment> segments;
    QStringList questions;
    QStringList risks;
    QStringList keyIdeas;
    QStringList toApply;
    QStringList resources;
    std::map<QUuid, QString> followUps;       ///< follow-up id to text
    std::map<QUuid, QString> timeline;        ///< timeline entry id to label
    std::map<QUuid, QString> timelineDetails; ///< timeline entry id to detail
    std::map<QUuid, Marker> markers;          ///< marker id to its texts
    std::optional<Minutes> minutes;
    std::vector<Decision> decisions;
    std::vector<ActionItem> actionItems;

    bool operator==(const MeetingTranslation&) const = default;

    /// The text of the first translated segment with this id.
    std::optional<QString> segmentText(const QUuid& segmentID) const;
    /// The translated text of the first task with this id.
    std::optional<QString> actionItemText(const QUuid& actionItemID) const;
    /// The first translated decision with this id.
    const Decision* decision(const QUuid& decisionID) const;
    /// The translated topic of the minutes with this id; none without translated minutes.
    const Topic* topic(const QUuid& topicID) const;
    /// The translated follow-up text.
    std::optional<QString> followUpText(const QUuid& followUpID) const;
    /// None when the marker has no note; else its translated note, none when there is no entry.
    std::optional<QString> markerNote(const MeetingMarker& marker) const;
    /// The marker's title as `MeetingMarker::displayTitle` picks it, each text translated when the
    /// translation has it; the kind's title stays untranslated.
    QString markerTitle(const MeetingMarker& marker) const;
    /// None without the marker's own `explanationSaid`; else the translated one when present.
    std::optional<QString> markerSaid(const MeetingMarker& marker) const;
    /// None without the marker's own `explanationWhy`; else the translated one when present.
    std::optional<QString> markerWhy(const MeetingMarker& marker) const;
};

} // namespace tessaro
