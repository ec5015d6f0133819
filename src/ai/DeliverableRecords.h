#pragma once

#include "ai/AIProcessingError.h"
#include "store/MeetingEnums.h"
#include "store/MeetingInsights.h"

#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <optional>
#include <vector>

// The plain records in which meeting AI processing hands its results on, and their JSON form,
// which the map-reduce checkpoint of a run stores. Writing leaves an absent optional out; reading
// fails (none) for a missing or mistyped required key and takes a missing or null optional key
// as absent. Keys other than the record's are ignored.

namespace tessaro {

class TechnicalTermCorrector;

struct SummaryDTO {
    QString tldr;
    QStringList bullets;

    /// Whether the tldr or any bullet holds more than white space.
    bool hasText() const;

    QJsonObject toJson() const;
    static std::optional<SummaryDTO> fromJson(const QJsonObject& json);
};

struct TopicDTO {
    QString title;
    QStringList points;

    QJsonObject toJson() const;
    static std::optional<TopicDTO> fromJson(const QJsonObject& json);
};

struct MinutesDTO {
    QString title;
    QStringList participants;
    std::vector<TopicDTO> topics;
    QStringList decisionsText;
    std::optional<QString> notes;

    QJsonObject toJson() const;
    static std::optional<MinutesDTO> fromJson(const QJsonObject& json);
};

struct ActionItemDTO {
    QString text;
    std::optional<QString> assignee;
    std::optional<QString> dueDateText; ///< as the model wrote it, not parsed
    Priority priority = Priority::low;

    QJsonObject toJson() const;
    static std::optional<ActionItemDTO> fromJson(const QJsonObject& json);
};

struct DecisionDTO {
    QString statement;
    std::optional<QString> rationale;
    std::optional<QString> owner;

    QJsonObject toJson() const;
    static std::optional<DecisionDTO> fromJson(const QJsonObject& json);
};

struct InsightsDTO {
    QStringList questions;
    QStringList risks;
    QStringList peopleMentioned;

    QJsonObject toJson() const;
    static std::optional<InsightsDTO> fromJson(const QJsonObject& json);
};

struct FollowUpDTO {
    QString text;
    std::optional<QString> dateText; ///< as the model wrote it, not parsed
    std::optional<QString> owner;
    FollowUpKind kind = FollowUpKind::followUp;

    QJsonObject toJson() const;
    static std::optional<FollowUpDTO> fromJson(const QJsonObject& json);
};

struct KeyQuoteDTO {
    QString text;
    std::optional<QString> speaker;

    QJsonObject toJson() const;
    static std::optional<KeyQuoteDTO> fromJson(const QJsonObject& json);
};

struct TimelineEntryDTO {
    QString timeText; ///< "mm:ss" or "h:mm:ss" as the model wrote it; checked against the transcript later
    QString label;
    TimelineEntryKind kind = TimelineEntryKind::topic;
    std::optional<QString> detail; ///< the only member later steps may replace

    QJsonObject toJson() const;
    static std::optional<TimelineEntryDTO> fromJson(const QJsonObject& json);
};

struct TakeawaysDTO {
    QStringList keyIdeas;
    QStringList toApply;
    QStringList resources;

    QJsonObject toJson() const;
    static std::optional<TakeawaysDTO> fromJson(const QJsonObject& json);
    friend bool operator==(const TakeawaysDTO&, const TakeawaysDTO&) = default;
};

struct MarkedMomentExplanationDTO {
    std::vector<double> offsets; ///< seconds from the start of the recording of the moments covered
    QString title;
    QString said;
    QString why;

    QJsonObject toJson() const;
    static std::optional<MarkedMomentExplanationDTO> fromJson(const QJsonObject& json);
    friend bool operator==(const MarkedMomentExplanationDTO&, const MarkedMomentExplanationDTO&) = default;
};

/// The notes of one part of a long transcript: what the checkpoint of a map-reduce run keeps.
/// All ten keys are required on reading.
struct ChunkNotesDTO {
    std::vector<TopicDTO> topics;
    QStringList decisions;
    QStringList actionItems;
    QStringList followUps;
    QStringList openQuestions;
    QStringList risks;
    QStringList peopleMentioned;
    QStringList keyPoints;
    QStringList quotes;
    std::vector<TimelineEntryDTO> timeline;

    /// Whether the notes hold anything worth merging: names and quotes alone do not count.
    bool hasContent() const;

    QJsonObject toJson() const;
    static std::optional<ChunkNotesDTO> fromJson(const QJsonObject& json);
};

/// One failed part of a run.
struct DeliverableFailure {
    /// The part or request that failed ("summary", "timeline.split"), "retry " and that name for a
    /// failure a retry overcame, or a chunk label (`chunkPartLabel`).
    QString part;
    AIProcessingError error;
    /// The run got past the failure after all; kept for diagnostics only.
    bool recovered = false;
    /// The backend the failing attempt ran on, when known.
    std::optional<AIProcessingModel> model;
};

/// "chunk 3/7" for the third of seven chunks (1-based).
QString chunkPartLabel(int chunkNumber, int chunkCount);

/// What one AI processing run of a meeting produced (in memory only).
struct GeneratedDeliverables {
    SummaryDTO summary;
    MinutesDTO minutes;
    std::vector<ActionItemDTO> actionItems;
    std::vector<DecisionDTO> decisions;
    InsightsDTO insights;
    std::vector<FollowUpDTO> followUps;
    std::vector<KeyQuoteDTO> keyQuotes;
    std::vector<TimelineEntryDTO> timeline;
    std::optional<QString> title;
    RecordingKind recordingKind = RecordingKind::workMeeting;
    TakeawaysDTO takeaways;
    std::vector<MarkedMomentExplanationDTO> markedMoments;
    AIProcessingModel model = AIProcessingModel::onDevice;
    std::vector<DeliverableFailure> failures;
    QSet<QString> completedParts;

    /// The failure that stands for the whole run: the first unrecovered failure that is not a
    /// chunk's, else the first unrecovered chunk failure; none when every failure was recovered.
    std::optional<DeliverableFailure> primaryFailure() const;

    /// A copy with every generated text passed through the corrector (quotes stay verbatim) and,
    /// for talks and lectures, without tasks, decisions and the sentences that narrate them.
    /// Decisions that repeat an action item are dropped.
    GeneratedDeliverables corrected(const TechnicalTermCorrector& corrector) const;
};

} // namespace tessaro
