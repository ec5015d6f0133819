#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

class RecordingViewModel;

/// The who-is-speaking card floated over the window while a recording asks who is speaking, and
/// the hand-off of that question to a notification when the application leaves the front.
/// Follows the session's live speaker tracking; GUI thread only.
class RecordingPromptOverlayModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RecordingPromptOverlayModel is built by C++ over a recording session")

    /// A question is pending: the card is shown.
    Q_PROPERTY(bool shown READ shown NOTIFY promptChanged)
    /// The asked speaker's label ("Speaker 2"); "" without a question.
    Q_PROPERTY(QString speakerLabel READ speakerLabel NOTIFY promptChanged)
    /// Identity of the pending question, for animating a change of question; -1 without one.
    Q_PROPERTY(int speakerID READ speakerID NOTIFY promptChanged)

public:
    /// Follows `session`, which must outlive the model.
    explicit RecordingPromptOverlayModel(RecordingViewModel& session, QObject* parent = nullptr);

    bool shown() const;
    QString speakerLabel() const;
    int speakerID() const;

    /// Names the asked speaker; blank names are not taken.
    Q_INVOKABLE void answer(const QString& name);
    /// Leaves the asked speaker unnamed.
    Q_INVOKABLE void dismiss();
    /// The application came to the front or left it: the notification of the question is
    /// withdrawn when it is active, posted otherwise.
    Q_INVOKABLE void applicationActivityChanged();

Q_SIGNALS:
    void promptChanged();

private:
    void follow();

    RecordingViewModel& m_session;
    QMetaObject::Connection m_sourceConnection;
};

} // namespace tessaro
