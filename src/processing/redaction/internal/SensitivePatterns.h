#pragma once

#include "platform/IcuRegex.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessaro {

/// The regular expressions of the sensitive-data redactor (ICU syntax), compiled once and shared
/// read-only. A pattern that does not compile stays empty and switches off exactly the step that
/// needs it.
struct SensitivePatterns {
    /// One pattern as written: its name, its text and whether it ignores letter case.
    struct Source {
        QString name;
        QString pattern;
        IcuRegex::Case matching = IcuRegex::Case::sensitive;
    };

    /// The 24 patterns in order: 14 identifier patterns, 8 context and guard patterns, then the
    /// health words and the health acronyms.
    static std::vector<Source> sources();
    /// Every pattern of `sources()` compiled.
    static SensitivePatterns compile();

    // Identifiers, cards and bank accounts.
    std::optional<IcuRegex> cuit, dniDotted, dniPlain, spanishDNI, spanishNIE, cpfFormatted, cpfPlain, ssnFormatted,
        ssnPlain, rfc, curp, card, cbu, iban;
    // Context words and guards.
    std::optional<IcuRegex> idContext, cpfContext, ssnContext, phoneContext, sentenceBreak, currencyBefore,
        currencyAfter, dateLike;
    // Health vocabulary.
    std::optional<IcuRegex> healthWords, healthAcronyms;

    /// True when the match at [start, start + length) is an amount of money: a currency sign or
    /// code in the 6 code units before it, or a currency word in the 16 after it.
    bool isMoney(const QString& text, qsizetype start, qsizetype length) const;
    /// True when `context` finds a word in the 40 code units before `start`, counting only what
    /// follows the last sentence or clause break there. An empty `context` never passes.
    bool hasContext(const QString& text, qsizetype start, const std::optional<IcuRegex>& context) const;
};

} // namespace tessaro
