#pragma once

#include "meetings/view/KeyedRowsModel.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

class MeetingDeliverableTabs;

/// The follow-ups of the insights section, by `order`.
class FollowUpRowsModel final : public KeyedRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the insights section")

public:
    /// followUpID, text (translated when shown), kindName, kindSymbol, dateText ("" without a
    /// date), owner ("" without one), hasOwner, addedToCalendar.
    explicit FollowUpRowsModel(QObject* parent);
    using KeyedRowsModel::setRows;
};

/// The key quotes of the insights section, by `order`.
class KeyQuoteRowsModel final : public KeyedRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the insights section")

public:
    /// quoteID, text (between typographic quotes), speakerLabel, timeText ("" without a time),
    /// offsetSeconds, isPlayable (a time and the audio here).
    explicit KeyQuoteRowsModel(QObject* parent);
    using KeyedRowsModel::setRows;
};

/// The insights section: open questions, risks, follow-ups, people mentioned and key quotes.
/// Questions and risks come whole from a shown translation, even when it has fewer or none.
class InsightsTabModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting detail screen")

    Q_PROPERTY(QStringList questions READ questions NOTIFY changed)
    Q_PROPERTY(QStringList risks READ risks NOTIFY changed)
    /// The people mentioned joined with " · "; "" for none. Never translated.
    Q_PROPERTY(QString peopleMentioned READ peopleMentioned NOTIFY changed)
    Q_PROPERTY(tessaro::FollowUpRowsModel* followUps READ followUps CONSTANT)
    Q_PROPERTY(tessaro::KeyQuoteRowsModel* keyQuotes READ keyQuotes CONSTANT)

public:
    explicit InsightsTabModel(MeetingDeliverableTabs& tabs);

    QStringList questions() const { return m_questions; }
    QStringList risks() const { return m_risks; }
    QString peopleMentioned() const { return m_peopleMentioned; }
    FollowUpRowsModel* followUps() const { return m_followUps; }
    KeyQuoteRowsModel* keyQuotes() const { return m_keyQuotes; }

    /// Asks to add the follow-up to the calendar: only a dated follow-up not yet added, and only
    /// while calendar writes can start.
    Q_INVOKABLE void addFollowUpToCalendar(const QString& followUpID);

    void refresh();

Q_SIGNALS:
    void changed();

private:
    MeetingDeliverableTabs& m_tabs;
    QStringList m_questions;
    QStringList m_risks;
    QString m_peopleMentioned;
    FollowUpRowsModel* const m_followUps;
    KeyQuoteRowsModel* const m_keyQuotes;
};

} // namespace tessaro
