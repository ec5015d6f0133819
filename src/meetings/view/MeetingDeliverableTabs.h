#pragma once

#include "meetings/view/ActionItemsTabModel.h"
#include "meetings/view/DecisionsTabModel.h"
#include "meetings/view/InsightsTabModel.h"
#include "meetings/view/KeyPointsPaneModel.h"
#include "meetings/view/MinutesTabModel.h"
#include "meetings/view/MomentsTabModel.h"
#include "meetings/view/RelatedMeetingsModel.h"
#include "meetings/view/SpeakersFailureNoticeModel.h"
#include "store/FileStore.h"
#include "store/MeetingTranslation.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>
#include <optional>

namespace tessaro {

class Meeting;
class Record;
class PersistenceStore;
class ProcessingCoordinator;

/// The deliverable sections of a meeting's detail screen (key points, insights, moments, minutes,
/// action items, decisions) and the speaker-identification notice, with the screen state they
/// share: the translation shown in place of the stored texts, whether the recording can be played
/// here, and whether tasks can be sent to Reminders and Calendar. Every section is read again from
/// the meeting whenever a save changes it, its processing starts or stops, or this state changes.
class MeetingDeliverableTabs final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting detail screen")

    Q_PROPERTY(tessaro::InsightsTabModel* insights READ insights CONSTANT)
    Q_PROPERTY(tessaro::MomentsTabModel* moments READ moments CONSTANT)
    Q_PROPERTY(tessaro::MinutesTabModel* minutes READ minutes CONSTANT)
    Q_PROPERTY(tessaro::ActionItemsTabModel* actionItems READ actionItems CONSTANT)
    Q_PROPERTY(tessaro::DecisionsTabModel* decisions READ decisions CONSTANT)
    Q_PROPERTY(tessaro::KeyPointsPaneModel* keyPoints READ keyPoints CONSTANT)
    Q_PROPERTY(tessaro::SpeakersFailureNoticeModel* speakersNotice READ speakersNotice CONSTANT)
    /// True while the recording's audio is on this computer: moments and quotes can be played.
    Q_PROPERTY(bool isPlayable READ isPlayable NOTIFY stateChanged)
    /// True once a Reminders and Calendar writer exists; until then the "Add to…" actions are hidden.
    Q_PROPERTY(bool canSendToCalendar READ canSendToCalendar NOTIFY stateChanged)
    /// True while a Reminders or Calendar write runs: every "Add to…" action is disabled.
    Q_PROPERTY(bool isSendingToCalendar READ isSendingToCalendar NOTIFY stateChanged)

public:
    /// `processing` may be null (builds without the pipeline); `now` stamps the edits.
    MeetingDeliverableTabs(std::shared_ptr<Meeting> meeting, PersistenceStore& store, FileStore fileStore,
                           ProcessingCoordinator* processing,
                           std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); },
                           QObject* parent = nullptr);
    ~MeetingDeliverableTabs() override;

    const std::shared_ptr<Meeting>& meeting() const { return m_meeting; }
    ProcessingCoordinator* processing() const { return m_processing; }
    /// The translation the screen shows in place of the stored texts; none for the stored texts.
    const MeetingTranslation* translation() const { return m_translation ? &*m_translation : nullptr; }

    InsightsTabModel* insights() const { return m_insights; }
    MomentsTabModel* moments() const { return m_moments; }
    MinutesTabModel* minutes() const { return m_minutes; }
    ActionItemsTabModel* actionItems() const { return m_actionItems; }
    DecisionsTabModel* decisions() const { return m_decisions; }
    KeyPointsPaneModel* keyPoints() const { return m_keyPoints; }
    SpeakersFailureNoticeModel* speakersNotice() const { return m_speakersNotice; }

    bool isPlayable() const { return m_playable; }
    bool canSendToCalendar() const { return m_canSendToCalendar; }
    bool isSendingToCalendar() const { return m_sendingToCalendar; }
    /// True when the "Add to…" actions show and can run now.
    bool canStartCalendarWrite() const { return m_canSendToCalendar && !m_sendingToCalendar; }

    // Screen state set by its owners (the translation bar, the player, the task export).
    void setTranslation(std::optional<MeetingTranslation> translation);
    void setPlayable(bool playable);
    void setCanSendToCalendar(bool can);
    void setSendingToCalendar(bool sending);
    /// The related meetings of the summary section, whose topic matches link the minutes' topics
    /// to other meetings; none leaves the topics without links.
    void setRelated(RelatedMeetingsModel* related);

    /// The link under a minutes topic, when another stored meeting discussed it.
    std::optional<TopicLink> topicLink(const QUuid& topicID) const;
    /// Opens another meeting's screen from a topic link.
    void openRelatedMeeting(const QString& meetingID);

    /// Stamps the meeting's `updatedAt` and saves an edit of the sections. A failed save gives the
    /// `edited` records (and the meeting) their stored values back and reports the store's message.
    void saveEdit(const std::vector<std::shared_ptr<Record>>& edited);

    /// Plays the recording from `seconds`; does nothing while the audio is not on this computer.
    Q_INVOKABLE void play(double seconds);

    /// Reads every section again from the meeting.
    void refresh();

Q_SIGNALS:
    void stateChanged();
    /// An edit could not be saved; `message` is for the "Something went wrong" alert.
    void actionFailed(const QString& message);
    /// The user asked to play the recording from a moment (only while it is playable).
    void playRequested(double seconds);
    /// The user asked to add a follow-up to the calendar (only while calendar writes can start).
    void followUpCalendarRequested(const QUuid& followUpID);
    /// The user asked to add one task to Reminders.
    void taskReminderRequested(const QUuid& actionItemID);
    /// The user asked to add a task with a due date to the calendar.
    void taskCalendarRequested(const QUuid& actionItemID);
    /// The user asked to add every task not yet in Reminders.
    void pendingRemindersRequested();

private:
    const std::shared_ptr<Meeting> m_meeting;
    PersistenceStore& m_store;
    const FileStore m_fileStore;
    ProcessingCoordinator* const m_processing;
    const std::function<QDateTime()> m_now;
    std::optional<MeetingTranslation> m_translation;
    bool m_playable = false;
    bool m_canSendToCalendar = false;
    bool m_sendingToCalendar = false;
    QPointer<RelatedMeetingsModel> m_related;
    InsightsTabModel* m_insights;
    MomentsTabModel* m_moments;
    MinutesTabModel* m_minutes;
    ActionItemsTabModel* m_actionItems;
    DecisionsTabModel* m_decisions;
    KeyPointsPaneModel* m_keyPoints;
    SpeakersFailureNoticeModel* m_speakersNotice;
};

} // namespace tessaro
