#pragma once

#include "processing/redaction/RedactionCategory.h"
#include "processing/redaction/RedactionMarkerLanguage.h"
#include "processing/redaction/RedactionPolicy.h"

#include <QString>

namespace tessaro {

/// The text after a redaction and what it hid.
struct RedactionResult {
    QString text;
    RedactionCounts counts; ///< only categories with at least one replacement
};

/// Finds sensitive personal data in free text and replaces each finding with its placeholder.
/// Implementations are usable from any thread at once and have no side effects.
class SensitiveDataRedactor {
public:
    virtual ~SensitiveDataRedactor() = default;

    /// `text` with every finding of the policy's categories replaced by its placeholder in
    /// `language`; an empty policy or text comes back unchanged with no counts.
    virtual RedactionResult redact(const QString& text, const RedactionPolicy& policy,
                                   RedactionMarkerLanguage language) const = 0;
};

} // namespace tessaro
