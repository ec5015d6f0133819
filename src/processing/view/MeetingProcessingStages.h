#pragma once

#include "processing/view/ProcessingStagesModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaro {

class Meeting;
class ProcessingCoordinator;

/// The stages of one meeting as its screen shows them, kept up to date from the coordinator:
/// while the meeting is processed, the live rows of its snapshot (or of its status while the
/// coordinator holds none, or only an outcome), the start of its run and, while its task runs,
/// a cancel action; otherwise the rows stored with its failure. Never shows the watch row unless
/// the run is at it.
class MeetingProcessingStages final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MeetingProcessingStages is built by the meeting screen")

    /// What the stages view draws.
    Q_PROPERTY(ProcessingStagesModel* stages READ stages CONSTANT)
    /// There are rows to show.
    Q_PROPERTY(bool hasRows READ hasRows NOTIFY hasRowsChanged)

public:
    /// Follows `meeting` in `coordinator` (which outlives this); `now` tells the clock the time.
    MeetingProcessingStages(ProcessingCoordinator& coordinator, std::shared_ptr<Meeting> meeting,
                            ProcessingStagesModel::Clock now, QObject* parent = nullptr);

    ProcessingStagesModel* stages() { return &m_stages; }
    bool hasRows() const { return m_hasRows; }

    /// Reads the meeting and its run again; the screen calls it when the meeting changed.
    void refresh();

Q_SIGNALS:
    void hasRowsChanged();

private:
    ProcessingCoordinator& m_coordinator;
    const std::shared_ptr<Meeting> m_meeting;
    ProcessingStagesModel m_stages;
    bool m_hasRows = false;
};

} // namespace tessaro
