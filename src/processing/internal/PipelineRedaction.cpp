#include "processing/internal/PipelineRedaction.h"

#include "processing/redaction/MeetingRedaction.h"
#include "processing/redaction/MeetingRedactionLedger.h"
#include "processing/redaction/RedactionMarkerLanguage.h"
#include "processing/internal/ProcessingLogging.h"
#include "store/Meeting.h"

#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace tessaro {

namespace {

// Kept out of the coroutine below: its frame must hold no type of this file's own.
QFuture<MeetingRedaction::RedactedSegments> startSegmentRedaction(std::vector<TranscriptSegmentDTO> segments,
                                                                  RedactionPolicy policy, RedactionMarkerLanguage language,
                                                                  std::shared_ptr<const SensitiveDataRedactor> redactor)
{
    return QtConcurrent::run([segments = std::move(segments), policy = std::move(policy), language,
                              redactor = std::move(redactor)]() mutable {
        return MeetingRedaction::redactSegments(std::move(segments), policy, language, *redactor);
    });
}

void storeTranscriptCounts(Meeting& meeting, const RedactionCounts& counts)
{
    if (!counts.empty()) {
        qCInfo(lcProcessing, "Redacción en %s: %d datos ocultos del transcript.",
               qUtf8Printable(meeting.id.toString(QUuid::WithoutBraces).toUpper()), totalRedactions(counts));
    }
    MeetingRedactionLedger ledger = MeetingRedactionLedger::of(meeting);
    ledger.transcript = MeetingRedactionLedger::rawCounts(counts);
    ledger.storeOn(meeting);
}

} // namespace

RedactionPolicy PipelineRedaction::policyFor(const Meeting& meeting, const RedactionPolicyProvider& provider,
                                             bool forcesRedaction)
{
    RedactionPolicy policy = provider ? provider(meeting) : RedactionPolicy::none();
    if (forcesRedaction && policy.isEmpty())
        policy.categories = RedactionPolicy::effectiveCategories(std::nullopt, true);
    return policy;
}

QCoro::Task<std::vector<TranscriptSegmentDTO>> PipelineRedaction::redactTranscript(
    std::vector<TranscriptSegmentDTO> segments, std::shared_ptr<Meeting> meeting, RedactionPolicy policy,
    std::shared_ptr<const SensitiveDataRedactor> redactor)
{
    if (policy.isEmpty()) {
        storeTranscriptCounts(*meeting, {});
        co_return segments;
    }
    // Started into a variable first: GCC 12 destroys the temporaries of an awaited call twice.
    QFuture<MeetingRedaction::RedactedSegments> redaction = startSegmentRedaction(
        std::move(segments), std::move(policy), redactionMarkerLanguage(meeting->language), std::move(redactor));
    MeetingRedaction::RedactedSegments redacted = co_await redaction;
    // The ledger is read after the wait, so its deliverables map is kept as it is now.
    storeTranscriptCounts(*meeting, redacted.counts);
    co_return std::move(redacted.segments);
}

void PipelineRedaction::recordDeliverableRedactions(Meeting& meeting, const std::optional<QString>& language,
                                                    const RedactionPolicy& policy,
                                                    const SensitiveDataRedactor& redactor)
{
    const RedactionCounts counts =
        MeetingRedaction::redactDeliverables(meeting, policy, redactionMarkerLanguage(language), redactor);
    MeetingRedactionLedger ledger = MeetingRedactionLedger::of(meeting);
    ledger.deliverables = MeetingRedactionLedger::rawCounts(counts);
    ledger.storeOn(meeting);
}

} // namespace tessaro
