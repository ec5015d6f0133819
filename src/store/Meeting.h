#pragma once

#include "store/CalendarEventRef.h"
#include "store/Deliverables.h"
#include "store/MeetingEnums.h"
#include "store/MeetingDocument.h"
#include "store/MeetingInsights.h"
#include "store/MeetingMarker.h"
#include "store/MeetingPhoto.h"
#include "store/Record.h"
#include "store/Recording.h"
#include "store/SpeakerSuggestion.h"
#include "store/TranscriptSegment.h"

#include <QDateTime>
#include <QUuid>

#include <map>

namespace tessaro {

/// The root record of one meeting: everything kept about it hangs off it and is deleted with it.
/// The record runs no state machine: whoever changes a member sets `updatedAt` and `status`.
class Meeting final : public StoredRecord<Meeting> {
public:
    /// A meeting with every member at its initial value.
    Meeting() = default;
    Meeting(QUuid id, QString title, QDateTime startedAt, std::optional<QDateTime> endedAt, MeetingMode mode,
            MeetingStatus status, std::optional<QString> failureReason, std::optional<QString> language,
            std::optional<QString> contextNotes, bool titleIsAutomatic);

    QUuid id = newRecordID(); ///< also names the meeting's folder of files
    QString title;
    QDateTime startedAt = QDateTime::currentDateTimeUtc();
    std::optional<QDateTime> endedAt;
    MeetingMode mode = MeetingMode::inPerson;
    MeetingStatus status = MeetingStatus::scheduled;
    std::optional<QString> failureReason;    ///< shown for the last failed processing
    std::optional<QString> aiPendingReason;  ///< why deliverables are pending after a failed AI stage
    std::optional<QString> errorDetailStorage;
    std::optional<QString> speakersFailureReason;
    std::optional<QString> speakersErrorDetailStorage;
    std::optional<QString> language;         ///< language identifier of the transcript
    std::optional<QString> languageSourceRaw;
    std::optional<QString> minutesLanguage;  ///< absent: the transcript's language
    std::optional<QString> contextNotes;
    bool titleIsAutomatic = false;
    std::optional<QString> aiModelRaw;
    QString speakerNamesStorage;       ///< JSON: decimal speaker index to name
    qint64 meSpeakerIndex = 0;         ///< diarized speaker who is the user; 0 means none
    QString speakerSuggestionsStorage; ///< JSON: decimal speaker index to `SpeakerSuggestion`
    QString liveSpeakerMapStorage;
    QString redactionCountsStorage;
    std::optional<QString> transcriptTranslationLanguage;
    bool isInterview = false;
    QString interviewerKey; ///< "", "speaker:<n>", "me", "remote" or "turns"
    QString interviewDocumentStorage;
    QDateTime createdAt = QDateTime::currentDateTimeUtc();
    QDateTime updatedAt = QDateTime::currentDateTimeUtc();

    ToMany<Recording> recordingsStorage{*this};
    ToMany<TranscriptSegment> segmentsStorage{*this};
    ToOne<Summary> summary{*this};
    ToOne<Minutes> minutes{*this};
    ToMany<ActionItem> actionItemsStorage{*this};
    ToMany<Decision> decisionsStorage{*this};
    ToMany<MeetingMarker> markersStorage{*this};
    ToOne<MeetingInsights> insights{*this};
    ToMany<FollowUp> followUpsStorage{*this};
    ToMany<KeyQuote> keyQuotesStorage{*this};
    ToMany<TimelineEntry> timelineStorage{*this};
    ToOne<CalendarEventRef> calendarRef{*this};
    ToMany<MeetingDocument> documentsStorage{*this};
    ToMany<MeetingPhoto> photosStorage{*this};

    // Lists in the store's order.
    const std::vector<std::shared_ptr<TranscriptSegment>>& segments() const { return segmentsStorage.items(); }
    const std::vector<std::shared_ptr<ActionItem>>& actionItems() const { return actionItemsStorage.items(); }
    const std::vector<std::shared_ptr<Decision>>& decisions() const { return decisionsStorage.items(); }
    const std::vector<std::shared_ptr<MeetingMarker>>& markers() const { return markersStorage.items(); }
    const std::vector<std::shared_ptr<FollowUp>>& followUps() const { return followUpsStorage.items(); }
    const std::vector<std::shared_ptr<TimelineEntry>>& timeline() const { return timelineStorage.items(); }

    // Stable orderings.
    std::vector<std::shared_ptr<TranscriptSegment>> orderedSegments() const;
    std::vector<std::shared_ptr<MeetingMarker>> orderedMarkers() const;
    std::vector<std::shared_ptr<FollowUp>> orderedFollowUps() const;
    std::vector<std::shared_ptr<KeyQuote>> orderedKeyQuotes() const;
    std::vector<std::shared_ptr<TimelineEntry>> orderedTimeline() const;
    /// Oldest first; equal times by file name.
    std::vector<std::shared_ptr<MeetingDocument>> orderedDocuments() const;
    /// Oldest first; equal times by identifier.
    std::vector<std::shared_ptr<MeetingPhoto>> orderedPhotos() const;

    /// Seconds from `startedAt` to `endedAt`, not clamped; none while `endedAt` is absent.
    std::optional<double> duration() const;
    bool hasSummary() const;
    bool hasTranscript() const;
    bool hasInsights() const;
    bool isMinutesPending() const;
    QStringList openQuestions() const;
    std::optional<QString> resolvedMinutesLanguage() const;
    std::optional<AIProcessingModel> aiModel() const;
    std::optional<LanguageSource> languageSource() const;
    void setLanguageSource(std::optional<LanguageSource> source);
    std::optional<QString> detectedLanguage() const;

    // Speakers.
    std::map<qint64, QString> speakerNames() const;
    void setSpeakerNames(const std::map<qint64, QString>& names);
    std::map<qint64, SpeakerSuggestion> speakerSuggestions() const;
    void setSpeakerSuggestions(const std::map<qint64, SpeakerSuggestion>& suggestions);
    std::optional<QString> speakerName(qint64 index) const;
    QString speakerDisplayName(qint64 index) const;
    QString segmentSpeakerLabel(const TranscriptSegment& segment) const;
    std::vector<qint64> speakerIndices() const;
    /// The diarized speaker at `seconds`, or the nearest one within 2 s; 0 for none.
    qint64 speakerIndex(double seconds) const;
    std::vector<TranscriptSegmentDTO> transcriptDTOs() const;
    void setSpeakerName(const QString& name, qint64 index);
    void markSpeakerAsMe(qint64 index);
    std::optional<SpeakerSuggestion> acceptSpeakerSuggestion(qint64 index);
    void dismissSpeakerSuggestion(qint64 index);
    void removeSpeakerSuggestion(qint64 index);

    // Speaker labels of the transcript views.
    std::vector<std::pair<qint64, SpeakerSuggestion>> pendingSpeakerSuggestions() const;
    bool hasMeSegments() const;
    bool showsSpeakerAsYou(qint64 index) const;
    QString transcriptSpeakerName(qint64 index) const;
    bool canMarkSpeakerAsMe(qint64 index) const;

    static const Entity& staticEntity();
    auto fields()
    {
        return std::tie(id, title, startedAt, endedAt, mode, status, failureReason, aiPendingReason,
                        errorDetailStorage, speakersFailureReason, speakersErrorDetailStorage, language,
                        languageSourceRaw, minutesLanguage, contextNotes, titleIsAutomatic, aiModelRaw,
                        speakerNamesStorage, meSpeakerIndex, speakerSuggestionsStorage, liveSpeakerMapStorage,
                        redactionCountsStorage, transcriptTranslationLanguage, isInterview, interviewerKey,
                        interviewDocumentStorage, createdAt, updatedAt);
    }

protected:
    std::vector<RelationBase*> relationships() override;
};

} // namespace tessaro
