#pragma once

#include "processing/redaction/RedactionPolicy.h"
#include "processing/redaction/internal/ContactDetector.h"
#include "processing/redaction/internal/RedactionCandidate.h"
#include "processing/redaction/internal/SensitivePatterns.h"

#include <vector>

namespace tessaro {

/// The detectors of the redactor, one per kind of data; each scans the whole text and appends
/// the candidates its checks confirm.
struct SensitiveDataDetection {
    /// Argentine CBUs and IBANs whose check digits hold.
    static void bankAccounts(const QString& text, const SensitivePatterns& patterns,
                             std::vector<RedactionCandidate>& out);
    /// Card numbers of 13 to 19 digits that pass Luhn and are not one repeated digit.
    static void paymentCards(const QString& text, const SensitivePatterns& patterns,
                             std::vector<RedactionCandidate>& out);
    /// CUIT, DNI, Spanish DNI and NIE, CPF, SSN, RFC and CURP, each with its own confirmation.
    static void nationalIds(const QString& text, const SensitivePatterns& patterns,
                            std::vector<RedactionCandidate>& out);
    /// E-mail addresses and telephone numbers, each only when the policy names its category.
    static void contacts(const QString& text, const SensitivePatterns& patterns, const ContactDetector& detector,
                         const RedactionPolicy& policy, std::vector<RedactionCandidate>& out);
    /// Health terms and acronyms, each grown over up to four following content words.
    static void health(const QString& text, const SensitivePatterns& patterns, std::vector<RedactionCandidate>& out);

    /// Whether the text of a recognised telephone number at `start` is one: 8 to 15 digits, no
    /// money and no date, and a "+", "(", a separated digit group or a telephone word before it.
    static bool isTelephoneNumber(const QString& text, qsizetype start, qsizetype length,
                                  const SensitivePatterns& patterns);
};

} // namespace tessaro
