#pragma once

#include "processing/redaction/SensitiveDataRedactor.h"

#include <memory>

namespace tessaro {

struct SensitivePatterns;
class ContactDetector;

/// Finds personal data without any language model: regular expressions find candidates, check
/// digits, date shapes and nearby context words confirm them, and a fixed precedence settles
/// overlaps, so the same text, policy and marker language always give the same result. Every
/// pattern is compiled once, at construction; one instance serves many threads at once.
class DeterministicSensitiveDataRedactor final : public SensitiveDataRedactor {
public:
    DeterministicSensitiveDataRedactor();
    ~DeterministicSensitiveDataRedactor() override;

    RedactionResult redact(const QString& text, const RedactionPolicy& policy,
                           RedactionMarkerLanguage language) const override;

private:
    std::unique_ptr<const SensitivePatterns> m_patterns;
    std::unique_ptr<const ContactDetector> m_contacts;
};

} // namespace tessaro
