#pragma once

#include "speakers/SpeakerRecognitionService.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <expected>
#include <functional>
#include <memory>

namespace tessaro {

class Meeting;
class PersistenceStore;

/// What the detail screen does to a meeting's speakers: the rename alert ("Rename speaker"), "This
/// is me", and the answers to voice suggestions. Names are stored on the meeting and saved at
/// once; the voice behind each answer is then taught to the voice profiles.
class MeetingSpeakerActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the detail screen")

    /// The speaker whose name is being edited; 0 while no rename is under way.
    Q_PROPERTY(int speakerBeingRenamed READ speakerBeingRenamed NOTIFY speakerBeingRenamedChanged)
    /// The text of the name field; keeps its last text until the next rename.
    Q_PROPERTY(QString speakerNameDraft READ speakerNameDraft NOTIFY speakerNameDraftChanged)
    /// The label of the name field: "Speaker <n>" of the speaker being renamed, else empty.
    Q_PROPERTY(QString nameFieldLabel READ nameFieldLabel NOTIFY speakerBeingRenamedChanged)

public:
    /// `recognition` may be null (no voice profiles): names and marks still reach the meeting.
    MeetingSpeakerActions(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                          SpeakerRecognitionService* recognition, QObject* parent = nullptr);

    int speakerBeingRenamed() const { return int(m_speakerBeingRenamed); }
    QString speakerNameDraft() const { return m_speakerNameDraft; }
    QString nameFieldLabel() const;

    /// Opens the rename alert for a speaker (1 or more) with its saved name as the draft.
    Q_INVOKABLE void beginRenaming(int speaker);
    Q_INVOKABLE void setSpeakerNameDraft(const QString& draft);
    /// Stores the draft as the speaker's name (blank removes it), saves and remembers the voice.
    Q_INVOKABLE void saveSpeakerName();
    /// Closes the rename alert without changing anything.
    Q_INVOKABLE void cancelRenaming();

    /// "This is me": the speaker becomes the user, and the voice the user's own.
    Q_INVOKABLE void markAsMe(int speaker);
    /// "Yes" to a voice suggestion: the speaker takes the suggested name and teaches that voice.
    Q_INVOKABLE void confirmSuggestion(int speaker);
    /// "No" to a voice suggestion: only the suggestion goes.
    Q_INVOKABLE void rejectSuggestion(int speaker);

    using Operation = std::function<std::expected<void, SpeakerRecognitionError>(SpeakerRecognitionService&)>;
    /// Runs one operation of the speaker recognition and saves whatever it changed on the meeting.
    /// A voice that is not stored is no failure worth a message; any other failure is reported.
    void runSpeakerRecognition(const Operation& operation);

Q_SIGNALS:
    void speakerBeingRenamedChanged();
    void speakerNameDraftChanged();
    /// An action failed; `message` is for the "Something went wrong" alert.
    void actionFailed(const QString& message);

private:
    void setSpeakerBeingRenamed(qint64 speaker);
    void saveIgnoringFailure();

    std::shared_ptr<Meeting> m_meeting;
    PersistenceStore& m_store;
    SpeakerRecognitionService* const m_recognition;
    qint64 m_speakerBeingRenamed = 0;
    QString m_speakerNameDraft;
};

} // namespace tessaro
