#pragma once

#include "processing/redaction/SensitiveDataRedactor.h"

#include <mutex>
#include <utility>
#include <vector>

namespace tessaro {

/// A scripted redactor: replaces fixed literals with their category's placeholder and counts
/// its calls.
class MockSensitiveDataRedactor final : public SensitiveDataRedactor {
public:
    struct Replacement {
        QString literal;
        RedactionCategory category;
    };

    explicit MockSensitiveDataRedactor(std::vector<Replacement> replacements = {});

    /// Every occurrence of each literal whose category the policy holds becomes its placeholder
    /// (short form for cards), in the order of the replacements.
    RedactionResult redact(const QString& text, const RedactionPolicy& policy,
                           RedactionMarkerLanguage language) const override;

    /// How many times `redact` was called.
    int callCount() const;

private:
    const std::vector<Replacement> m_replacements;
    mutable std::mutex m_lock;
    mutable int m_callCount = 0;
};

} // namespace tessaro
