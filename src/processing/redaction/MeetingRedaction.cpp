#include "processing/redaction/MeetingRedaction.h"

#include "store/Meeting.h"

namespace tessaro {

namespace {

/// One text of the transcript or the deliverables: empty texts are not sent; the redacted text
/// only replaces it when something was hid.
class TextRedaction {
public:
    TextRedaction(const RedactionPolicy& policy, RedactionMarkerLanguage language, const SensitiveDataRedactor& redactor,
                  RedactionCounts& counts)
        : m_policy(policy)
        , m_language(language)
        , m_redactor(redactor)
        , m_counts(counts)
    {
    }

    QString operator()(const QString& text) const
    {
        if (text.isEmpty())
            return text;
        RedactionResult result = m_redactor.redact(text, m_policy, m_language);
        for (const auto& [category, count] : result.counts)
            m_counts[category] += count;
        return totalRedactions(result.counts) >= 1 ? result.text : text;
    }

    std::optional<QString> operator()(const std::optional<QString>& text) const
    {
        return text ? std::optional((*this)(*text)) : std::nullopt;
    }

    QStringList operator()(const QStringList& texts) const
    {
        QStringList redacted;
        redacted.reserve(texts.size());
        for (const QString& text : texts)
            redacted << (*this)(text);
        return redacted;
    }

    /// Assigns the redacted value of `member` on a stored record.
    template <class R, class T>
    void apply(R& record, T R::*member) const
    {
        record.set(member, (*this)(record.*member));
    }

private:
    const RedactionPolicy& m_policy;
    RedactionMarkerLanguage m_language;
    const SensitiveDataRedactor& m_redactor;
    RedactionCounts& m_counts;
};

} // namespace

MeetingRedaction::RedactedSegments MeetingRedaction::redactSegments(std::vector<TranscriptSegmentDTO> segments,
                                                                    const RedactionPolicy& policy,
                                                                    RedactionMarkerLanguage language,
                                                                    const SensitiveDataRedactor& redactor)
{
    RedactedSegments result{std::move(segments), {}};
    if (policy.isEmpty())
        return result;
    const TextRedaction redact(policy, language, redactor, result.counts);
    for (TranscriptSegmentDTO& segment : result.segments)
        segment.text = redact(segment.text);
    return result;
}

QStringList MeetingRedaction::redactTexts(const QStringList& texts, const RedactionPolicy& policy,
                                          RedactionMarkerLanguage language, const SensitiveDataRedactor& redactor,
                                          RedactionCounts& counts)
{
    return TextRedaction(policy, language, redactor, counts)(texts);
}

RedactionCounts MeetingRedaction::redactDeliverables(Meeting& meeting, const RedactionPolicy& policy,
                                                     RedactionMarkerLanguage language,
                                                     const SensitiveDataRedactor& redactor)
{
    RedactionCounts counts;
    if (policy.isEmpty())
        return counts;
    const TextRedaction redact(policy, language, redactor, counts);

    redact.apply(meeting, &Meeting::title);
    if (const auto summary = meeting.summary.get()) {
        redact.apply(*summary, &Summary::tldr);
        redact.apply(*summary, &Summary::bullets);
    }
    if (const auto minutes = meeting.minutes.get()) {
        redact.apply(*minutes, &Minutes::title);
        redact.apply(*minutes, &Minutes::decisionsText);
        redact.apply(*minutes, &Minutes::notes);
        for (const auto& topic : minutes->topics()) {
            redact.apply(*topic, &Topic::title);
            redact.apply(*topic, &Topic::points);
        }
    }
    for (const auto& item : meeting.actionItems())
        redact.apply(*item, &ActionItem::text);
    for (const auto& decision : meeting.decisions()) {
        redact.apply(*decision, &Decision::statement);
        redact.apply(*decision, &Decision::rationale);
    }
    if (const auto insights = meeting.insights.get()) {
        for (auto member : {&MeetingInsights::questions, &MeetingInsights::risks, &MeetingInsights::keyIdeas,
                            &MeetingInsights::toApply, &MeetingInsights::resources})
            redact.apply(*insights, member);
    }
    for (const auto& followUp : meeting.followUps())
        redact.apply(*followUp, &FollowUp::text);
    for (const auto& quote : meeting.keyQuotesStorage.items())
        redact.apply(*quote, &KeyQuote::text);
    for (const auto& entry : meeting.timeline()) {
        redact.apply(*entry, &TimelineEntry::label);
        redact.apply(*entry, &TimelineEntry::detail);
    }
    return counts;
}

} // namespace tessaro
