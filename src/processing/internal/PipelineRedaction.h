#pragma once

#include "processing/redaction/RedactionPolicy.h"
#include "processing/redaction/SensitiveDataRedactor.h"
#include "store/TranscriptSegment.h"

#include <QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

class Meeting;

/// The two redaction steps of a run: the new transcript before it is stored, and the
/// deliverables right after the AI stage stored them. Each keeps its own map of the meeting's
/// redaction ledger and leaves the other as it was.
struct PipelineRedaction {
    /// The policy of a meeting in the pipeline: the provider's (none without a provider). The
    /// organisation's forced redaction holds for every meeting, also one outside any workspace
    /// and one taken up at launch: a policy that would hide nothing hides the standard categories.
    static RedactionPolicy policyFor(const Meeting& meeting, const RedactionPolicyProvider& provider,
                                     bool forcesRedaction);

    /// The segments with their texts redacted under `policy`, in placeholders of the meeting's
    /// language; the redaction runs off the GUI thread and is awaited. Stores the ledger's
    /// transcript map (empty for an empty policy, whose segments come back unchanged). Never fails.
    static QCoro::Task<std::vector<TranscriptSegmentDTO>> redactTranscript(
        std::vector<TranscriptSegmentDTO> segments, std::shared_ptr<Meeting> meeting, RedactionPolicy policy,
        std::shared_ptr<const SensitiveDataRedactor> redactor);

    /// Rewrites the stored deliverable texts under `policy`, in placeholders of `language`, and
    /// stores the ledger's deliverables map. GUI thread; no save (the AI stage saves afterwards).
    static void recordDeliverableRedactions(Meeting& meeting, const std::optional<QString>& language,
                                            const RedactionPolicy& policy, const SensitiveDataRedactor& redactor);
};

} // namespace tessaro
