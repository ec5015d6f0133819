#pragma once

#include "memory/RelatedMeetings.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaro {

class Meeting;
class MeetingMemoryService;
class PersistenceStore;

/// A minutes topic's link to the other meeting where it was also discussed.
struct TopicLink {
    QUuid meetingID;
    QString text; ///< "Also discussed on <date> (<title>)"
};

/// "Related meetings" at the end of the summary tab: the memory's related meetings that are still
/// stored, in the memory's order, and the topic links of the minutes tab. Asked again after each
/// change of a ready meeting; empty for a meeting that is not ready.
class RelatedMeetingsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the detail screen")

    /// At least one related meeting is still stored: the section shows.
    Q_PROPERTY(bool hasRelated READ hasRelated NOTIFY relatedChanged)

public:
    enum Roles { MeetingIdRole = Qt::UserRole + 1, TitleRole, DateTextRole, SharedTopicsTextRole };

    /// `memory` may be null (no memory: nothing is related).
    RelatedMeetingsModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store, MeetingMemoryService* memory,
                         QObject* parent = nullptr);

    bool hasRelated() const { return !m_rows.empty(); }
    const MeetingMemoryResult& memory() const { return m_memory; }

    /// Asks the memory again: saves first, so that the memory sees the meeting as it is now.
    void refresh();
    /// Shows a result of the memory, keeping the meetings still stored.
    void show(MeetingMemoryResult result);
    /// The link under a minutes topic, when another stored meeting discussed it.
    std::optional<TopicLink> topicLink(const QUuid& topicID) const;

    /// Opens the related meeting of the row.
    Q_INVOKABLE void open(const QString& meetingID);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// A date as the list writes it: day, month name and year in the user's locale.
    static QString dateText(const QDateTime& date);
    /// "In common: " and the first three shared topics joined by " · "; empty without topics.
    static QString sharedTopicsText(const QStringList& topics);

Q_SIGNALS:
    void relatedChanged();
    /// A new answer of the memory is shown: the topic links may have changed.
    void memoryChanged();
    /// The screen opens this meeting's detail screen.
    void openMeetingRequested(const QUuid& meetingID);

private:
    bool isStored(const QUuid& meetingID) const;

    std::shared_ptr<Meeting> m_meeting;
    PersistenceStore& m_store;
    MeetingMemoryService* const m_memoryService;
    MeetingMemoryResult m_memory;
    std::vector<RelatedMeeting> m_rows;
    QDateTime m_lastUpdate;
    quint64 m_generation = 0;
};

} // namespace tessaro
