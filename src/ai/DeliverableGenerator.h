#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableRecords.h"
#include "ai/GuidedRecords.h"

#include <qcoro/qcorotask.h>

#include <expected>
#include <stop_token>
#include <vector>

namespace tessaro {

/// Where the passes of a deliverable run send their requests: one request per method, each
/// answering the deliverable's record or why there is none (`RequestCancelled` when `stop` ended
/// it, an `AIProcessingError` otherwise). The language model backends implement it; tests put a
/// scripted generator in its place.
class DeliverableGenerator {
public:
    template <class T>
    using Result = QCoro::Task<std::expected<T, ModelRequestError>>;

    virtual ~DeliverableGenerator() = default;

    /// Whether the requests go to the remote backend ("Cloud AI") rather than the computer's model.
    virtual bool isCloud() const = 0;

    virtual Result<GenRecordingClassification> classifyRecording(QString prompt, QString instructions,
                                                                 std::stop_token stop = {}) const = 0;
    virtual Result<GenSummary> summary(QString prompt, QString instructions, std::stop_token stop = {}) const = 0;
    virtual Result<MinutesDTO> minutes(QString prompt, QString instructions, std::stop_token stop = {}) const = 0;
    virtual Result<std::vector<ActionItemDTO>> actionItems(QString prompt, QString instructions,
                                                           std::stop_token stop = {}) const = 0;
    virtual Result<std::vector<DecisionDTO>> decisions(QString prompt, QString instructions,
                                                       std::stop_token stop = {}) const = 0;
    virtual Result<GenInsights> insights(QString prompt, QString instructions, std::stop_token stop = {}) const = 0;
    virtual Result<std::vector<FollowUpDTO>> followUps(QString prompt, QString instructions,
                                                       std::stop_token stop = {}) const = 0;
    virtual Result<GenTakeaways> takeaways(QString prompt, QString instructions, std::stop_token stop = {}) const = 0;
    virtual Result<std::vector<KeyQuoteDTO>> quotes(QString prompt, QString instructions,
                                                    std::stop_token stop = {}) const = 0;
    virtual Result<std::vector<TimelineEntryDTO>> chapters(QString prompt, QString instructions,
                                                           std::stop_token stop = {}) const = 0;
    virtual Result<GenKeyPoints> keyPoints(QString prompt, QString instructions, std::stop_token stop = {}) const = 0;
    virtual Result<GenTitle> title(QString prompt, QString instructions, std::stop_token stop = {}) const = 0;
    virtual Result<std::vector<MomentExplanationItem>> momentExplanations(QString prompt, QString instructions,
                                                                         std::stop_token stop = {}) const = 0;
    virtual Result<GenQuestionCheck> questionCheck(QString prompt, QString instructions,
                                                   std::stop_token stop = {}) const = 0;
    virtual Result<ChunkNotesDTO> chunkNotes(QString prompt, QString instructions, std::stop_token stop = {}) const = 0;

protected:
    DeliverableGenerator() = default;
    DeliverableGenerator(const DeliverableGenerator&) = default;
    DeliverableGenerator& operator=(const DeliverableGenerator&) = default;
};

} // namespace tessaro
