#pragma once

#include "meetingviews/view/MeetingCardData.h"

#include <QAbstractListModel>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tessaro {

class AppState;
class Meeting;

/// The five meetings with the latest start, newest first, as cards of the home screen. Follows
/// the store: a saved change, a new meeting or a deletion updates the rows.
class RecentMeetingsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by HomeViewModel")

    /// True when there is no meeting: the invitation to record the first one is shown.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    /// Why the meetings could not be read, in one sentence; empty after a successful read.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)

public:
    /// How many meetings the home screen shows.
    static constexpr int limit = 5;

    enum Roles {
        /// The meeting's identifier in uppercase hyphenated form.
        MeetingIdRole = Qt::UserRole + 1,
        /// The title shown, "Untitled meeting" for a meeting without one.
        TitleRole,
        /// What the meeting card shows (a meetingCardData).
        CardRole,
    };
    Q_ENUM(Roles)

    /// Reads the store of `appState` at once and after every saved change.
    explicit RecentMeetingsModel(AppState& appState, QObject* parent = nullptr);

    bool isEmpty() const { return m_rows.empty(); }
    const QString& errorMessage() const { return m_errorMessage; }

    /// Opens the row's meeting in the Meetings section, from that section's root.
    Q_INVOKABLE void open(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void isEmptyChanged();
    void errorMessageChanged();

private:
    struct Row {
        QUuid id;
        MeetingCardData card;
        bool operator==(const Row&) const = default;
    };
    Row rowFor(const Meeting& meeting) const;
    void reload();
    void setErrorMessage(const QString& message);

    AppState& m_appState;
    std::vector<Row> m_rows;
    QString m_errorMessage;
};

} // namespace tessaro
