#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace tessaro {

/// The who-is-speaking question of live speaker tracking: asked when a voice is heard that the
/// tracking cannot name.
struct SpeakerPrompt {
    int speakerID = 0;
    QString speakerLabel; ///< "Speaker 2"

    friend bool operator==(const SpeakerPrompt&, const SpeakerPrompt&) = default;
};

/// Where a recording session's pending who-is-speaking question comes from, and where its answer
/// goes. Implemented by live speaker tracking; GUI thread only.
class SpeakerPromptSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The pending question; none when nothing is asked.
    virtual std::optional<SpeakerPrompt> prompt() const = 0;
    /// Names the asked speaker; the question goes away.
    virtual void answer(const QString& name) = 0;
    /// Leaves the asked speaker unnamed for now; the question goes away.
    virtual void dismiss() = 0;

Q_SIGNALS:
    /// The pending question appeared, changed or went away.
    void promptChanged();
};

/// Carries the who-is-speaking question outside the window (a desktop notification) while the
/// application is not in front.
class SpeakerPromptRelay {
public:
    virtual ~SpeakerPromptRelay() = default;

    /// Whether the application is the active one.
    virtual bool isAppActive() const = 0;
    /// Forgets the last notified speaker, marks the next question as due, and removes the
    /// notification of the last one when it was posted.
    virtual void withdrawNotification() = 0;
    /// Posts the pending question as a notification when the application is not active and the
    /// question is new or due.
    virtual void notifyIfInactive() = 0;
};

} // namespace tessaro
