// The redaction steps of a run: the coordinator's policy, forced redaction and redactor applied
// through the pipeline redaction.

#include "processing/ProcessingCoordinator.h"
#include "processing/internal/PipelineContext.h"
#include "processing/internal/PipelineRedaction.h"
#include "processing/internal/PipelineStages.h"

namespace tessaro {

namespace {

RedactionPolicy meetingPolicy(const PipelineContext& context, const Meeting& meeting)
{
    return PipelineRedaction::policyFor(meeting, context.coordinator.redactionPolicy(),
                                        context.services().forcesRedaction);
}

} // namespace

QCoro::Task<std::vector<TranscriptSegmentDTO>> redactTranscript(PipelineContext& context,
                                                               std::vector<TranscriptSegmentDTO> segments,
                                                               Meeting& meeting)
{
    // The run holds the meeting; the shared handle keeps it alive across the wait all the same.
    return PipelineRedaction::redactTranscript(std::move(segments),
                                               std::static_pointer_cast<Meeting>(meeting.shared_from_this()),
                                               meetingPolicy(context, meeting), context.services().redactor);
}

void recordDeliverableRedactions(PipelineContext& context, Meeting& meeting, const std::optional<QString>& language)
{
    PipelineRedaction::recordDeliverableRedactions(meeting, language, meetingPolicy(context, meeting),
                                                   *context.services().redactor);
}

} // namespace tessaro
