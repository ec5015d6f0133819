#pragma once

#include "meetings/MeetingScreenServices.h"
#include "meetings/list/MeetingListModel.h"
#include "meetings/list/MeetingListValues.h"
#include "store/StoreError.h"

#include <qcoro/qcorotask.h>

#include <QColor>
#include <QHash>
#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

namespace tessaro {

class MeetingDetailViewModel;
Q_MOC_INCLUDE("meetings/view/MeetingDetailViewModel.h")

/// The meetings list: every stored meeting newest first, narrowed and ranked by the search text
/// through the memory across meetings, deletion after confirmation, and the way into a meeting's
/// detail screen (from a row, a cited moment or another screen's request) and into the questions
/// about all meetings. Main thread only.
class MeetingsListViewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")
    /// The rows shown, in order.
    Q_PROPERTY(tessaro::MeetingListModel* rows READ rows CONSTANT)
    /// What the list area shows: "empty" (no meeting stored, also while searching), "searching"
    /// (no row yet for a search still running), "noResults" or "list".
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)
    /// The search text without white space at either end.
    Q_PROPERTY(QString trimmedQuery READ trimmedQuery NOTIFY contentChanged)
    /// Whether the "Ask all meetings" button shows: at least one meeting is ready.
    Q_PROPERTY(bool showsAskAll READ showsAskAll NOTIFY showsAskAllChanged)
    /// Until when newly shown cards animate in; invalid when they show at once.
    Q_PROPERTY(QDateTime cardAppearDeadline READ cardAppearDeadline NOTIFY cardAppearDeadlineChanged)
    /// The title of the meeting waiting for the delete confirmation; "" when none waits.
    Q_PROPERTY(QString pendingDeletionTitle READ pendingDeletionTitle NOTIFY pendingDeletionChanged)
    Q_PROPERTY(bool confirmingDeletion READ confirmingDeletion NOTIFY pendingDeletionChanged)
    /// The message of the last failed deletion; "" for none.
    Q_PROPERTY(QString deletionError READ deletionError NOTIFY deletionErrorChanged)
    /// Whether the sheet of questions about all meetings is open.
    Q_PROPERTY(bool askingAll READ askingAll NOTIFY askingAllChanged)
    /// The detail screen of the opened meeting; null while the list shows.
    Q_PROPERTY(tessaro::MeetingDetailViewModel* openedDetail READ openedDetail NOTIFY openedDetailChanged)
    /// The colour of the search words highlighted in snippets (the theme's ultramarine).
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    /// Whether the window shows the dark appearance (the speaker faces' colours follow it).
    Q_PROPERTY(bool darkAppearance READ darkAppearance WRITE setDarkAppearance NOTIFY darkAppearanceChanged)

public:
    /// Waits `delay`, then resumes; the list debounces typing with it.
    using Sleep = std::function<QCoro::Task<>(std::chrono::milliseconds delay)>;
    /// Deletes a meeting with its files and stops its processing.
    using Deleter = std::function<std::expected<void, StoreError>(const std::shared_ptr<Meeting>&)>;

    struct Actions {
        Deleter deleteMeeting;
        /// Shows the record screen (the empty state's button).
        std::function<void()> showRecordScreen;
        /// Adds the surface "meetings" to the card entrances played in this run; true when it was new.
        std::function<bool()> firstAppearance;
    };

    MeetingsListViewModel(MeetingScreenServices services, Actions actions, Sleep sleep, QObject* parent = nullptr);
    ~MeetingsListViewModel() override;

    /// How long typing pauses before the search runs.
    static constexpr std::chrono::milliseconds searchDelay{250};

    MeetingListModel* rows() const { return m_rows.get(); }
    QString content() const;
    QString trimmedQuery() const { return m_searchText.trimmed(); }
    bool showsAskAll() const;
    QDateTime cardAppearDeadline() const { return m_cardAppearDeadline; }
    QString pendingDeletionTitle() const;
    bool confirmingDeletion() const { return m_pendingDeletion != nullptr; }
    QString deletionError() const { return m_deletionError; }
    bool askingAll() const { return m_askingAll; }
    MeetingDetailViewModel* openedDetail() const { return m_openedDetail.get(); }
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor& color);
    bool darkAppearance() const { return m_dark; }
    void setDarkAppearance(bool dark);

    /// The meetings' search text changed (the window's search field).
    void setSearchText(const QString& text);
    const QString& searchText() const { return m_searchText; }
    /// The hits of the last finished search and the text they answer.
    const std::vector<MeetingSearchHit>& searchHits() const { return m_searchHits; }
    const QString& searchedQuery() const { return m_searchedQuery; }
    const std::optional<QUuid>& selectedMeeting() const { return m_selected; }

    /// The list came on screen as a new screen: selection, detail and hits start afresh, the
    /// memory is refreshed and the search text searched again.
    Q_INVOKABLE void start();
    /// A row was chosen: selects it.
    Q_INVOKABLE void select(int row);
    /// A row was activated: opens its meeting's detail screen.
    Q_INVOKABLE void open(int row);
    /// Back from the detail screen to the list.
    Q_INVOKABLE void closeDetail();
    /// The row's Delete: asks for confirmation.
    Q_INVOKABLE void requestDeletion(int row);
    Q_INVOKABLE void confirmDeletion();
    Q_INVOKABLE void cancelDeletion();
    Q_INVOKABLE void dismissDeletionError();
    /// The empty state's "Record your first meeting".
    Q_INVOKABLE void recordFirstMeeting();
    /// Opens the sheet of questions about all meetings.
    Q_INVOKABLE void openAskAll();
    Q_INVOKABLE void closeAskAll();
    /// A moment cited in an answer about all meetings: closes the sheet and opens that meeting there.
    Q_INVOKABLE void openMoment(const QString& meetingID, double seconds);

    /// Another screen asks to open a meeting: opened after the work already queued, when stored.
    void openRequestedMeeting(const QUuid& meetingID);
    /// Another screen asks about one meeting: true when it is stored and was opened (its screen
    /// then takes the request); false when the request names no stored meeting.
    bool openMeetingForQuestions(const QUuid& meetingID);

Q_SIGNALS:
    void contentChanged();
    void showsAskAllChanged();
    void cardAppearDeadlineChanged();
    void pendingDeletionChanged();
    void deletionErrorChanged();
    void askingAllChanged();
    void openedDetailChanged();
    void highlightColorChanged();
    void darkAppearanceChanged();
    /// A search run finished and its hits are shown.
    void searchFinished();

private:
    void reloadMeetings();
    void rebuildRows();
    MeetingListModel::Faces facesOf(const Meeting& meeting);
    SearchKey searchKey() const;
    void searchIfKeyChanged();
    QCoro::Task<> search(SearchKey key, quint64 run);
    std::shared_ptr<Meeting> storedMeeting(const QUuid& id) const;
    void openDetail(std::shared_ptr<Meeting> meeting, std::optional<double> seconds);
    void setPendingDeletion(std::shared_ptr<Meeting> meeting);
    void setDeletionError(const QString& message);

    MeetingScreenServices m_services;
    Actions m_actions;
    Sleep m_sleep;
    std::unique_ptr<MeetingListModel> m_rows;

    std::vector<std::shared_ptr<Meeting>> m_meetings; // newest first
    QString m_searchText;
    std::vector<MeetingSearchHit> m_searchHits;
    QString m_searchedQuery;
    std::optional<SearchKey> m_searchKey;
    quint64 m_searchRun = 0;
    QString m_content;
    bool m_showsAskAll = false;

    std::optional<QUuid> m_selected;
    QDateTime m_cardAppearDeadline;
    std::shared_ptr<Meeting> m_pendingDeletion;
    QString m_deletionError;
    bool m_askingAll = false;
    std::unique_ptr<MeetingDetailViewModel> m_openedDetail;
    QColor m_highlightColor{0x26, 0x18, 0xdc};
    bool m_dark = false;
    // The faces of each meeting as of its `updatedAt`: the list is rebuilt at every keystroke.
    QHash<QUuid, std::pair<QDateTime, MeetingListModel::Faces>> m_faces;
};

} // namespace tessaro
