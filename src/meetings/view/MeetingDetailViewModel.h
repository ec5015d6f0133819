#pragma once

#include "meetings/MeetingDetailTab.h"
#include "meetings/MeetingHeaderTexts.h"
#include "meetings/MeetingScreenServices.h"
#include "meetings/MeetingStatusContent.h"
#include "meetings/view/MeetingDeliverableTabs.h"
#include "meetings/view/InterviewPaneModel.h"
#include "meetings/view/MeetingDetailTabs.h"
#include "meetings/view/MeetingFaces.h"
#include "meetings/view/PendingSpeakerSuggestionsModel.h"
#include "meetingviews/MeetingStatusTag.h"
#include "processing/view/MeetingProcessingStages.h"
#include "processing/view/ProcessingCompletionAnnouncer.h"
#include "transcription/view/RetranscribeSheetModel.h"

#include <QObject>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// The actions' type is complete only where the meta-object is compiled: its header needs this one.
Q_MOC_INCLUDE("meetings/view/MeetingScreenActions.h")
Q_MOC_INCLUDE("meetings/view/MeetingCountsRow.h")
Q_MOC_INCLUDE("meetings/view/MeetingPlayback.h")
Q_MOC_INCLUDE("meetings/view/TimelineTabModel.h")

namespace tessaro {

class Meeting;
class MeetingCountsRow;
class MeetingPlayback;
class MeetingScreenActions;
class TimelineTabModel;

/// The detail screen of one meeting: what it shows of the meeting, the section it shows, its
/// commands on the whole meeting, and the state of its dialogs and alerts. It keeps nothing of the
/// meeting beyond what it shows: edits go straight to the live meeting, and everything is read
/// again whenever the meeting is saved or its processing starts or stops. Built by the
/// application for each screen it opens.
class MeetingDetailViewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application with its services")

    // The meeting; each changes with `meetingUpdated`.
    /// False once the meeting was deleted: the screen then shows nothing.
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY meetingUpdated)
    /// The meeting's title as stored.
    Q_PROPERTY(QString title READ title NOTIFY meetingUpdated)
    /// The meeting's status as its raw value ("ready", "processingAI", …).
    Q_PROPERTY(QString status READ status NOTIFY meetingUpdated)
    /// True while the pipeline holds a task for the meeting.
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY meetingUpdated)
    /// The transcript has text but the summary and minutes are still missing.
    Q_PROPERTY(bool isMinutesPending READ isMinutesPending NOTIFY meetingUpdated)
    /// The meeting has at least one transcript segment.
    Q_PROPERTY(bool hasSegments READ hasSegments NOTIFY meetingUpdated)

    // The header line; an empty text hides its item.
    Q_PROPERTY(QString modeText READ modeText NOTIFY meetingUpdated)
    Q_PROPERTY(QString modeSymbol READ modeSymbol NOTIFY meetingUpdated)
    Q_PROPERTY(QString platformText READ platformText NOTIFY meetingUpdated)
    Q_PROPERTY(QString startText READ startText NOTIFY meetingUpdated)
    Q_PROPERTY(QString durationText READ durationText NOTIFY meetingUpdated)
    Q_PROPERTY(QString detectedLanguageText READ detectedLanguageText NOTIFY meetingUpdated)
    Q_PROPERTY(QString aiModelText READ aiModelText NOTIFY meetingUpdated)
    Q_PROPERTY(QString aiModelSymbol READ aiModelSymbol NOTIFY meetingUpdated)
    Q_PROPERTY(QString redactionText READ redactionText NOTIFY meetingUpdated)
    Q_PROPERTY(QString participantsText READ participantsText NOTIFY meetingUpdated)
    /// The status tag beside the title ("Transcribing"); empty text when the status has none.
    Q_PROPERTY(QString statusTagText READ statusTagText NOTIFY meetingUpdated)
    Q_PROPERTY(QString statusTagSymbol READ statusTagSymbol NOTIFY meetingUpdated)
    /// The design-system colour token of the tag.
    Q_PROPERTY(QString statusTagToken READ statusTagToken NOTIFY meetingUpdated)
    /// The initials of the people who spoke most, most first, and their colours in each appearance.
    Q_PROPERTY(QStringList speakerInitials READ speakerInitials NOTIFY meetingUpdated)
    Q_PROPERTY(QList<QColor> speakerLightColors READ speakerLightColors NOTIFY meetingUpdated)
    Q_PROPERTY(QList<QColor> speakerDarkColors READ speakerDarkColors NOTIFY meetingUpdated)

    // Sections.
    /// Raw values of the tabs the section picker offers, in display order.
    Q_PROPERTY(QStringList availableTabs READ availableTabs NOTIFY meetingUpdated)
    /// Titles of `availableTabs`, in the same order.
    Q_PROPERTY(QStringList availableTabTitles READ availableTabTitles NOTIFY meetingUpdated)
    /// The tab the user chose last (raw value); kept while the meeting does not offer it.
    Q_PROPERTY(QString selectedTab READ selectedTabName NOTIFY selectedTabChanged)
    /// The tab the screen shows (raw value): `selectedTab` while offered, else "summary".
    Q_PROPERTY(QString displayedTab READ displayedTabName NOTIFY displayedTabChanged)
    /// The shown tab has nothing to show yet: its empty state stands in its place.
    Q_PROPERTY(bool tabIsEmpty READ tabIsEmpty NOTIFY meetingUpdated)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY meetingUpdated)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY meetingUpdated)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY meetingUpdated)
    /// The transcript segment to bring into view (its identifier), "" for none.
    Q_PROPERTY(QString focusedSegmentID READ focusedSegmentID NOTIFY focusedSegmentIDChanged)
    /// The pending voice suggestions of the suggestions banner.
    Q_PROPERTY(PendingSpeakerSuggestionsModel* speakerSuggestions READ speakerSuggestions CONSTANT)
    /// The summary and transcript sections with the speaker actions, suggestion rows and the
    /// minutes language notice they share.
    Q_PROPERTY(tessaro::MeetingDetailTabs* tabs READ tabs CONSTANT)
    /// The interview section: interviewer, summary and quotes, questions and answers.
    Q_PROPERTY(tessaro::InterviewPaneModel* interview READ interview CONSTANT)
    /// The deliverable sections (key points, insights, moments, minutes, action items, decisions)
    /// and the speaker-identification notice.
    Q_PROPERTY(tessaro::MeetingDeliverableTabs* deliverables READ deliverables CONSTANT)
    /// The suggestions banner shows: a finished meeting with pending suggestions.
    Q_PROPERTY(bool showsSpeakerSuggestions READ showsSpeakerSuggestions NOTIFY meetingUpdated)

    // Processing states.
    /// What stands under the header: "normal", "progress", "stalled", "failureCard",
    /// "minutesIncompleteBanner" or "failedWithMinutesBanner".
    Q_PROPERTY(QString statusContent READ statusContentName NOTIFY meetingUpdated)
    /// The message of the failure card and the failed-with-minutes banner.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY meetingUpdated)
    /// Why the minutes are pending, for the minutes-incomplete banner ("" when not stored).
    Q_PROPERTY(QString aiPendingReason READ aiPendingReason NOTIFY meetingUpdated)
    /// The stored failure reason, for the stalled state ("" when none).
    Q_PROPERTY(QString failureReason READ failureReason NOTIFY meetingUpdated)
    /// The recording's audio is on this computer: the stalled state offers Retry.
    Q_PROPERTY(bool hasLocalAudio READ hasLocalAudio NOTIFY meetingUpdated)
    /// The failure card offers "Re-transcribe from audio…".
    Q_PROPERTY(bool canRetranscribe READ canRetranscribe NOTIFY meetingUpdated)
    /// The stages of the run, or of the failed run; null in builds without the pipeline.
    Q_PROPERTY(MeetingProcessingStages* stages READ stages CONSTANT)
    /// The recording of the meeting and the screen's one player.
    Q_PROPERTY(tessaro::MeetingPlayback* playback READ playback CONSTANT)
    /// The rows of the timeline section.
    Q_PROPERTY(tessaro::TimelineTabModel* timeline READ timeline CONSTANT)
    /// The counts at the top of the summary section.
    Q_PROPERTY(tessaro::MeetingCountsRow* counts READ counts CONSTANT)
    /// Says "Minutes ready" when the meeting's processing finishes.
    Q_PROPERTY(ProcessingCompletionAnnouncer* completion READ completion CONSTANT)
    /// The error report was copied since the stored error detail last changed.
    Q_PROPERTY(bool copiedErrorDetail READ copiedErrorDetail NOTIFY copiedErrorDetailChanged)

    // Toolbar.
    /// "Ask" is offered.
    Q_PROPERTY(bool canAsk READ canAsk NOTIFY meetingUpdated)
    /// Share, "Translate…", Edit and Regenerate are offered (a ready meeting).
    Q_PROPERTY(bool offersDeliverableCommands READ offersDeliverableCommands NOTIFY meetingUpdated)
    /// The deliverables can be generated again now (the attachment sheets offer it).
    Q_PROPERTY(bool canRegenerate READ canRegenerate NOTIFY meetingUpdated)

    // Dialogs and sheets: each shows while its flag is set; closing it clears the flag.
    Q_PROPERTY(bool confirmDelete READ confirmDelete WRITE setConfirmDelete NOTIFY presentationChanged)
    Q_PROPERTY(bool confirmRegenerate READ confirmRegenerate WRITE setConfirmRegenerate NOTIFY presentationChanged)
    /// The re-transcription sheet; its model while it shows, else null.
    Q_PROPERTY(RetranscribeSheetModel* retranscribeSheet READ retranscribeSheet NOTIFY presentationChanged)
    Q_PROPERTY(bool asking READ asking WRITE setAsking NOTIFY presentationChanged)
    Q_PROPERTY(bool showingTranslate READ showingTranslate WRITE setShowingTranslate NOTIFY presentationChanged)
    Q_PROPERTY(bool showingDocuments READ showingDocuments NOTIFY presentationChanged)
    Q_PROPERTY(bool showingPhotos READ showingPhotos NOTIFY presentationChanged)

    // Alerts.
    /// The message of the last failed action of the screen; shown while `hasActionError`.
    Q_PROPERTY(QString actionError READ actionError NOTIFY actionErrorChanged)
    Q_PROPERTY(bool hasActionError READ hasActionError NOTIFY actionErrorChanged)
    /// The notice after tasks were added to Reminders; shown while not empty.
    Q_PROPERTY(QString remindersNotice READ remindersNotice NOTIFY remindersNoticeChanged)
    /// "calendar" or "reminders" while access to it was refused, else "".
    Q_PROPERTY(QString deniedAccess READ deniedAccess NOTIFY deniedAccessChanged)
    /// The menus, sheets and exports acting on the whole meeting.
    Q_PROPERTY(tessaro::MeetingScreenActions* actions READ actions CONSTANT)

public:
    /// The screen of `meeting`; `initialSeek` (seconds into the recording) opens the transcript there.
    MeetingDetailViewModel(MeetingScreenServices services, std::shared_ptr<Meeting> meeting,
                           std::optional<double> initialSeek = std::nullopt, QObject* parent = nullptr);
    ~MeetingDetailViewModel() override;

    /// The live meeting the screen shows.
    const std::shared_ptr<Meeting>& meeting() const { return m_meeting; }
    const MeetingScreenServices& services() const { return m_services; }

    bool isAvailable() const;
    QString title() const;
    QString status() const;
    bool isRunning() const;
    bool isMinutesPending() const;
    bool hasSegments() const;

    const QString& modeText() const { return m_header.modeText; }
    const QString& modeSymbol() const { return m_header.modeSymbol; }
    const QString& platformText() const { return m_header.platformText; }
    const QString& startText() const { return m_header.startText; }
    const QString& durationText() const { return m_header.durationText; }
    const QString& detectedLanguageText() const { return m_header.detectedLanguageText; }
    const QString& aiModelText() const { return m_header.aiModelText; }
    const QString& aiModelSymbol() const { return m_header.aiModelSymbol; }
    const QString& redactionText() const { return m_header.redactionText; }
    const QString& participantsText() const { return m_header.participantsText; }
    QString statusTagText() const { return m_statusTag ? m_statusTag->text : QString(); }
    QString statusTagSymbol() const { return m_statusTag ? m_statusTag->systemImage : QString(); }
    QString statusTagToken() const { return m_statusTag ? m_statusTag->token : QString(); }
    const QStringList& speakerInitials() const { return m_faces.initials; }
    const QList<QColor>& speakerLightColors() const { return m_faces.lightColors; }
    const QList<QColor>& speakerDarkColors() const { return m_faces.darkColors; }

    QStringList availableTabs() const;
    QStringList availableTabTitles() const;
    MeetingDetailTab selectedTab() const { return m_selectedTab; }
    QString selectedTabName() const { return rawValue(m_selectedTab); }
    MeetingDetailTab displayedTab() const;
    QString displayedTabName() const { return rawValue(displayedTab()); }
    bool tabIsEmpty() const;
    QString emptySymbol() const;
    QString emptyTitle() const;
    QString emptyMessage() const;
    QString focusedSegmentID() const;
    std::optional<QUuid> focusedSegment() const { return m_focusedSegment; }
    PendingSpeakerSuggestionsModel* speakerSuggestions() { return &m_speakerSuggestions; }
    MeetingDetailTabs* tabs() { return m_tabs.get(); }
    InterviewPaneModel* interview() { return m_interview.get(); }
    MeetingDeliverableTabs* deliverables() { return m_deliverables.get(); }
    bool showsSpeakerSuggestions() const;

    MeetingStatusContent statusContent() const;
    QString statusContentName() const { return rawValue(statusContent()); }
    QString failureMessage() const;
    QString aiPendingReason() const;
    QString failureReason() const;
    bool hasLocalAudio() const;
    bool canRetranscribe() const;
    MeetingProcessingStages* stages() const { return m_stages.get(); }
    MeetingPlayback* playback() const { return m_playback.get(); }
    TimelineTabModel* timeline() const { return m_timeline.get(); }
    MeetingCountsRow* counts() const { return m_counts.get(); }
    ProcessingCompletionAnnouncer* completion() const { return m_completion.get(); }
    bool copiedErrorDetail() const { return m_copiedErrorDetail; }

    bool canAsk() const;
    bool offersDeliverableCommands() const;
    bool canRegenerate() const;

    bool confirmDelete() const { return m_confirmDelete; }
    void setConfirmDelete(bool shown);
    bool confirmRegenerate() const { return m_confirmRegenerate; }
    void setConfirmRegenerate(bool shown);
    RetranscribeSheetModel* retranscribeSheet() const { return m_retranscribeSheet.get(); }
    bool asking() const { return m_asking; }
    void setAsking(bool shown);
    bool showingTranslate() const { return m_showingTranslate; }
    void setShowingTranslate(bool shown);
    bool showingDocuments() const { return m_showingDocuments; }
    bool showingPhotos() const { return m_showingPhotos; }

    QString actionError() const { return m_actionError.value_or(QString()); }
    bool hasActionError() const { return m_actionError.has_value(); }
    /// Shows "Something went wrong" with `message` (an action with several failures joins their
    /// messages with a line feed).
    void reportActionError(const QString& message);
    const QString& remindersNotice() const { return m_remindersNotice; }
    /// Shows "Added as a to-do" with `notice`.
    void setRemindersNotice(const QString& notice);
    const QString& deniedAccess() const { return m_deniedAccess; }
    MeetingScreenActions* actions() const { return m_actions; }
    /// Shows that access to "calendar" or "reminders" is off.
    void setDeniedAccess(const QString& target);

    // Lifecycle.
    /// The screen is shown: the initial seek (once per screen) and a pending request to ask.
    Q_INVOKABLE void appear();
    /// The screen went away: playback stops.
    Q_INVOKABLE void disappear();
    /// Opens the questions when the application asks for those of this meeting, and clears the request.
    Q_INVOKABLE void openAskIfRequested();

    // Header and sections.
    /// The user typed in the title field: the title becomes theirs.
    Q_INVOKABLE void editTitle(const QString& title);
    /// The title field was submitted or left: the edit is stamped and saved.
    Q_INVOKABLE void commitTitle();
    /// Chooses a tab by its raw value; unknown values are ignored.
    Q_INVOKABLE void selectTab(const QString& tab);
    void selectTab(MeetingDetailTab tab);

    // Commands.
    /// "Delete meeting" asks first.
    Q_INVOKABLE void requestDelete() { setConfirmDelete(true); }
    /// "Delete": stops the meeting's processing and deletes it with its files; the screen closes.
    Q_INVOKABLE void deleteMeeting();
    /// Generates the deliverables again, asking first when that would overwrite edits.
    Q_INVOKABLE void requestRegenerate();
    /// "Regenerate and overwrite edits".
    Q_INVOKABLE void regenerateOverwritingEdits();
    /// Opens the re-transcription sheet.
    Q_INVOKABLE void requestRetranscribe();
    /// The re-transcription sheet closed without a choice.
    Q_INVOKABLE void dismissRetranscribe();
    /// Transcribes the recording again, in `language` when given, else detecting it.
    void retranscribe(const std::optional<QString>& language);
    /// Retry of the banners, the failure card and the stalled state: processes the meeting again.
    Q_INVOKABLE void retryProcessing();
    /// Cancel of the progress view.
    Q_INVOKABLE void cancelProcessing();
    /// "View raw transcript".
    Q_INVOKABLE void viewRawTranscript() { selectTab(MeetingDetailTab::transcript); }
    /// Puts the meeting's error report on the clipboard.
    Q_INVOKABLE void copyErrorDetail();
    /// Opens the documents or photos sheet.
    Q_INVOKABLE void showDocuments();
    Q_INVOKABLE void showPhotos();
    /// The documents or photos sheet asks to regenerate once it is closed.
    Q_INVOKABLE void regenerateAfterDocuments() { m_regenerateAfterDocuments = true; }
    Q_INVOKABLE void regenerateAfterPhotos() { m_regenerateAfterPhotos = true; }
    /// The documents or photos sheet closed: runs the regeneration it asked for, if any.
    Q_INVOKABLE void documentsClosed();
    Q_INVOKABLE void photosClosed();

    // Alerts.
    Q_INVOKABLE void dismissActionError();
    Q_INVOKABLE void dismissRemindersNotice() { setRemindersNotice(QString()); }
    Q_INVOKABLE void dismissDeniedAccess() { setDeniedAccess(QString()); }
    /// "Open Settings" of the access-off alert for "calendar" or "reminders".
    Q_INVOKABLE void openAccessSettings(const QString& target) { Q_EMIT accessSettingsRequested(target); }

    /// Reads the meeting again and tells every observer; screen parts call it after they changed
    /// the meeting without saving.
    void refresh();

Q_SIGNALS:
    /// The meeting or its processing changed: everything read from it may have changed.
    void meetingUpdated();
    void selectedTabChanged();
    void displayedTabChanged();
    void focusedSegmentIDChanged();
    void copiedErrorDetailChanged();
    void presentationChanged();
    void actionErrorChanged();
    void remindersNoticeChanged();
    void deniedAccessChanged();
    /// The meeting's `updatedAt` changed (related meetings are looked up again).
    void updatedAtChanged();
    /// An announcement for screen readers ("Error detail copied").
    void announced(const QString& text);
    /// Play the recording from `seconds` (the initial seek); the screen's player acts on it.
    void playRequested(double seconds);
    /// Stop playback and let the player go (the screen went away, or the audio is transcribed again).
    void playbackStopRequested();
    /// Show the settings where access to "calendar" or "reminders" is allowed.
    void accessSettingsRequested(const QString& target);
    /// The view model is going away, its parts first: views let go of them now.
    void closing();
    /// The screen should close: the meeting was deleted. `notice` says what did not go as it
    /// should (a folder that stayed), empty when all went well.
    void closeRequested(const QString& notice);

private:
    void applyInitialSeekIfNeeded();
    void setFocusedSegment(std::optional<QUuid> segment);
    void setFlag(bool& flag, bool value);
    void regenerate(bool overwriteEdits);

    const MeetingScreenServices m_services;
    const std::shared_ptr<Meeting> m_meeting;
    const std::optional<double> m_initialSeek;
    bool m_appliedInitialSeek = false;
    MeetingDetailTab m_selectedTab = MeetingDetailTab::summary;
    MeetingDetailTab m_shownTab = MeetingDetailTab::summary;
    std::optional<QUuid> m_focusedSegment;
    MeetingHeaderTexts m_header;
    std::optional<MeetingStatusTag> m_statusTag;
    MeetingFaces m_faces;
    PendingSpeakerSuggestionsModel m_speakerSuggestions;
    std::unique_ptr<MeetingDetailTabs> m_tabs;
    std::unique_ptr<InterviewPaneModel> m_interview;
    std::unique_ptr<MeetingDeliverableTabs> m_deliverables;
    std::unique_ptr<MeetingProcessingStages> m_stages;
    std::unique_ptr<MeetingPlayback> m_playback;
    std::unique_ptr<TimelineTabModel> m_timeline;
    std::unique_ptr<MeetingCountsRow> m_counts;
    std::unique_ptr<ProcessingCompletionAnnouncer> m_completion;
    std::optional<QString> m_errorDetailSeen;
    QDateTime m_updatedAtSeen;
    bool m_copiedErrorDetail = false;

    bool m_confirmDelete = false;
    bool m_confirmRegenerate = false;
    std::unique_ptr<RetranscribeSheetModel> m_retranscribeSheet;
    bool m_asking = false;
    bool m_showingTranslate = false;
    bool m_showingDocuments = false;
    bool m_regenerateAfterDocuments = false;
    bool m_showingPhotos = false;
    bool m_regenerateAfterPhotos = false;

    std::optional<QString> m_actionError;
    QString m_remindersNotice;
    QString m_deniedAccess;
    MeetingScreenActions* m_actions = nullptr;
};

} // namespace tessaro
