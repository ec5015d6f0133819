#pragma once

#include "meetings/view/MeetingSpeakerActions.h"
#include "meetings/view/MinutesLanguageNotice.h"
#include "meetings/view/SpeakerSuggestionsModel.h"
#include "meetings/view/SummaryTabModel.h"
#include "meetings/view/TranscriptTabModel.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tessaro {

class Meeting;
class MeetingMemoryService;
class PersistenceStore;
class ProcessingCoordinator;

/// The detail screen's summary and transcript tabs with what they share: the speaker actions,
/// the voice suggestions and the minutes language notice. Made once per screen.
class MeetingDetailTabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the detail screen")

    Q_PROPERTY(tessaro::SummaryTabModel* summary READ summary CONSTANT)
    Q_PROPERTY(tessaro::TranscriptTabModel* transcript READ transcript CONSTANT)
    Q_PROPERTY(tessaro::MeetingSpeakerActions* speakerActions READ speakerActions CONSTANT)
    Q_PROPERTY(tessaro::SpeakerSuggestionsModel* speakerSuggestions READ speakerSuggestions CONSTANT)
    Q_PROPERTY(tessaro::MinutesLanguageNoticeModel* minutesLanguageNotice READ minutesLanguageNotice CONSTANT)

public:
    /// `processing` and `memory` may be null (builds without them); `now` stamps the edits.
    MeetingDetailTabs(std::shared_ptr<Meeting> meeting, PersistenceStore& store, ProcessingCoordinator* processing,
                      MeetingMemoryService* memory, std::function<QDateTime()> now, QObject* parent = nullptr);

    SummaryTabModel* summary() { return &m_summary; }
    TranscriptTabModel* transcript() { return &m_transcript; }
    MeetingSpeakerActions* speakerActions() { return &m_speakerActions; }
    SpeakerSuggestionsModel* speakerSuggestions() { return &m_speakerSuggestions; }
    MinutesLanguageNoticeModel* minutesLanguageNotice() { return &m_minutesLanguageNotice; }

Q_SIGNALS:
    /// An action failed; `message` is for the "Something went wrong" alert.
    void actionFailed(const QString& message);
    /// The screen plays the recording from `seconds`.
    void playRequested(double seconds);
    /// The screen opens another meeting's detail screen.
    void openMeetingRequested(const QUuid& meetingID);
    /// The user asked to translate the meeting.
    void translateRequested();
    /// The transcript or summary changed by hand: a displayed translation is out of date.
    void translationOutdated();

private:
    MeetingSpeakerActions m_speakerActions;
    SummaryTabModel m_summary;
    TranscriptTabModel m_transcript;
    SpeakerSuggestionsModel m_speakerSuggestions;
    MinutesLanguageNoticeModel m_minutesLanguageNotice;
};

} // namespace tessaro
