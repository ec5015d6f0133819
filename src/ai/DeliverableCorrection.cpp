#include "ai/DeliverableRecords.h"

#include "transcription/TechnicalTermCorrector.h"
#include "transcription/TextFolding.h"

#include <QSet>

#include <algorithm>

namespace tessaro {

namespace {

/// Folded words with punctuation removed rather than spaced ("follow-up" gives "followup"): how a
/// decision is recognised as the same text as an action item.
QString deliverableKey(const QString& text)
{
    const QString folded = foldedText(text);
    QString kept;
    kept.reserve(folded.size());
    ScalarIterator it(folded);
    while (it.hasNext()) {
        const qsizetype start = it.index();
        const char32_t c = it.next();
        if (c == U' ' || isAlphanumeric(c))
            kept += QStringView(folded).mid(start, it.index() - start);
    }
    return kept.split(u' ', Qt::SkipEmptyParts).join(u' ');
}

/// Applies the corrector and, for talks and lectures, the clean-up of narrated tasks and decisions.
class Correction {
public:
    Correction(const TechnicalTermCorrector& corrector, bool presentation)
        : m_corrector(corrector)
        , m_presentation(presentation)
    {
    }

    QString text(const QString& text) const { return m_corrector.apply(text); }
    QStringList texts(const QStringList& texts) const { return m_corrector.apply(texts); }

    /// Corrected; in a presentation without its sentences that narrate tasks or decisions.
    QString prose(const QString& text) const
    {
        const QString corrected = m_corrector.apply(text);
        return m_presentation ? removingDecisionOrTaskSentences(corrected) : corrected;
    }

    /// Corrected and cleaned like prose; an empty result is no text.
    std::optional<QString> optionalProse(const std::optional<QString>& text) const
    {
        if (!text)
            return std::nullopt;
        QString cleaned = prose(*text);
        if (cleaned.isEmpty())
            return std::nullopt;
        return cleaned;
    }

    /// Each corrected; in a presentation the items that narrate tasks or decisions go.
    QStringList items(const QStringList& items) const
    {
        QStringList kept;
        for (const QString& item : items) {
            QString corrected = m_corrector.apply(item);
            if (!m_presentation || !isDecisionOrTaskStatement(corrected))
                kept << std::move(corrected);
        }
        return kept;
    }

    bool presentation() const { return m_presentation; }

private:
    const TechnicalTermCorrector& m_corrector;
    bool m_presentation;
};

} // namespace

GeneratedDeliverables GeneratedDeliverables::corrected(const TechnicalTermCorrector& corrector) const
{
    const Correction correct(corrector, isPresentation(recordingKind));
    GeneratedDeliverables result = *this;

    result.summary.tldr = correct.prose(summary.tldr);
    result.summary.bullets = correct.items(summary.bullets);

    result.minutes.title = correct.text(minutes.title);
    for (TopicDTO& topic : result.minutes.topics) {
        topic.title = correct.text(topic.title);
        topic.points = correct.items(topic.points);
    }
    result.minutes.notes = correct.optionalProse(minutes.notes);

    QSet<QString> actionKeys;
    for (ActionItemDTO& item : result.actionItems) {
        item.text = correct.text(item.text);
        actionKeys.insert(deliverableKey(item.text));
    }
    result.minutes.decisionsText.clear();
    for (DecisionDTO& decision : result.decisions) {
        decision.statement = correct.text(decision.statement);
        if (decision.rationale)
            decision.rationale = correct.text(*decision.rationale);
    }
    if (correct.presentation()) {
        result.actionItems.clear();
        result.decisions.clear();
    } else {
        for (const QString& line : minutes.decisionsText) {
            QString corrected = correct.text(line);
            if (!actionKeys.contains(deliverableKey(corrected)))
                result.minutes.decisionsText << std::move(corrected);
        }
        std::erase_if(result.decisions, [&](const DecisionDTO& decision) {
            return actionKeys.contains(deliverableKey(decision.statement));
        });
    }

    result.insights.questions = correct.texts(insights.questions);
    result.insights.risks = correct.texts(insights.risks);
    for (FollowUpDTO& followUp : result.followUps)
        followUp.text = correct.text(followUp.text);
    for (TimelineEntryDTO& entry : result.timeline) {
        entry.label = correct.text(entry.label);
        entry.detail = correct.optionalProse(entry.detail);
    }
    if (title)
        result.title = correct.text(*title);
    result.takeaways.keyIdeas = correct.items(takeaways.keyIdeas);
    result.takeaways.toApply = correct.texts(takeaways.toApply);
    result.takeaways.resources = correct.texts(takeaways.resources);
    for (MarkedMomentExplanationDTO& moment : result.markedMoments) {
        moment.title = correct.text(moment.title);
        moment.said = correct.prose(moment.said);
        moment.why = correct.prose(moment.why);
    }
    return result;
}

} // namespace tessaro
