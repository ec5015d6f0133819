#pragma once

#include "ai/DeliverableGenerator.h"

#include <QString>

#include <any>
#include <array>
#include <deque>
#include <functional>
#include <vector>

namespace tessaro {

/// A deliverable generator that answers from a script, per kind of request, and keeps every
/// request it was sent. Queued answers of a kind are used in order; after them every request of
/// that kind gets the standing answer (a responder that may look at the request), else an empty
/// record. A request whose stop was requested is answered with `RequestCancelled`.
class ScriptedDeliverableGenerator final : public DeliverableGenerator {
public:
    enum class Kind {
        classifyRecording,
        summary,
        minutes,
        actionItems,
        decisions,
        insights,
        followUps,
        takeaways,
        quotes,
        chapters,
        keyPoints,
        title,
        momentExplanations,
        questionCheck,
        chunkNotes,
    };
    static constexpr std::size_t kindCount = std::size_t(Kind::chunkNotes) + 1;

    /// The record each kind answers.
    template <Kind K>
    struct AnswerOf;

    template <Kind K>
    using Answer = std::expected<typename AnswerOf<K>::type, ModelRequestError>;

    struct Call {
        Kind kind;
        QString prompt;
        QString instructions;
    };

    template <Kind K>
    using Responder = std::function<Answer<K>(const Call&)>;

    explicit ScriptedDeliverableGenerator(bool cloud = false)
        : m_cloud(cloud)
    {
    }

    /// The answer to the next request of kind `K` that finds no earlier queued answer.
    template <Kind K>
    void queue(Answer<K> answer)
    {
        m_scripts[std::size_t(K)].queued.push_back(std::move(answer));
    }
    /// The answer to every request of kind `K` once its queue is used up.
    template <Kind K>
    void respond(Responder<K> responder)
    {
        m_scripts[std::size_t(K)].standing = std::move(responder);
    }
    template <Kind K>
    void answerAlways(Answer<K> answer)
    {
        respond<K>([answer](const Call&) { return answer; });
    }
    /// Called with each request before it is answered (to stop a run half-way, say).
    void onCall(std::function<void(const Call&)> observer) { m_observer = std::move(observer); }

    static ModelRequestError failure(AIProcessingError error) { return ModelRequestError(std::move(error)); }
    static QString name(Kind kind);

    const std::vector<Call>& calls() const { return m_calls; }
    /// The kinds of the requests, in the order they were sent.
    std::vector<Kind> kinds() const;
    /// How many requests of `kind` were sent.
    int count(Kind kind) const;

    bool isCloud() const override { return m_cloud; }

    Result<GenRecordingClassification> classifyRecording(QString prompt, QString instructions,
                                                         std::stop_token stop = {}) const override;
    Result<GenSummary> summary(QString prompt, QString instructions, std::stop_token stop = {}) const override;
    Result<MinutesDTO> minutes(QString prompt, QString instructions, std::stop_token stop = {}) const override;
    Result<std::vector<ActionItemDTO>> actionItems(QString prompt, QString instructions,
                                                   std::stop_token stop = {}) const override;
    Result<std::vector<DecisionDTO>> decisions(QString prompt, QString instructions,
                                               std::stop_token stop = {}) const override;
    Result<GenInsights> insights(QString prompt, QString instructions, std::stop_token stop = {}) const override;
    Result<std::vector<FollowUpDTO>> followUps(QString prompt, QString instructions,
                                               std::stop_token stop = {}) const override;
    Result<GenTakeaways> takeaways(QString prompt, QString instructions, std::stop_token stop = {}) const override;
    Result<std::vector<KeyQuoteDTO>> quotes(QString prompt, QString instructions,
                                            std::stop_token stop = {}) const override;
    Result<std::vector<TimelineEntryDTO>> chapters(QString prompt, QString instructions,
                                                   std::stop_token stop = {}) const override;
    Result<GenKeyPoints> keyPoints(QString prompt, QString instructions, std::stop_token stop = {}) const override;
    Result<GenTitle> title(QString prompt, QString instructions, std::stop_token stop = {}) const override;
    Result<std::vector<MomentExplanationItem>> momentExplanations(QString prompt, QString instructions,
                                                                 std::stop_token stop = {}) const override;
    Result<GenQuestionCheck> questionCheck(QString prompt, QString instructions,
                                           std::stop_token stop = {}) const override;
    Result<ChunkNotesDTO> chunkNotes(QString prompt, QString instructions, std::stop_token stop = {}) const override;

private:
    struct Script {
        std::deque<std::any> queued; ///< `Answer<K>` values
        std::any standing;           ///< a `Responder<K>`, or nothing
    };

    template <Kind K>
    Answer<K> answer(QString prompt, QString instructions, const std::stop_token& stop) const
    {
        const Call call{K, std::move(prompt), std::move(instructions)};
        m_calls.push_back(call);
        if (m_observer)
            m_observer(call);
        if (stop.stop_requested())
            return std::unexpected(ModelRequestError(RequestCancelled{}));
        Script& script = m_scripts[std::size_t(K)];
        if (!script.queued.empty()) {
            auto next = std::any_cast<Answer<K>>(std::move(script.queued.front()));
            script.queued.pop_front();
            return next;
        }
        if (script.standing.has_value())
            return std::any_cast<const Responder<K>&>(script.standing)(call);
        return typename AnswerOf<K>::type{};
    }

    bool m_cloud = false;
    mutable std::array<Script, kindCount> m_scripts;
    mutable std::vector<Call> m_calls;
    std::function<void(const Call&)> m_observer;
};

// clang-format off
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::classifyRecording> { using type = GenRecordingClassification; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::summary> { using type = GenSummary; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::minutes> { using type = MinutesDTO; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::actionItems> { using type = std::vector<ActionItemDTO>; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::decisions> { using type = std::vector<DecisionDTO>; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::insights> { using type = GenInsights; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::followUps> { using type = std::vector<FollowUpDTO>; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::takeaways> { using type = GenTakeaways; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::quotes> { using type = std::vector<KeyQuoteDTO>; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::chapters> { using type = std::vector<TimelineEntryDTO>; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::keyPoints> { using type = GenKeyPoints; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::title> { using type = GenTitle; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::momentExplanations> { using type = std::vector<MomentExplanationItem>; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::questionCheck> { using type = GenQuestionCheck; };
template <> struct ScriptedDeliverableGenerator::AnswerOf<ScriptedDeliverableGenerator::Kind::chunkNotes> { using type = ChunkNotesDTO; };
// clang-format on

} // namespace tessaro
