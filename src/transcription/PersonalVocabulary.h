#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace tessaro {

class ModelContext;
class VocabularyTerm;

/// One term of the personal vocabulary as its consumers receive it.
struct VocabularyEntry {
    QString term;
    std::optional<QString> hint;

    /// The entries ready to use, in order: line breaks inside a term or hint become one space,
    /// spaces and tabs at both ends go, empty terms are dropped, and of terms equal up to letter
    /// case only the first stays (with its own hint). An empty hint becomes none.
    static std::vector<VocabularyEntry> cleaned(const std::vector<VocabularyEntry>& entries);

    friend bool operator==(const VocabularyEntry&, const VocabularyEntry&) = default;
};

/// "term (hint)", for test failure messages.
void PrintTo(const VocabularyEntry& entry, std::ostream* out);

/// Every stored term, oldest first and, among terms added at the same time, in the user's
/// collation order (case-insensitive, digit runs by value); none when the fetch fails.
std::vector<std::shared_ptr<VocabularyTerm>> fetchVocabularyTerms(ModelContext& context);

/// The cleaned entries of every stored `VocabularyTerm`, oldest first and, among terms added at
/// the same time, in the user's collation order (case-insensitive, digit runs by value). No
/// context or a failed fetch gives no entries. Runs on the context's thread.
std::vector<VocabularyEntry> fetchVocabularyEntries(ModelContext* context);

/// The entries written into AI prompts, in order: of the first 60 cleaned entries, those whose
/// prompt line ("- term (hint)", a hint longer than 40 characters cut to 39 and "…") still fits
/// the prompt's vocabulary budget; an entry that does not fit is skipped and later ones are tried.
/// Lengths are counted in user-perceived characters.
std::vector<VocabularyEntry> promptVocabulary(const std::vector<VocabularyEntry>& entries);

/// The header of the vocabulary block of AI prompts (233 characters), counted in its budget.
QString promptVocabularyHeader();

/// The line of a cleaned entry in AI prompts: "- term", then " (hint)" with a hint longer than
/// 40 characters cut to 39 and "…".
QString promptVocabularyLine(const VocabularyEntry& entry);

} // namespace tessaro
