#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro {

/// The words of a text as every matcher of the application sees them: folded (no case, no
/// accents) and split at every character that is not a letter, mark or number; duplicates kept.
/// "¿Qué tal, Ana-María?" gives que, tal, ana, maria.
QStringList searchTokens(const QString& text);

/// The search tokens that carry meaning: Spanish and English stop words and one-letter tokens
/// (single digits stay) are dropped; when nothing is left, all the search tokens.
QStringList contentTerms(const QString& text);

/// True when `token` is one of the Spanish or English stop words (tokens are compared folded).
bool isStopWord(const QString& token);

/// Lexical relevance of each document to the query, in document order, each in [0, 1]: BM25
/// (k1 1.2, no length normalisation) over the query's distinct content terms, where a term of
/// four or more characters also matches a token that extends it by at most two characters.
/// The best document scores 1; all score 0 when nothing matches.
QList<double> bm25Scores(const QString& query, const QStringList& documents);

} // namespace tessaro
