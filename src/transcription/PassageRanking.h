#pragma once

#include "store/TranscriptSegment.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

using EmbeddingVector = std::vector<double>;

/// A stretch of a passage that starts a time mark in its labeled text.
struct TranscriptMoment {
    double start = 0; ///< seconds, on the segments' timeline
    QString text;     ///< the texts of its segments joined with single spaces

    friend bool operator==(const TranscriptMoment&, const TranscriptMoment&) = default;
};

/// About a minute of a transcript, small enough for a prompt, with labels for citations.
struct TranscriptPassage {
    double start = 0;
    double end = 0;
    QString text;        ///< plain text
    QString labeledText; ///< "[You] Shall we start? [Others] Yes. [01:20] [Speaker 2] …"
    std::vector<TranscriptMoment> moments;

    friend bool operator==(const TranscriptPassage&, const TranscriptPassage&) = default;
};

/// A passage chosen for a query, with its score.
struct RankedPassage {
    TranscriptPassage passage;
    double score = 0;

    friend bool operator==(const RankedPassage&, const RankedPassage&) = default;
};

/// Sentence embeddings of one language, for the semantic half of hybrid scores. No model ships
/// with the application: the on-device AI module gives embedders once the user installs a sentence
/// embedding model, and until then ranking runs on its lexical half.
class SentenceEmbedder {
public:
    virtual ~SentenceEmbedder() = default;

    /// The normalised language code ("es").
    virtual QString languageCode() const = 0;

    /// The embedding of the trimmed text; none for an empty text or when the model gives none.
    std::optional<EmbeddingVector> vector(const QString& text) const;

protected:
    /// The embedding of a non-empty, trimmed text.
    virtual std::optional<EmbeddingVector> vectorFor(const QString& text) const = 0;
};

/// The embedder of a language (a normalised code, "es"), or none when that language has none;
/// what the application hands to whoever ranks by meaning. Callable from any thread.
using SentenceEmbedderFactory = std::function<std::shared_ptr<SentenceEmbedder>(const QString& languageCode)>;

/// The transcript cut into passages in time order: noise left out (`protectedTerms` guard the
/// vocabulary), segments longer than `maxCharacters` (positive) cut at words, pieces grouped up
/// to `maxCharacters` and about 60 seconds each (never a piece ending over 90 s after its start).
std::vector<TranscriptPassage> buildPassages(std::vector<TranscriptSegmentDTO> segments, qsizetype maxCharacters,
                                             const QStringList& protectedTerms);

/// The segment cut at words into pieces of at most `maxCharacters` (a longer word in slices),
/// sharing its time in proportion to their lengths; none for a blank text.
std::vector<TranscriptSegmentDTO> splitSegment(const TranscriptSegmentDTO& segment, qsizetype maxCharacters);

/// The labeled text and moments of one passage's segments: a speaker label where the speaker
/// changes, a time mark where a segment starts 20 s or more after the open moment began.
std::pair<QString, std::vector<TranscriptMoment>> labelAndMoments(const std::vector<TranscriptSegmentDTO>& segments);

/// The language key of a locale identifier: its lower-case primary language ("pt_BR" → "pt"),
/// except that Chinese whose likely script is traditional ("zh_TW", "zh-HK", "zh-Hant") is
/// "zh-Hant"; none for none or no piece.
std::optional<QString> normalizedLanguageCode(const std::optional<QString>& code);

/// The normalised code of the text's dominant language (CLD2); none for an empty text or when
/// the language is not recognised.
std::optional<QString> dominantLanguageCode(const QString& text);

/// Cosine of two vectors of the same non-zero length; 0 otherwise or when a norm is 0.
double cosineSimilarity(const EmbeddingVector& a, const EmbeddingVector& b);

/// The element-wise mean (vectors of another length than the first add nothing but still count);
/// none for no vectors.
std::optional<EmbeddingVector> meanVector(const std::vector<EmbeddingVector>& vectors);

/// One score in [0, 1] per document: normalised BM25, or with an embedder that encodes the query
/// 0.65 × BM25 + 0.35 × semantic, where a cosine of 0.55 counts as unrelated and 0.85 as fully
/// related. `documentVectors`, when given, hold one optional vector per document.
QList<double> hybridScores(const QString& query, const QStringList& documents, const SentenceEmbedder* embedder,
                           const std::optional<std::vector<std::optional<EmbeddingVector>>>& documentVectors = {});

/// The best positive scores, at most `limit`, whose costs fit the budget (a costly one that does
/// not fit is skipped), as indices in increasing order.
std::vector<qsizetype> pickTopIndices(const QList<double>& scores, const QList<qsizetype>& costs, qsizetype limit,
                                      qsizetype budget);

} // namespace tessaro
