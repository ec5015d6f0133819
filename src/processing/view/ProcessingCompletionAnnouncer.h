#pragma once

#include "processing/ProcessingSnapshot.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// Speaks "Minutes ready" when the meeting a screen shows finishes processing: on a change of the
/// watched meeting and status from processing to `ready` of the same meeting, never on the first
/// value nor when the screen switches to another meeting.
class ProcessingCompletionAnnouncer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ProcessingCompletionAnnouncer is built by the screen that shows the meeting")

    /// The last spoken announcement; `announced` comes with each.
    Q_PROPERTY(QString announcement READ announcement NOTIFY announced)

public:
    explicit ProcessingCompletionAnnouncer(QObject* parent = nullptr);

    /// The screen now shows this meeting in this status.
    void observe(const ObservedProcessing& observed);

    const QString& announcement() const { return m_announcement; }

Q_SIGNALS:
    void announced();

private:
    std::optional<ObservedProcessing> m_observed;
    QString m_announcement;
};

} // namespace tessaro
