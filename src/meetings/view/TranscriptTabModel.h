#pragma once

#include "meetings/view/MeetingSpeakerActions.h"
#include "meetings/view/SegmentEditorModel.h"
#include "meetings/view/TranscriptLinesModel.h"
#include "meetings/view/TranscriptSpeakersModel.h"
#include "store/MeetingTranslation.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tessaro {

class Meeting;
class PersistenceStore;
class ProcessingCoordinator;

/// The transcript tab of a meeting: its lines and marked moments in time order, the speakers
/// row, the line being edited and the focused line. Rebuilt from the meeting after each save.
class TranscriptTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the detail screen")

    /// The entries of the list (marked moments and lines).
    Q_PROPERTY(tessaro::TranscriptLinesModel* lines READ lines CONSTANT)
    /// One pill per diarized speaker.
    Q_PROPERTY(tessaro::TranscriptSpeakersModel* speakers READ speakers CONSTANT)
    /// Renaming, "This is me" and the answers to voice suggestions.
    Q_PROPERTY(tessaro::MeetingSpeakerActions* speakerActions READ speakerActions CONSTANT)
    /// The meeting has at least one transcript segment.
    Q_PROPERTY(bool hasTranscript READ hasTranscript NOTIFY contentChanged)
    /// Speaker identification runs for this meeting: the speakers row gives way to its progress.
    Q_PROPERTY(bool identifyingSpeakers READ identifyingSpeakers NOTIFY identifyingSpeakersChanged)
    /// The recording can be played here: lines can be clicked to play from them.
    Q_PROPERTY(bool canPlay READ canPlay NOTIFY canPlayChanged)
    /// The meeting is an interview: lines offer interview roles.
    Q_PROPERTY(bool isInterview READ isInterview NOTIFY contentChanged)
    /// The entry of the focused line; -1 for none.
    Q_PROPERTY(int focusedRow READ focusedRow NOTIFY focusedRowChanged)
    /// The lines' own stored translations can be shown under them: the meeting has a transcript
    /// translation and no translation of the whole meeting is shown in place of the texts.
    Q_PROPERTY(bool offersLineTranslations READ offersLineTranslations NOTIFY contentChanged)
    /// The user's choice to show the lines' stored translations (the preference
    /// "transcript.showsTranslation", on unless turned off); shared by every meeting.
    Q_PROPERTY(bool showsLineTranslations READ showsLineTranslations WRITE setShowsLineTranslations
                   NOTIFY contentChanged)
    /// The segment editor while a line is edited; null otherwise.
    Q_PROPERTY(tessaro::SegmentEditorModel* segmentBeingEdited READ segmentBeingEdited NOTIFY segmentBeingEditedChanged)

public:
    /// `processing` may be null (no pipeline: nothing identifies speakers, nothing plays); `now`
    /// stamps the edits.
    TranscriptTabModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store, MeetingSpeakerActions& speakerActions,
                       ProcessingCoordinator* processing, std::function<QDateTime()> now, QObject* parent = nullptr);

    TranscriptLinesModel* lines() { return &m_lines; }
    TranscriptSpeakersModel* speakers() { return &m_speakers; }
    MeetingSpeakerActions* speakerActions() { return &m_speakerActions; }
    bool hasTranscript() const { return m_hasTranscript; }
    bool identifyingSpeakers() const { return m_identifyingSpeakers; }
    bool canPlay() const { return m_canPlay; }
    bool isInterview() const { return m_isInterview; }
    int focusedRow() const { return m_focusedRow; }
    SegmentEditorModel* segmentBeingEdited() const { return m_segmentBeingEdited; }
    bool offersLineTranslations() const;
    bool showsLineTranslations() const;
    void setShowsLineTranslations(bool shows);

    /// The translation of the whole meeting the screen shows in place of the stored texts; none
    /// for the stored texts. While one shows, the lines show its texts and no inline translation.
    void setDisplayedTranslation(std::optional<MeetingTranslation> translation);

    /// Whether the recording's audio is on this computer (decided by the screen's player).
    void setCanPlay(bool canPlay);
    /// Reads the meeting again (the screen calls it when the meeting changes without a save).
    void reload();

    /// Brings the segment's line into focus (an empty or unknown id clears the focus).
    Q_INVOKABLE void focusSegment(const QString& segmentID);
    /// Plays the recording from the entry's moment, when it can be played here.
    Q_INVOKABLE void play(int row);
    /// Opens the segment editor for the entry's line.
    Q_INVOKABLE void editSegment(int row);
    /// Sets the line's interview role: "interviewer", "interviewee" or "" (automatic).
    Q_INVOKABLE void setInterviewRole(int row, const QString& role);
    /// Stops the running speaker identification.
    Q_INVOKABLE void cancelSpeakerIdentification();

Q_SIGNALS:
    void contentChanged();
    void identifyingSpeakersChanged();
    void canPlayChanged();
    void focusedRowChanged();
    void segmentBeingEditedChanged();
    /// The screen plays the recording from `seconds`.
    void playRequested(double seconds);
    /// A segment's text changed by hand: a displayed translation of the meeting is out of date.
    void transcriptEdited();

private:
    std::shared_ptr<TranscriptSegment> segmentAt(int row) const;
    void saveSegmentEdit(const std::shared_ptr<TranscriptSegment>& segment);
    void updateIdentifyingSpeakers();
    void saveIgnoringFailure();

    std::shared_ptr<Meeting> m_meeting;
    PersistenceStore& m_store;
    const std::function<QDateTime()> m_now;
    MeetingSpeakerActions& m_speakerActions;
    QPointer<ProcessingCoordinator> m_processing;
    TranscriptLinesModel m_lines;
    TranscriptSpeakersModel m_speakers;
    bool m_hasTranscript = false;
    bool m_identifyingSpeakers = false;
    bool m_canPlay = false;
    bool m_isInterview = false;
    QUuid m_focusedSegment;
    int m_focusedRow = -1;
    QPointer<SegmentEditorModel> m_segmentBeingEdited;
    std::optional<MeetingTranslation> m_translation;
};

} // namespace tessaro
