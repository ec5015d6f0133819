#pragma once

#include "meetings/view/MeetingFaces.h"
#include "memory/MeetingSearch.h"
#include "meetingviews/view/MeetingCardData.h"
#include "store/Meeting.h"

#include <QAbstractListModel>
#include <QColor>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace tessaro {

/// The rows of the meetings list: one per shown meeting, in the order shown, with the card, the
/// search snippet when the meeting has a hit, and the selection. Rebuilt whole when the shown
/// meetings change; a row of a meeting deleted meanwhile reads as empty.
class MeetingListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meetings list")

public:
    enum Roles {
        MeetingIdRole = Qt::UserRole + 1, ///< the meeting's identifier, as text
        IsLiveRole,          ///< false once the meeting was deleted: the row draws nothing
        CardRole,            ///< `MeetingCardData` of the meeting
        SpeakerInitialsRole, ///< initials of the four people who spoke most, most first
        SpeakerColorsRole,   ///< their colours in the current appearance
        HasSnippetRole,      ///< the meeting has a hit outside its title
        SnippetTitleRole,    ///< the hit's field ("Transcript")
        SnippetSymbolRole,   ///< the field's symbol
        SnippetTimeRole,     ///< the hit's time as a clock, "" without one
        SnippetTextRole,     ///< the passage as rich text with the query's words highlighted
        IsSelectedRole,
    };
    Q_ENUM(Roles)

    /// The faces of a meeting's speakers, in both appearances.
    using Faces = MeetingFaces;

    /// One shown meeting and its card, snapshotted when the rows are built.
    struct Row {
        std::shared_ptr<Meeting> meeting;
        MeetingCardData card;
        Faces faces;
        std::optional<MeetingSearchHit> hit;
    };

    explicit MeetingListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Replaces the rows; `query` is the text highlighted in their snippets.
    void reset(std::vector<Row> rows, const QString& query);
    /// Highlights another text in the snippets (the rows stay).
    void setQuery(const QString& query);
    /// The colour of highlighted words.
    void setHighlightColor(const QColor& color);
    /// Whether the faces take their dark-appearance colours.
    void setDarkAppearance(bool dark);
    /// Marks the row of `meetingID` as selected (none: no row).
    void setSelectedMeeting(const std::optional<QUuid>& meetingID);

    const std::vector<Row>& rows() const { return m_rows; }
    /// The meeting at `row`, if the row exists and its meeting is still stored.
    std::shared_ptr<Meeting> liveMeeting(int row) const;

private:
    void rolesChanged(const QList<int>& roles);

    std::vector<Row> m_rows;
    QString m_query;
    QColor m_highlightColor{0x26, 0x18, 0xdc};
    bool m_dark = false;
    std::optional<QUuid> m_selected;
};

/// True while the meeting still belongs to its store and was not deleted.
bool isLive(const Meeting& meeting);

} // namespace tessaro
