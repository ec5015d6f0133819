#include "processing/view/ProcessingPanelController.h"

#include "processing/view/ProcessingPanelEntryModel.h"
#include "processing/view/ProcessingStageRowListModel.h"
#include "store/PersistenceStore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>

#include <numeric>

using namespace Qt::StringLiterals;

namespace tessaro {

const QString ProcessingPanelController::showPanelKey = u"showProcessingPanel"_s;

namespace {

// The delayed hide outlives neither a newer report nor the controller.
QCoro::Task<> hideLater(ProcessingPanelController::Sleep sleep, QPointer<ProcessingPanelController> controller,
                        std::function<void()> hideIfCurrent)
{
    co_await sleep(ProcessingPanelController::hideDelay);
    if (controller)
        hideIfCurrent();
}

} // namespace

ProcessingPanelController::ProcessingPanelController(PersistenceStore& store, QSettings& defaults,
                                                     WindowFactory makeWindow, Sleep sleep,
                                                     MeetingOpener openMeeting, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_defaults(defaults)
    , m_makeWindow(std::move(makeWindow))
    , m_sleep(std::move(sleep))
    , m_openMeeting(std::move(openMeeting))
    , m_entryModel(std::make_unique<ProcessingPanelEntryModel>())
{
}

ProcessingPanelController::~ProcessingPanelController() = default;

void ProcessingPanelController::update(const QUuid& meetingID, const std::optional<ProcessingSnapshot>& snapshot)
{
    const bool newRun = m_session.apply(snapshot, meetingID);
    refreshEntries();
    // Whatever the report, a pending hide is stale now.
    ++m_hideGeneration;
    if (newRun && automaticShowAllowed())
        showPanel();
    if (m_session.meetingIDs.isEmpty())
        hidePanel();
    else if (m_session.allFinished())
        scheduleHide();
}

QList<ProcessingPanelEntry> ProcessingPanelController::entries() const
{
    QList<ProcessingPanelEntry> result;
    for (const QUuid& id : m_session.meetingIDs) {
        if (auto card = entry(id))
            result.append(std::move(*card));
    }
    return result;
}

std::optional<ProcessingPanelEntry> ProcessingPanelController::entry(const QUuid& meetingID) const
{
    const auto stored = m_session.snapshots.find(meetingID);
    if (stored == m_session.snapshots.end())
        return std::nullopt;
    // A meeting that cannot be read still gets its card.
    const auto meeting = m_store.meeting(meetingID);
    QString title = meeting && *meeting ? (*meeting)->title : QString();
    if (title.isEmpty())
        title = QCoreApplication::translate("ProcessingPanelController", "Untitled meeting");
    return ProcessingPanelEntry{meetingID, title, stored->second};
}

double ProcessingPanelController::overallFraction() const
{
    // From the snapshots alone: the cards' titles would cost a store read per meeting.
    const auto& snapshots = m_session.snapshots;
    if (snapshots.empty())
        return 0;
    const double sum = std::accumulate(snapshots.begin(), snapshots.end(), 0.0, [](double total, const auto& stored) {
        return total + stored.second.overallFraction();
    });
    return sum / double(snapshots.size());
}

QString ProcessingPanelController::overallPercentText() const
{
    return ProcessingStageRowListModel::percentText(overallFraction());
}

void ProcessingPanelController::setTrayIconShowsMeetings(bool shows)
{
    if (m_trayIconShowsMeetings == shows)
        return;
    m_trayIconShowsMeetings = shows;
    Q_EMIT sessionChanged();
}

void ProcessingPanelController::showPanel()
{
    if (!m_window)
        m_window = m_makeWindow(*this);
    if (m_window)
        m_window->orderFront();
}

void ProcessingPanelController::hidePanel()
{
    if (m_window)
        m_window->orderOut();
}

void ProcessingPanelController::closePanel()
{
    if (m_window)
        m_window->close();
}

void ProcessingPanelController::openMeeting(const QString& meetingID)
{
    const QUuid id(meetingID);
    if (!id.isNull() && m_openMeeting)
        m_openMeeting(id);
}

bool ProcessingPanelController::automaticShowAllowed() const
{
    // Only a stored yes/no decides; anything else leaves the panel on.
    const QVariant value = m_defaults.value(showPanelKey);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == u"true"_s || text == u"false"_s)
            return text == u"true"_s;
    }
    return true;
}

void ProcessingPanelController::refreshEntries()
{
    m_entryModel->setEntries(entries());
    Q_EMIT sessionChanged();
}

void ProcessingPanelController::scheduleHide()
{
    const quint64 generation = m_hideGeneration;
    hideLater(m_sleep, this, [this, generation] {
        if (generation != m_hideGeneration)
            return;
        m_session = {};
        refreshEntries();
        hidePanel();
    });
}

} // namespace tessaro
