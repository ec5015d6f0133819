#pragma once

#include "transcription/PersonalVocabulary.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tessaro {

/// Repairs misheard product and technology names and the user's own terms in the texts that the
/// language model writes from a transcript. Which built-in rules apply depends on how technical
/// the transcript is (how many distinct technical anchor terms it names). Immutable: one corrector
/// serves a whole processing run, from any thread.
class TechnicalTermCorrector {
public:
    /// One row of the built-in table.
    struct Spec {
        QString pattern;       ///< regular expression
        QString replacement;   ///< inserted literally
        int anchors = 0;       ///< distinct anchor terms the transcript must name
        bool caseSensitive = false;
        QStringList unless;    ///< the row is off when the transcript holds any of these phrases
    };

    /// A built-in row in force for this transcript.
    struct Rule {
        QRegularExpression regex;
        QString replacement;
    };

    /// The 20 built-in rows, in the order they are applied.
    static const std::vector<Spec>& builtInRules();

    /// The corrector for a transcript: its rules in force and the vocabulary terms of more than
    /// four letters (after cleaning), in order.
    TechnicalTermCorrector(const QString& transcript, const std::vector<VocabularyEntry>& vocabulary);

    const std::vector<Rule>& rules() const { return m_rules; }
    const std::vector<VocabularyEntry>& vocabulary() const { return m_vocabulary; }

    /// The text with every rule applied in order, then every vocabulary term restored.
    QString apply(const QString& text) const;
    /// `apply` on each text, keeping order and length.
    QStringList apply(const QStringList& texts) const;

private:
    std::vector<Rule> m_rules;
    std::vector<VocabularyEntry> m_vocabulary;
};

/// The text with near misses of the term (same number of words, same first letter, keys within
/// one edit, two for keys of ten or more characters) replaced by the term as written. Variants
/// that differ only in case, accents, spacing or punctuation are left alone.
QString applyVocabularyTerm(const QString& term, const QString& text);

/// Levenshtein distance of two character lists, or `limit` + 1 as soon as it must exceed `limit`.
int boundedEditDistance(const std::u32string& a, const std::u32string& b, int limit);

/// True when the text narrates a decision or a task ("se decidió…", "it was agreed", "als Aufgabe").
bool isDecisionOrTaskStatement(const QString& text);

/// The text without its sentences that narrate decisions or tasks; unchanged when none does.
QString removingDecisionOrTaskSentences(const QString& text);

} // namespace tessaro
