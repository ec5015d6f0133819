#include "processing/redaction/DeterministicSensitiveDataRedactor.h"

#include "processing/redaction/internal/ContactDetector.h"
#include "processing/redaction/internal/RedactionCandidate.h"
#include "processing/redaction/internal/SensitiveDataDetection.h"
#include "processing/redaction/internal/SensitivePatterns.h"

namespace tessaro {

DeterministicSensitiveDataRedactor::DeterministicSensitiveDataRedactor()
    : m_patterns(std::make_unique<const SensitivePatterns>(SensitivePatterns::compile()))
    , m_contacts(std::make_unique<const ContactDetector>())
{
}

DeterministicSensitiveDataRedactor::~DeterministicSensitiveDataRedactor() = default;

RedactionResult DeterministicSensitiveDataRedactor::redact(const QString& text, const RedactionPolicy& policy,
                                                           RedactionMarkerLanguage language) const
{
    if (policy.isEmpty() || text.isEmpty())
        return {text, {}};

    std::vector<RedactionCandidate> candidates;
    if (policy.contains(RedactionCategory::bankAccount))
        SensitiveDataDetection::bankAccounts(text, *m_patterns, candidates);
    if (policy.contains(RedactionCategory::paymentCard))
        SensitiveDataDetection::paymentCards(text, *m_patterns, candidates);
    if (policy.contains(RedactionCategory::nationalId))
        SensitiveDataDetection::nationalIds(text, *m_patterns, candidates);
    if (policy.contains(RedactionCategory::email) || policy.contains(RedactionCategory::phone))
        SensitiveDataDetection::contacts(text, *m_patterns, *m_contacts, policy, candidates);
    if (policy.contains(RedactionCategory::health))
        SensitiveDataDetection::health(text, *m_patterns, candidates);
    if (candidates.empty())
        return {text, {}};

    RedactionResult result;
    result.text = replaceCandidates(text, settleOverlaps(std::move(candidates)), language, result.counts);
    return result;
}

} // namespace tessaro
