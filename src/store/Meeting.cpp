#include "store/Meeting.h"

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

template <class T, class Key>
std::vector<std::shared_ptr<T>> stableSorted(std::vector<std::shared_ptr<T>> records, Key key)
{
    std::stable_sort(records.begin(), records.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
    return records;
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

Meeting::Meeting(QUuid id, QString title, QDateTime startedAt, std::optional<QDateTime> endedAt, MeetingMode mode,
                 MeetingStatus status, std::optional<QString> failureReason, std::optional<QString> language,
                 std::optional<QString> contextNotes, bool titleIsAutomatic)
    : id(id)
    , title(std::move(title))
    , startedAt(std::move(startedAt))
    , endedAt(std::move(endedAt))
    , mode(mode)
    , status(status)
    , failureReason(std::move(failureReason))
    , language(std::move(language))
    , contextNotes(std::move(contextNotes))
    , titleIsAutomatic(titleIsAutomatic)
{
    createdAt = QDateTime::currentDateTimeUtc();
    updatedAt = QDateTime::currentDateTimeUtc();
}

std::vector<RelationBase*> Meeting::relationships()
{
    return {&recordingsStorage, &segmentsStorage,  &summary,          &minutes,          &actionItemsStorage,
            &decisionsStorage,  &markersStorage,   &insights,         &followUpsStorage, &keyQuotesStorage,
            &timelineStorage,   &calendarRef,      &documentsStorage, &photosStorage};
}

const Entity& Meeting::staticEntity()
{
    static const Entity entity = describe(
        u"Meeting"_s,
        {u"id"_s,
         u"title"_s,
         u"startedAt"_s,
         u"endedAt"_s,
         u"mode"_s,
         u"status"_s,
         u"failureReason"_s,
         u"aiPendingReason"_s,
         u"errorDetailStorage"_s,
         u"speakersFailureReason"_s,
         u"speakersErrorDetailStorage"_s,
         u"language"_s,
         u"languageSourceRaw"_s,
         u"minutesLanguage"_s,
         u"contextNotes"_s,
         u"titleIsAutomatic"_s,
         u"aiModelRaw"_s,
         u"speakerNamesStorage"_s,
         u"meSpeakerIndex"_s,
         u"speakerSuggestionsStorage"_s,
         u"liveSpeakerMapStorage"_s,
         u"redactionCountsStorage"_s,
         u"transcriptTranslationLanguage"_s,
         u"isInterview"_s,
         u"interviewerKey"_s,
         u"interviewDocumentStorage"_s,
         u"createdAt"_s,
         u"updatedAt"_s},
        1);
    return entity;
}

std::vector<std::shared_ptr<TranscriptSegment>> Meeting::orderedSegments() const
{
    return stableSorted(segmentsStorage.items(), [](const TranscriptSegment& s) { return s.startTime; });
}

std::vector<std::shared_ptr<MeetingMarker>> Meeting::orderedMarkers() const
{
    return stableSorted(markersStorage.items(), [](const MeetingMarker& m) { return m.offsetSeconds; });
}

std::vector<std::shared_ptr<FollowUp>> Meeting::orderedFollowUps() const
{
    return stableSorted(followUpsStorage.items(), [](const FollowUp& f) { return f.order; });
}

std::vector<std::shared_ptr<KeyQuote>> Meeting::orderedKeyQuotes() const
{
    return stableSorted(keyQuotesStorage.items(), [](const KeyQuote& q) { return q.order; });
}

std::vector<std::shared_ptr<TimelineEntry>> Meeting::orderedTimeline() const
{
    return stableSorted(timelineStorage.items(), [](const TimelineEntry& e) { return e.offsetSeconds; });
}

std::vector<std::shared_ptr<MeetingDocument>> Meeting::orderedDocuments() const
{
    auto documents = documentsStorage.items();
    MeetingDocument::sortInDisplayOrder(documents);
    return documents;
}

std::vector<std::shared_ptr<MeetingPhoto>> Meeting::orderedPhotos() const
{
    auto photos = photosStorage.items();
    MeetingPhoto::sortInDisplayOrder(photos);
    return photos;
}

std::optional<double> Meeting::duration() const
{
    if (!endedAt)
        return std::nullopt;
    return double(startedAt.msecsTo(*endedAt)) / 1000.0;
}

bool Meeting::hasSummary() const
{
    const auto current = summary.get();
    if (!current)
        return false;
    if (!isBlank(current->tldr))
        return true;
    return std::any_of(current->bullets.begin(), current->bullets.end(),
                       [](const QString& bullet) { return !isBlank(bullet); });
}

bool Meeting::hasTranscript() const
{
    const auto& all = segments();
    return std::any_of(all.begin(), all.end(), [](const auto& segment) { return !isBlank(segment->text); });
}

bool Meeting::hasInsights() const
{
    if (const auto current = insights.get(); current && !current->isEmpty())
        return true;
    return !followUpsStorage.empty() || !keyQuotesStorage.empty();
}

bool Meeting::isMinutesPending() const
{
    if (!hasTranscript())
        return false;
    return (status == MeetingStatus::ready && !hasSummary())
        || (status == MeetingStatus::failed && aiPendingReason.has_value());
}

QStringList Meeting::openQuestions() const
{
    const auto current = insights.get();
    return current ? current->questions : QStringList();
}

std::optional<QString> Meeting::resolvedMinutesLanguage() const
{
    return minutesLanguage ? minutesLanguage : language;
}

std::optional<AIProcessingModel> Meeting::aiModel() const
{
    if (aiModelRaw) {
        if (const auto model = fromRawValue<AIProcessingModel>(*aiModelRaw))
            return model;
    }
    if (hasSummary())
        return AIProcessingModel::onDevice;
    return std::nullopt;
}

std::optional<LanguageSource> Meeting::languageSource() const
{
    if (!languageSourceRaw)
        return std::nullopt;
    return fromRawValue<LanguageSource>(*languageSourceRaw);
}

void Meeting::setLanguageSource(std::optional<LanguageSource> source)
{
    set(&Meeting::languageSourceRaw, source ? std::optional<QString>(rawValue(*source)) : std::nullopt);
}

std::optional<QString> Meeting::detectedLanguage() const
{
    if (languageSource() == LanguageSource::detected)
        return language;
    return std::nullopt;
}

} // namespace tessaro
