#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

class AppState;

/// The red card of a calendar meeting about to start, shown while the application's imminent
/// event is set.
class ImminentMeetingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeViewModel")

    /// True while there is an imminent meeting.
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    /// The meeting's title as the calendar has it; empty without a meeting.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    /// The start as a local short time ("10:05"); empty without a meeting.
    Q_PROPERTY(QString startText READ startText NOTIFY startTextChanged)
    /// False while a recording is in progress: the record button is disabled.
    Q_PROPERTY(bool canRecord READ canRecord NOTIFY canRecordChanged)

public:
    explicit ImminentMeetingViewModel(AppState& appState, QObject* parent = nullptr);

    bool visible() const { return m_visible; }
    const QString& title() const { return m_title; }
    const QString& startText() const { return m_startText; }
    bool canRecord() const { return m_canRecord; }

    /// Asks for a video-call recording of the imminent meeting ("Record this meeting").
    Q_INVOKABLE void record();

Q_SIGNALS:
    void visibleChanged();
    void titleChanged();
    void startTextChanged();
    void canRecordChanged();

private:
    void update();

    AppState& m_appState;
    bool m_visible = false;
    QString m_title;
    QString m_startText;
    bool m_canRecord = true;
};

} // namespace tessaro
