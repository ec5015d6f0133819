#pragma once

#include "processing/view/ProcessingPanelEntryModel.h"
#include "processing/view/ProcessingPanelSession.h"
#include "processing/view/ProcessingPanelWindow.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

class QSettings;

namespace tessaro {

class PersistenceStore;

/// The meetings being processed, as the floating processing panel and the tray icon show them. Fed
/// with every progress report of the processing coordinator; shows the panel when a run starts
/// (unless "showProcessingPanel" is off) and empties it five seconds after the last tracked meeting
/// has finished. Main thread only.
class ProcessingPanelController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")
    /// The cards of the tracked meetings, in the order their runs started.
    Q_PROPERTY(tessaro::ProcessingPanelEntryModel* entries READ entryModel CONSTANT)
    /// The average overall progress of the tracked meetings, 0 to 1; 0 with none.
    Q_PROPERTY(double overallFraction READ overallFraction NOTIFY sessionChanged)
    /// True while at least one meeting is tracked: the tray icon shows then.
    Q_PROPERTY(bool hasMeetings READ hasMeetings NOTIFY sessionChanged)
    /// True while meetings are tracked and no tray icon shows them: the main window offers the
    /// panel instead.
    Q_PROPERTY(bool showsInMainWindow READ showsInMainWindow NOTIFY sessionChanged)
    /// The average progress as a whole percentage ("63%").
    Q_PROPERTY(QString overallPercentText READ overallPercentText NOTIFY sessionChanged)

public:
    /// Makes the panel's window, once, for this controller.
    using WindowFactory = std::function<std::unique_ptr<ProcessingPanelWindow>(ProcessingPanelController&)>;
    /// Waits the given time; the delayed hide of the panel sleeps with it.
    using Sleep = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    /// Shows a meeting in the main window, brought to the front.
    using MeetingOpener = std::function<void(const QUuid& meetingID)>;

    /// How long the panel stays after the last tracked meeting has finished.
    static constexpr std::chrono::milliseconds hideDelay{5000};
    /// The setting that lets runs bring the panel up by themselves.
    static const QString showPanelKey;

    /// Titles come from `store`; the setting from `defaults`.
    ProcessingPanelController(PersistenceStore& store, QSettings& defaults, WindowFactory makeWindow, Sleep sleep,
                              MeetingOpener openMeeting, QObject* parent = nullptr);
    ~ProcessingPanelController() override;

    /// Records a coordinator report (none when the meeting has no progress any more), shows the
    /// panel for a new run and hides it when nothing is left to show.
    void update(const QUuid& meetingID, const std::optional<ProcessingSnapshot>& snapshot);

    const ProcessingPanelSession& session() const { return m_session; }
    /// The cards of the tracked meetings with a snapshot, in `meetingIDs` order.
    QList<ProcessingPanelEntry> entries() const;
    /// The card of one meeting; none when it has no stored snapshot.
    std::optional<ProcessingPanelEntry> entry(const QUuid& meetingID) const;
    double overallFraction() const;
    bool hasMeetings() const { return !m_session.meetingIDs.isEmpty(); }
    bool showsInMainWindow() const { return hasMeetings() && !m_trayIconShowsMeetings; }
    QString overallPercentText() const;
    /// Told by the tray icon once it exists: from then on it is the way back to the panel.
    void setTrayIconShowsMeetings(bool shows);
    ProcessingPanelEntryModel* entryModel() const { return m_entryModel.get(); }

    /// Makes the panel if needed and shows it in front, whatever "showProcessingPanel" says.
    Q_INVOKABLE void showPanel();
    /// Hides the panel, if shown.
    Q_INVOKABLE void hidePanel();
    /// Closes the panel, as when the main window closes: a panel left open would keep the
    /// application running.
    void closePanel();
    /// Shows the meeting (its id as text) in the main window.
    Q_INVOKABLE void openMeeting(const QString& meetingID);

Q_SIGNALS:
    void sessionChanged();

private:
    bool automaticShowAllowed() const;
    void refreshEntries();
    void scheduleHide();

    PersistenceStore& m_store;
    QSettings& m_defaults;
    WindowFactory m_makeWindow;
    Sleep m_sleep;
    MeetingOpener m_openMeeting;
    ProcessingPanelSession m_session;
    std::unique_ptr<ProcessingPanelEntryModel> m_entryModel;
    std::unique_ptr<ProcessingPanelWindow> m_window;
    /// Identifies the pending delayed hide; any report makes the pending one stale.
    quint64 m_hideGeneration = 0;
    bool m_trayIconShowsMeetings = false;
};

} // namespace tessaro
