#include "memory/MeetingProfile.h"

#include "memory/MemoryTextRules.h"
#include "transcription/SearchTokens.h"

#include <algorithm>
#include <cmath>

namespace tessaro::MeetingMemory {

using namespace Qt::StringLiterals;

namespace {

/// Sentence cosines below this say nothing about a shared meaning…
constexpr double kUnrelatedSentenceCosine = 0.55;
/// …and from this on the two sentences mean the same.
constexpr double kRelatedSentenceCosine = 0.85;
/// Whole meetings are compared on a stricter scale: their vectors are means of many sentences.
constexpr double kUnrelatedMeetingCosine = 0.8;
constexpr double kRelatedMeetingCosine = 0.95;
/// How many points of a topic go into its sentence vector, after its title.
constexpr qsizetype kTopicPointsEmbedded = 3;
/// A term overlap this large counts as fully shared vocabulary.
constexpr double kFullTermOverlap = 0.3;

double mappedCosine(double cosine, double unrelated, double related)
{
    return std::clamp((cosine - unrelated) / (related - unrelated), 0.0, 1.0);
}

TopicProfile topicProfile(const MeetingMemoryDocument::Topic& topic, const SentenceEmbedder* embedder)
{
    TopicProfile profile{topic.id, topic.title, stemmedTerms(topic.title), stemmedTerms(topic.points.join(u' ')),
                         std::nullopt};
    if (embedder) {
        const QStringList parts = QStringList{topic.title} + topic.points.mid(0, kTopicPointsEmbedded);
        profile.vector = embedder->vector(parts.join(u". "_s));
    }
    return profile;
}

/// The mean of the meeting's sentence vectors: title, summary and decisions, then its topics'.
std::optional<EmbeddingVector> meetingVector(const MeetingMemoryDocument& document,
                                             const std::vector<TopicProfile>& topics,
                                             const SentenceEmbedder& embedder)
{
    std::vector<EmbeddingVector> vectors;
    for (const QString& text : QStringList{document.title, document.tldr} + document.decisions) {
        if (auto vector = embedder.vector(text))
            vectors.push_back(std::move(*vector));
    }
    for (const TopicProfile& topic : topics) {
        if (topic.vector)
            vectors.push_back(*topic.vector);
    }
    return meanVector(vectors);
}

} // namespace

Profile makeProfile(const MeetingMemoryDocument& document, const SentenceEmbedder* embedder)
{
    Profile profile{document.id, document.title, document.date, document.languageCode, document.isReady,
                    std::nullopt, {}, {}, {}};
    for (const auto& topic : document.topics)
        profile.topics.push_back(topicProfile(topic, embedder));
    if (embedder)
        profile.vector = meetingVector(document, profile.topics, *embedder);

    QStringList termTexts{document.title, document.tldr};
    for (const auto& topic : document.topics)
        termTexts.append(topic.title);
    termTexts += document.decisions;
    profile.terms = stemmedTerms(termTexts.join(u' '));

    for (const QString& name : document.people) {
        const QString person = searchTokens(name).join(u' ');
        if (!person.isEmpty())
            profile.people.insert(person);
    }
    return profile;
}

double termOverlap(const QSet<QString>& a, const QSet<QString>& b)
{
    if (a.isEmpty() || b.isEmpty())
        return 0;
    const QSet<QString>& smaller = a.size() <= b.size() ? a : b;
    const QSet<QString>& larger = a.size() <= b.size() ? b : a;
    const auto shared = std::count_if(smaller.cbegin(), smaller.cend(),
                                      [&](const QString& term) { return larger.contains(term); });
    return double(shared) / std::sqrt(double(a.size()) * double(b.size()));
}

bool shareLanguage(const Profile& a, const Profile& b)
{
    return a.languageCode && b.languageCode && *a.languageCode == *b.languageCode;
}

double sentenceRelevance(const EmbeddingVector& a, const EmbeddingVector& b)
{
    return mappedCosine(cosineSimilarity(a, b), kUnrelatedSentenceCosine, kRelatedSentenceCosine);
}

std::optional<double> semanticSimilarity(const Profile& a, const Profile& b)
{
    if (!a.vector || !b.vector || !shareLanguage(a, b))
        return std::nullopt;
    return mappedCosine(cosineSimilarity(*a.vector, *b.vector), kUnrelatedMeetingCosine, kRelatedMeetingCosine);
}

double topicSimilarity(const TopicProfile& a, const TopicProfile& b, bool sameLanguage)
{
    const double lexical =
        0.7 * termOverlap(a.titleTerms, b.titleTerms) + 0.3 * termOverlap(a.pointTerms, b.pointTerms);
    if (!sameLanguage || !a.vector || !b.vector)
        return lexical;
    // Vectors that cannot be compared count as unrelated, so they halve the word score.
    return 0.5 * lexical + 0.5 * sentenceRelevance(*a.vector, *b.vector);
}

QStringList sharedTopics(const Profile& profile, const Profile& other)
{
    const bool sameLanguage = shareLanguage(profile, other);
    QStringList titles;
    for (const TopicProfile& topic : profile.topics) {
        const bool shared = std::ranges::any_of(other.topics, [&](const TopicProfile& candidate) {
            return topicSimilarity(topic, candidate, sameLanguage) >= 0.5;
        });
        if (shared)
            titles.append(topic.title);
    }
    return titles;
}

double relatedness(const Profile& a, const Profile& b, qsizetype sharedTopicCount)
{
    const double lexical = std::min(1.0, termOverlap(a.terms, b.terms) / kFullTermOverlap);
    const double topics = std::min(1.0, 0.5 * double(sharedTopicCount));
    const auto sharedPeople =
        std::ranges::count_if(a.people, [&](const QString& person) { return b.people.contains(person); });
    const double people = std::min(1.0, 0.5 * double(sharedPeople));
    if (const auto semantic = semanticSimilarity(a, b))
        return 0.3 * lexical + 0.45 * *semantic + 0.15 * topics + 0.10 * people;
    return 0.6 * lexical + 0.25 * topics + 0.15 * people;
}

} // namespace tessaro::MeetingMemory
