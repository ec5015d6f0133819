#pragma once

#include "ai/GuidedGeneration.h"

#include <QStringList>

#include <optional>
#include <tuple>
#include <vector>

// The typed records the language model fills for meeting processing. Each lists its properties
// in the order the model writes them, with the field guide the model reads (the wording steers
// what it writes, so it is kept exactly) and the guides that bound it.

namespace tessaro {

/// Time stamps as the transcript writes them: 7:05, 07:05 or 1:07:05.
inline constexpr const char* timeStampPattern = R"(\d{1,2}:\d{2}(:\d{2})?)";

enum class GenPriority { low, medium, high };
template <>
struct EnumNames<GenPriority> {
    static constexpr auto names = storedNames("low", "medium", "high");
};
template <>
struct GuidedEnumName<GenPriority> {
    static constexpr const char* value = "GenPriority";
};

enum class GenFollowUpKind { followUp, nextMeeting, deadline };
template <>
struct EnumNames<GenFollowUpKind> {
    static constexpr auto names = storedNames("followUp", "nextMeeting", "deadline");
};
template <>
struct GuidedEnumName<GenFollowUpKind> {
    static constexpr const char* value = "GenFollowUpKind";
};

enum class GenTimelineKind { topic, decision, task, followUp, question };
template <>
struct EnumNames<GenTimelineKind> {
    static constexpr auto names = storedNames("topic", "decision", "task", "followUp", "question");
};
template <>
struct GuidedEnumName<GenTimelineKind> {
    static constexpr const char* value = "GenTimelineKind";
};

enum class GenRecordingKind { workMeeting, talk, interview, lecture, oneOnOne };
template <>
struct EnumNames<GenRecordingKind> {
    static constexpr auto names = storedNames("workMeeting", "talk", "interview", "lecture", "oneOnOne");
};
template <>
struct GuidedEnumName<GenRecordingKind> {
    static constexpr const char* value = "GenRecordingKind";
};

enum class GenQuestionStatus { answered, rhetorical, open };
template <>
struct EnumNames<GenQuestionStatus> {
    static constexpr auto names = storedNames("answered", "rhetorical", "open");
};
template <>
struct GuidedEnumName<GenQuestionStatus> {
    static constexpr const char* value = "GenQuestionStatus";
};

// Meeting deliverables

struct GenSummary {
    QString tldr;
    QStringList bullets;

    static constexpr const char* typeName = "GenSummary";
    static auto fields()
    {
        return std::tuple{
            guidedField("tldr", &GenSummary::tldr, "Executive summary of the meeting in 3 to 5 sentences."),
            guidedField("bullets", &GenSummary::bullets,
                        "3 to 8 key points in chronological order, each one starting with the time [mm:ss] of the "
                        "line where it was discussed, copied exactly, and written in your own words (never a copied "
                        "line nor a moment the user marked).",
                        {GenerationGuide::minimumCount(3), GenerationGuide::maximumCount(8)}),
        };
    }
};

struct GenTopic {
    QString title;
    QStringList points;

    static constexpr const char* typeName = "GenTopic";
    static auto fields()
    {
        return std::tuple{
            guidedField("title", &GenTopic::title, "Short title of the topic discussed."),
            guidedField("points", &GenTopic::points, "Key points discussed within this topic.",
                        {GenerationGuide::maximumCount(5)}),
        };
    }
};

struct GenMinutes {
    QString title;
    QStringList participants;
    std::vector<GenTopic> topics;
    QStringList decisions;
    std::optional<QString> notes;

    static constexpr const char* typeName = "GenMinutes";
    static auto fields()
    {
        return std::tuple{
            guidedField("title", &GenMinutes::title, "Formal title for the minutes."),
            guidedField("participants", &GenMinutes::participants,
                        "Participant names explicitly mentioned in the transcript. Empty if none.",
                        {GenerationGuide::maximumCount(10)}),
            guidedField("topics", &GenMinutes::topics, "Topics discussed, in order.",
                        {GenerationGuide::maximumCount(8)}),
            guidedField("decisions", &GenMinutes::decisions, "Short textual list of decisions made. Empty if none.",
                        {GenerationGuide::maximumCount(8)}),
            guidedField("notes", &GenMinutes::notes,
                        "Only something important that the topics do not already cover. Omit it otherwise."),
        };
    }
};

struct GenActionItem {
    QString text;
    std::optional<QString> assignee;
    std::optional<QString> dueDate;
    GenPriority priority = GenPriority::low;

    static constexpr const char* typeName = "GenActionItem";
    static auto fields()
    {
        return std::tuple{
            guidedField("text", &GenActionItem::text, "The committed action, as a short imperative sentence."),
            guidedField("assignee", &GenActionItem::assignee,
                        "Name of the person responsible, only if explicitly stated."),
            guidedField("dueDate", &GenActionItem::dueDate,
                        "Due date as mentioned in the meeting, only if explicitly stated."),
            guidedField("priority", &GenActionItem::priority,
                        "Priority inferred from urgency expressed in the meeting: low, medium or high."),
        };
    }
};

struct GenActionItems {
    std::vector<GenActionItem> items;

    static constexpr const char* typeName = "GenActionItems";
    static auto fields()
    {
        return std::tuple{guidedField("items", &GenActionItems::items,
                                      "Explicit commitments made in the meeting. Empty if none.")};
    }
};

struct GenDecision {
    QString statement;
    std::optional<QString> rationale;
    std::optional<QString> owner;

    static constexpr const char* typeName = "GenDecision";
    static auto fields()
    {
        return std::tuple{
            guidedField("statement", &GenDecision::statement, "The decision that was made, as a statement."),
            guidedField("rationale", &GenDecision::rationale, "Why it was decided, only if stated."),
            guidedField("owner", &GenDecision::owner, "Who owns the decision, only if stated."),
        };
    }
};

struct GenDecisions {
    std::vector<GenDecision> decisions;

    static constexpr const char* typeName = "GenDecisions";
    static auto fields()
    {
        return std::tuple{guidedField("decisions", &GenDecisions::decisions,
                                      "Key decisions made in the meeting. Empty if none.")};
    }
};

struct GenInsights {
    QStringList questions;
    QStringList risks;
    QStringList peopleMentioned;

    static constexpr const char* typeName = "GenInsights";
    static auto fields()
    {
        return std::tuple{
            guidedField("questions", &GenInsights::questions,
                        "Questions raised in the meeting that were left without a clear answer. Empty if none.",
                        {GenerationGuide::maximumCount(10)}),
            guidedField("risks", &GenInsights::risks,
                        "Risks, blockers or concerns someone explicitly raised and that remained unresolved, as "
                        "statements. Empty if none.",
                        {GenerationGuide::maximumCount(10)}),
            guidedField("peopleMentioned", &GenInsights::peopleMentioned,
                        "Names of the people mentioned in the transcript. Empty if none.",
                        {GenerationGuide::maximumCount(10)}),
        };
    }
};

struct GenFollowUp {
    QString text;
    std::optional<QString> date;
    std::optional<QString> owner;
    GenFollowUpKind kind = GenFollowUpKind::followUp;

    static constexpr const char* typeName = "GenFollowUp";
    static auto fields()
    {
        return std::tuple{
            guidedField("text", &GenFollowUp::text, "What has to be followed up, as a short sentence."),
            guidedField("date", &GenFollowUp::date,
                        "Date and time exactly as said in the meeting, only if explicitly stated."),
            guidedField("owner", &GenFollowUp::owner, "Name of the person responsible, only if explicitly stated."),
            guidedField("kind", &GenFollowUp::kind,
                        "nextMeeting for a scheduled next meeting, deadline for a due date, followUp otherwise."),
        };
    }
};

struct GenFollowUps {
    std::vector<GenFollowUp> items;

    static constexpr const char* typeName = "GenFollowUps";
    static auto fields()
    {
        return std::tuple{guidedField("items", &GenFollowUps::items, "Follow-ups agreed in the meeting. Empty if none.",
                                      {GenerationGuide::maximumCount(10)})};
    }
};

// Moments, chapters and classification

struct GenQuote {
    QString text;
    std::optional<QString> speaker;

    static constexpr const char* typeName = "GenQuote";
    static auto fields()
    {
        return std::tuple{
            guidedField("text", &GenQuote::text, "An important sentence copied word for word from the transcript."),
            guidedField("speaker", &GenQuote::speaker,
                        "Name of the person who said it, only if explicitly identifiable in the transcript."),
        };
    }
};

struct GenQuotes {
    std::vector<GenQuote> quotes;

    static constexpr const char* typeName = "GenQuotes";
    static auto fields()
    {
        return std::tuple{guidedField("quotes", &GenQuotes::quotes,
                                      "Important sentences copied word for word. Empty if none.",
                                      {GenerationGuide::maximumCount(5)})};
    }
};

struct GenTimelineEntry {
    QString time;
    QString label;
    GenTimelineKind kind = GenTimelineKind::topic;

    static constexpr const char* typeName = "GenTimelineEntry";
    static auto fields()
    {
        return std::tuple{
            guidedField("time", &GenTimelineEntry::time,
                        "Time where the moment starts, copied exactly from the line, in mm:ss or h:mm:ss format.",
                        {GenerationGuide::patternGuide(QString::fromLatin1(timeStampPattern))}),
            guidedField("label", &GenTimelineEntry::label, "Short label of the moment, at most 6 words."),
            guidedField("kind", &GenTimelineEntry::kind, "Kind of moment."),
        };
    }
};

struct GenChapter {
    QString time;
    QString title;
    QString summary;

    static constexpr const char* typeName = "GenChapter";
    static auto fields()
    {
        return std::tuple{
            guidedField("time", &GenChapter::time,
                        "Time where the chapter starts, copied exactly from the line, in mm:ss or h:mm:ss format.",
                        {GenerationGuide::patternGuide(QString::fromLatin1(timeStampPattern))}),
            guidedField("title", &GenChapter::title,
                        "Own title of the chapter, 3 to 8 words, naming its subject. Never a copied piece of the "
                        "transcript."),
            guidedField("summary", &GenChapter::summary,
                        "One short sentence (at most 25 words) with what was said in the chapter."),
        };
    }
};

struct GenChapters {
    std::vector<GenChapter> chapters;

    static constexpr const char* typeName = "GenChapters";
    static auto fields()
    {
        return std::tuple{guidedField("chapters", &GenChapters::chapters,
                                      "Chapters of the meeting, in chronological order.",
                                      {GenerationGuide::maximumCount(12)})};
    }
};

struct GenRecordingClassification {
    GenRecordingKind kind = GenRecordingKind::workMeeting;

    static constexpr const char* typeName = "GenRecordingClassification";
    static auto fields()
    {
        return std::tuple{guidedField("kind", &GenRecordingClassification::kind, "Kind of recording.")};
    }
};

struct GenQuestionCheck {
    QString answer;
    GenQuestionStatus status = GenQuestionStatus::open;

    static constexpr const char* typeName = "GenQuestionCheck";
    static auto fields()
    {
        return std::tuple{
            guidedField("answer", &GenQuestionCheck::answer,
                        "In one short sentence, what the transcript lines say in answer to the question or about "
                        "it. Empty if nothing."),
            guidedField("status", &GenQuestionCheck::status,
                        "What happened to the question in the transcript lines."),
        };
    }
};

struct GenTakeaways {
    QStringList keyIdeas;
    QStringList toApply;
    QStringList resources;

    static constexpr const char* typeName = "GenTakeaways";
    static auto fields()
    {
        return std::tuple{
            guidedField("keyIdeas", &GenTakeaways::keyIdeas,
                        "Main ideas the speaker presented, one sentence each, in order. Empty if none.",
                        {GenerationGuide::maximumCount(8)}),
            guidedField("toApply", &GenTakeaways::toApply, "Concrete things a listener can do after it. Empty if none.",
                        {GenerationGuide::maximumCount(6)}),
            guidedField("resources", &GenTakeaways::resources,
                        "Frameworks, tools, products, links, books, people and organizations mentioned, with their "
                        "official spelling. Empty if none.",
                        {GenerationGuide::maximumCount(12)}),
        };
    }
};

struct GenMomentExplanation {
    qint64 id = 0;
    QString title;
    QString said;
    QString why;

    static constexpr const char* typeName = "GenMomentExplanation";
    static auto fields()
    {
        return std::tuple{
            guidedField("id", &GenMomentExplanation::id, "Number of the moment, as given."),
            guidedField("title", &GenMomentExplanation::title,
                        "Short title of what the moment is about, at most 8 words."),
            guidedField("said", &GenMomentExplanation::said,
                        "What was said there, in 1 or 2 short sentences in your own words (at most 40 words), never "
                        "copied from the transcript."),
            guidedField("why", &GenMomentExplanation::why,
                        "Why it may matter to the person who marked it, in one short sentence in the language of "
                        "the meeting."),
        };
    }
};

struct GenMomentExplanations {
    std::vector<GenMomentExplanation> moments;

    static constexpr const char* typeName = "GenMomentExplanations";
    static auto fields()
    {
        return std::tuple{guidedField("moments", &GenMomentExplanations::moments,
                                      "One explanation per moment, in the order given.",
                                      {GenerationGuide::maximumCount(24)})};
    }
};

/// The plain value each generated moment explanation is turned into, one for one and in order.
struct MomentExplanationItem {
    qint64 id = 0;
    QString title;
    QString said;
    QString why;
    friend bool operator==(const MomentExplanationItem&, const MomentExplanationItem&) = default;
};

struct GenKeyPoints {
    QStringList points;

    static constexpr const char* typeName = "GenKeyPoints";
    static auto fields()
    {
        // The guide asks for 4 to 8 points while the schema's minimum is 3: kept as they are.
        return std::tuple{guidedField("points", &GenKeyPoints::points,
                                      "4 to 8 key points of the whole meeting in chronological order, one per main "
                                      "part, each starting with the time [mm:ss] of its chapter and written in your "
                                      "own words in one sentence.",
                                      {GenerationGuide::minimumCount(3), GenerationGuide::maximumCount(8)})};
    }
};

struct GenTitle {
    QString title;

    static constexpr const char* typeName = "GenTitle";
    static auto fields()
    {
        return std::tuple{guidedField("title", &GenTitle::title, "Short meeting title, at most 6 words, without quotes.")};
    }
};

// The notes of one part of a long transcript

struct GenChunkNotes {
    std::vector<GenTopic> topics;
    QStringList decisions;
    QStringList actionItems;
    QStringList followUps;
    QStringList openQuestions;
    QStringList risks;
    QStringList peopleMentioned;
    QStringList keyPoints;
    QStringList quotes;
    std::vector<GenTimelineEntry> timeline;

    static constexpr const char* typeName = "GenChunkNotes";
    static auto fields()
    {
        return std::tuple{
            guidedField("topics", &GenChunkNotes::topics, "Topics discussed in this part, with their key points."),
            guidedField("decisions", &GenChunkNotes::decisions, "Decisions made in this part. Empty if none."),
            guidedField("actionItems", &GenChunkNotes::actionItems,
                        "Explicit action items from this part. Empty if none."),
            guidedField("followUps", &GenChunkNotes::followUps,
                        "Follow-ups, next meetings and deadlines mentioned in this part, with their date exactly as "
                        "said. Empty if none."),
            guidedField("openQuestions", &GenChunkNotes::openQuestions,
                        "Questions raised in this part and left without a clear answer. Empty if none."),
            guidedField("risks", &GenChunkNotes::risks, "Risks or unresolved issues raised in this part. Empty if none."),
            guidedField("peopleMentioned", &GenChunkNotes::peopleMentioned,
                        "Names of the people mentioned in this part. Empty if none.",
                        {GenerationGuide::maximumCount(6)}),
            guidedField("keyPoints", &GenChunkNotes::keyPoints, "Other key points worth keeping."),
            guidedField("quotes", &GenChunkNotes::quotes,
                        "Up to 2 important sentences copied word for word from this part. Empty if none.",
                        {GenerationGuide::maximumCount(2)}),
            guidedField("timeline", &GenChunkNotes::timeline,
                        "Key moments of this part with the time of the line where each one starts.",
                        {GenerationGuide::maximumCount(6)}),
        };
    }
};

} // namespace tessaro
