#pragma once

#include "meetings/view/KeyedRowsModel.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

class MeetingDeliverableTabs;

/// The topics of the minutes, by `order` (equal orders keep their stored order).
class TopicRowsModel final : public KeyedRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the minutes section")

public:
    /// Roles: topicID, title, points (list of text); translated where the shown translation's
    /// minutes hold the topic. pointsMarkdown: the points as one Markdown bullet a line, so that
    /// a moment a point starts with ("[12:34] …") shows as a chip. linkMeetingID and linkText: the other stored meeting where the
    /// topic was also discussed and "Also discussed on <date> (<title>)"; both "" without one.
    explicit TopicRowsModel(QObject* parent);
    using KeyedRowsModel::setRows;

    /// The points as Markdown bullets, one a line; a line break inside a point becomes a space.
    static QString pointsMarkdown(const QStringList& points);
};

/// The minutes section: who took part, one card per topic and the notes.
class MinutesTabModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting detail screen")

    /// The participants joined with " · "; "" for none. Never translated.
    Q_PROPERTY(QString participants READ participants NOTIFY changed)
    Q_PROPERTY(tessaro::TopicRowsModel* topics READ topics CONSTANT)
    /// The notes (translated when the shown translation has them); "" hides the notes card.
    Q_PROPERTY(QString notes READ notes NOTIFY changed)

public:
    explicit MinutesTabModel(MeetingDeliverableTabs& tabs);

    QString participants() const { return m_participants; }
    TopicRowsModel* topics() const { return m_topics; }
    QString notes() const { return m_notes; }

    void refresh();

    /// Opens the meeting of a topic's link (its `linkMeetingID`).
    Q_INVOKABLE void openTopicLink(const QString& meetingID);

Q_SIGNALS:
    void changed();

private:
    MeetingDeliverableTabs& m_tabs;
    QString m_participants;
    TopicRowsModel* const m_topics;
    QString m_notes;
};

} // namespace tessaro
