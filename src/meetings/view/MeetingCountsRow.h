#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaro {

class Meeting;
class ModelContext;

/// The three counts at the top of the summary section, each opening its own section: decisions,
/// tasks and open questions. A count of zero still shows.
class MeetingCountsRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting detail screen")

    /// "3 decisions", "1 task", "0 questions"; follow the meeting.
    Q_PROPERTY(QString decisionsText READ decisionsText NOTIFY countsChanged)
    Q_PROPERTY(QString tasksText READ tasksText NOTIFY countsChanged)
    Q_PROPERTY(QString questionsText READ questionsText NOTIFY countsChanged)

public:
    MeetingCountsRow(std::shared_ptr<Meeting> meeting, ModelContext& context, QObject* parent = nullptr);

    QString decisionsText() const;
    QString tasksText() const;
    QString questionsText() const;

Q_SIGNALS:
    void countsChanged();

private:
    std::shared_ptr<Meeting> m_meeting;
};

} // namespace tessaro
