#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tessaro {

class AppState;
struct MeetingListItem;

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
        TitleRole,
        /// The start as local medium date and short time.
        StartTextRole,
        /// "42 min", "1 h 5 min"; empty while the meeting has no end.
        DurationTextRole,
        /// "Video call" or "In person".
        ModeTextRole,
        /// The symbol of the mode: "bubble.left" or "person.2".
        ModeSymbolRole,
        /// Where the meeting stands, for people ("Ready", "Transcribing…").
        StatusTextRole,
        /// The status's tone for its colour: "ready", "working", "recording" or "failed".
        StatusToneRole,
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
        QString title;
        QString startText;
        QString durationText;
        QString modeText;
        QString modeSymbol;
        QString statusText;
        QString statusTone;
        bool operator==(const Row&) const = default;
    };
    static Row rowFor(const MeetingListItem& meeting);
    void reload();
    void setErrorMessage(const QString& message);

    AppState& m_appState;
    std::vector<Row> m_rows;
    QString m_errorMessage;
};

} // namespace tessaro
