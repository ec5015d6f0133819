#pragma once

#include <QString>
#include <QStringList>

namespace tessaro {

/// The health terms the redactor hides: conditions, treatments and medicines in Spanish, English
/// and Portuguese, and medical acronyms.
struct HealthVocabulary {
    /// The 134 terms, matched in any case and with an optional plural ending.
    static const QStringList& words();
    /// The 10 acronyms, matched only as written.
    static const QStringList& acronyms();
    /// The pattern that finds any entry as a whole word: every entry and its accent-free form,
    /// longest first, escaped, spaces matching any run of white space; `pluralEnding` adds an
    /// optional "s" or "es".
    static QString pattern(const QStringList& entries, bool pluralEnding);
    /// The text without accents and other combining marks («depresión» → «depresion»).
    static QString withoutDiacritics(const QString& text);
};

} // namespace tessaro
