#include "ai/TranscriptGrounding.h"

#include "ai/TranscriptText.h"
#include "ai/internal/GroundingPatterns.h"
#include "ai/internal/GroundingSupport.h"

#include <algorithm>

namespace tessaro::TranscriptGrounding {

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxListItems = 10;

bool isPresentationKind(std::optional<RecordingKind> kind)
{
    return kind && isPresentation(*kind);
}

} // namespace

QStringList dedupedItems(const QStringList& items)
{
    QStringList kept;
    QSet<QString> keys;
    for (const QString& item : items) {
        const QString text = GroundingSupport::oneLine(item);
        const QString key = TranscriptText::matchKey(text);
        if (key.isEmpty() || keys.contains(key))
            continue;
        keys.insert(key);
        kept << text;
        if (kept.size() >= kMaxListItems)
            break;
    }
    return kept;
}

bool isAudienceQuestion(const QString& text, std::optional<RecordingKind> kind)
{
    const QString key = TranscriptText::matchKey(text);
    const auto matches = [&](const IcuRegex& pattern) { return pattern.containsMatch(key); };
    if (std::ranges::any_of(GroundingPatterns::generalAudienceQuestions(), matches))
        return true;
    return isPresentationKind(kind) && std::ranges::any_of(GroundingPatterns::presentationAudienceQuestions(), matches);
}

QStringList openQuestions(const QStringList& questions, std::optional<RecordingKind> kind)
{
    QStringList asked;
    for (const QString& question : questions) {
        if (!isAudienceQuestion(question, kind))
            asked << question;
    }
    return dedupedItems(asked);
}

QStringList validRisks(const QStringList& risks)
{
    QStringList statements;
    for (const QString& risk : risks) {
        const QString text = GroundingSupport::oneLine(risk);
        if (!text.contains(u'?') && !text.startsWith(u'¿'))
            statements << risk;
    }
    return dedupedItems(statements);
}

QStringList completeKeyIdeas(const QStringList& keyIdeas)
{
    QStringList complete;
    for (const QString& idea : keyIdeas) {
        if (!TranscriptText::looksTruncated(idea))
            complete << idea;
    }
    return dedupedItems(complete);
}

QStringList actionableTakeaways(const QStringList& toApply, std::optional<RecordingKind> kind)
{
    QStringList actionable;
    for (const QString& item : toApply) {
        if (TranscriptText::looksTruncated(item))
            continue;
        const QString key = TranscriptText::matchKey(item);
        if (const auto poll = GroundingPatterns::pollTask().find(key)) {
            if (isPresentationKind(kind))
                continue;
            // "ask the audience who here…" is judged by the question it would ask: "who here…".
            const QString question = GroundingSupport::keyWords(poll->captured()).last() + key.mid(poll->end);
            if (isAudienceQuestion(question, kind))
                continue;
        } else if (isAudienceQuestion(item, kind)) {
            continue;
        }
        actionable << item;
    }
    return dedupedItems(actionable);
}

InsightsDTO groundedInsights(const InsightsDTO& insights, std::optional<RecordingKind> kind)
{
    return {openQuestions(insights.questions, kind), validRisks(insights.risks), dedupedItems(insights.peopleMentioned)};
}

TakeawaysDTO groundedTakeaways(const TakeawaysDTO& takeaways, std::optional<RecordingKind> kind)
{
    return {completeKeyIdeas(takeaways.keyIdeas), actionableTakeaways(takeaways.toApply, kind),
            dedupedItems(takeaways.resources)};
}

} // namespace tessaro::TranscriptGrounding
