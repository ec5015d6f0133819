#include "processing/tests/doubles/MockSensitiveDataRedactor.h"

namespace tessaro {

MockSensitiveDataRedactor::MockSensitiveDataRedactor(std::vector<Replacement> replacements)
    : m_replacements(std::move(replacements))
{
}

RedactionResult MockSensitiveDataRedactor::redact(const QString& text, const RedactionPolicy& policy,
                                                  RedactionMarkerLanguage language) const
{
    {
        const std::lock_guard guard(m_lock);
        ++m_callCount;
    }
    RedactionResult result{text, {}};
    for (const Replacement& replacement : m_replacements) {
        if (!policy.contains(replacement.category) || replacement.literal.isEmpty())
            continue;
        const int occurrences = int(result.text.count(replacement.literal));
        if (occurrences == 0)
            continue;
        result.text.replace(replacement.literal, redactionPlaceholder(replacement.category, language));
        result.counts[replacement.category] += occurrences;
    }
    return result;
}

int MockSensitiveDataRedactor::callCount() const
{
    const std::lock_guard guard(m_lock);
    return m_callCount;
}

} // namespace tessaro
