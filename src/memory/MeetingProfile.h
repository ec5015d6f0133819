#pragma once

#include "memory/MeetingMemoryDocument.h"
#include "transcription/PassageRanking.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace tessaro::MeetingMemory {

/// One minutes topic reduced to what topic comparisons read.
struct TopicProfile {
    QUuid id;
    QString title;
    QSet<QString> titleTerms; ///< stemmed terms of the title
    QSet<QString> pointTerms; ///< stemmed terms of the points
    /// Sentence vector of the title and its first three points; none without an embedder.
    std::optional<EmbeddingVector> vector;

    friend bool operator==(const TopicProfile&, const TopicProfile&) = default;
};

/// One meeting condensed for cheap comparison with others: terms, people, topics and, with an
/// embedder for its language, a mean sentence vector.
struct Profile {
    QUuid id;
    QString title;
    QDateTime date;
    std::optional<QString> languageCode;
    bool isReady = false; ///< only ready meetings are related
    /// Mean sentence vector of the meeting; none without an embedder or when no text gave one.
    std::optional<EmbeddingVector> vector;
    QSet<QString> terms; ///< stemmed terms of the title, summary, topic titles and decisions
    std::vector<TopicProfile> topics; ///< in the document's topic order
    QSet<QString> people;             ///< names as folded tokens joined with spaces

    friend bool operator==(const Profile&, const Profile&) = default;
};

/// The profile of a document; the embedder, when given, adds the sentence vectors (and is the
/// only thing called that is not pure).
Profile makeProfile(const MeetingMemoryDocument& document, const SentenceEmbedder* embedder = nullptr);

/// The shared terms of two sets over the geometric mean of their sizes; 0 when either is empty.
double termOverlap(const QSet<QString>& a, const QSet<QString>& b);

/// Whether both profiles know their language and it is the same.
bool shareLanguage(const Profile& a, const Profile& b);

/// The cosine of two sentence vectors mapped from 0.55 (unrelated) … 0.85 (same meaning) onto
/// [0, 1]; vectors that cannot be compared (other lengths, empty, zero) count as unrelated, 0.
double sentenceRelevance(const EmbeddingVector& a, const EmbeddingVector& b);

/// The cosine of two meetings' vectors mapped from 0.8 … 0.95 onto [0, 1]; none unless both
/// have a vector and they share a language.
std::optional<double> semanticSimilarity(const Profile& a, const Profile& b);

/// How much two topics are about the same thing, in [0, 1]: title and point terms, and with
/// vectors of one language (`sameLanguage`) half of it from their sentence relevance.
double topicSimilarity(const TopicProfile& a, const TopicProfile& b, bool sameLanguage);

/// Titles of `profile`'s topics that have a topic of `other` at least half similar, in the
/// order of `profile`'s topics (a repeated title appears again).
QStringList sharedTopics(const Profile& profile, const Profile& other);

/// How related two meetings are, in [0, 1], from their terms, `sharedTopicCount` shared topics,
/// their people and, when both have vectors in one language, their meaning.
double relatedness(const Profile& a, const Profile& b, qsizetype sharedTopicCount);

} // namespace tessaro::MeetingMemory
