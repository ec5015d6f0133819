#pragma once

#include "memory/MeetingProfile.h"
#include "memory/MeetingSearchIndex.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

namespace tessaro::MeetingMemory {

/// A meeting chosen to answer a question about all meetings.
struct QuestionCandidate {
    QUuid id;
    double score = 0; ///< relevance to the question, 0 … 1

    friend bool operator==(const QuestionCandidate&, const QuestionCandidate&) = default;
};

/// The period a question names; both ends belong to it.
struct DateRange {
    QDateTime start;
    QDateTime end;

    bool contains(const QDateTime& date) const { return start <= date && date <= end; }

    friend bool operator==(const DateRange&, const DateRange&) = default;
};

/// The semantic relevance of one meeting to the question in [0, 1], or none when it cannot be
/// told (no language, no vector).
using SemanticScorer = std::function<std::optional<double>(const SearchIndex&)>;

/// The meetings worth reading to answer `question`, best first, at most `limit`: weighted term
/// matches with inverse document frequency, blended half and half with the scorer's value when
/// it gives one, meetings with open tasks lifted for questions about pending work, those close
/// to the best kept; the most recent three when none is relevant. Meetings outside `range` and
/// meetings with nothing but a title never take part. The scorer is called once per meeting
/// considered, in order.
std::vector<QuestionCandidate> questionCandidates(const QString& question, const std::vector<SearchIndex>& indexes,
                                                  const std::optional<DateRange>& range, qsizetype limit,
                                                  const SemanticScorer& semanticScore);

/// The sentence vectors of the index's units other than the title, in order; empty without an
/// embedder.
std::vector<EmbeddingVector> contentVectors(const SearchIndex& index, const SentenceEmbedder* embedder);

/// The best relevance of the question vector to the meeting's vectors (profile, its topics,
/// then the content vectors), each a cosine mapped from 0.55 … 0.85 onto [0, 1]; none when
/// there is no vector to compare.
std::optional<double> questionRelevance(const EmbeddingVector& questionVector, const Profile* profile,
                                        const std::vector<EmbeddingVector>& contentVectors);

} // namespace tessaro::MeetingMemory
