#pragma once

#include "store/Deliverables.h"
#include "store/MeetingEnums.h"
#include "store/MeetingInsights.h"
#include "store/MeetingMarker.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <map>
#include <optional>
#include <vector>

namespace tessaro {

class Meeting;

/// Everything the meeting PDF and Markdown exports read of one meeting, copied into plain values
/// on the GUI thread so that a document can be drawn on any thread. Lists are already in the
/// order the exports print them.
struct MeetingExportSnapshot {
    struct Summary {
        QString tldr;
        QStringList bullets;
        bool operator==(const Summary&) const = default;
    };
    struct Topic {
        QUuid id;
        QString title;
        QStringList points;
        bool operator==(const Topic&) const = default;
    };
    struct Minutes {
        QStringList participants;
        std::optional<QString> notes;
        std::vector<Topic> topics; ///< by `order`, equal orders as stored
        bool operator==(const Minutes&) const = default;
    };
    struct Insights {
        QStringList questions;
        QStringList risks;
        QStringList keyIdeas;
        QStringList toApply;
        QStringList resources;
        bool operator==(const Insights&) const = default;
    };
    struct CalendarEvent {
        std::optional<QString> platform; ///< raw value, as stored
        std::optional<QString> calendarTitle;
        QStringList attendees;
        bool operator==(const CalendarEvent&) const = default;
    };
    struct Decision {
        QUuid id;
        QString statement;
        std::optional<QString> rationale;
        std::optional<QString> owner;
        bool operator==(const Decision&) const = default;
    };
    struct ActionItem {
        QUuid id;
        QString text;
        std::optional<QString> assignee;
        std::optional<QDateTime> dueDate;
        Priority priority = Priority::medium;
        bool done = false;
        bool operator==(const ActionItem&) const = default;
    };
    struct FollowUp {
        QUuid id;
        QString text;
        std::optional<QString> owner;
        std::optional<QDateTime> date;
        FollowUpKind kind = FollowUpKind::followUp;
        bool operator==(const FollowUp&) const = default;
    };
    struct Marker {
        QUuid id;
        MarkerKind kind = MarkerKind::note; ///< an unknown stored kind reads as a note
        double offsetSeconds = 0;
        std::optional<QString> note;
        std::optional<QString> explanationTitle;
        std::optional<QString> explanationSaid;
        std::optional<QString> explanationWhy;
        bool hasExplanation = false;
        QString displayTitle; ///< the title the app shows, in the interface language
        bool operator==(const Marker&) const = default;
    };
    /// Adjacent marked moments explained together; the first is the lead.
    using MarkerGroup = std::vector<Marker>;
    struct TimelineEntry {
        QUuid id;
        double offsetSeconds = 0;
        QString label;
        std::optional<QString> detail;
        bool operator==(const TimelineEntry&) const = default;
    };
    /// One timeline entry with the marked moments that belong to it, grouped.
    struct Chapter {
        TimelineEntry entry;
        std::vector<MarkerGroup> groups;
        bool operator==(const Chapter&) const = default;
    };
    struct Segment {
        QUuid id;
        QString text;
        double startTime = 0;
        Speaker speaker = Speaker::unknown;
        qint64 speakerIndex = 0;
        QString translatedText;
        QString displaySpeaker; ///< the speaker's name as the app shows it, interface language
        bool operator==(const Segment&) const = default;
    };

    QString title;
    QDateTime startedAt;
    std::optional<double> durationSeconds; ///< none while the meeting has not ended
    MeetingMode mode = MeetingMode::inPerson;
    std::optional<QString> aiModelRaw;
    bool hasSummary = false; ///< a summary with a TL;DR or bullets that are not blank
    std::optional<QString> minutesLanguage; ///< the minutes' language, else the transcript's

    std::optional<Summary> summary;
    std::optional<Minutes> minutes;
    std::optional<Insights> insights;
    std::optional<CalendarEvent> calendarEvent;
    std::vector<Decision> decisions;      ///< stored order
    std::vector<ActionItem> actionItems;  ///< stored order
    std::vector<FollowUp> followUps;      ///< by `order`
    std::vector<Chapter> chapters;        ///< timeline entries by time, automatic moments left out
    std::vector<MarkerGroup> markedMoments; ///< all markers by time, automatic ones left out, grouped
    std::vector<Segment> segments;        ///< by start time

    std::map<qint64, QString> speakerNames;
    qint64 meSpeakerIndex = 0;
    std::optional<QString> transcriptTranslationLanguage; ///< none when not set or empty

    bool operator==(const MeetingExportSnapshot&) const = default;

    /// The values of a stored meeting; reads live records, so GUI thread only.
    static MeetingExportSnapshot fromMeeting(const Meeting& meeting);
};

} // namespace tessaro
