#pragma once

#include "store/TranscriptSegment.h"

#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

namespace tessaro {

class Meeting;

/// The values of a meeting that work off the GUI thread reads, taken on the GUI thread, with
/// the row versions of the records a processing run may replace.
struct MeetingSnapshot {
    QUuid meetingID;
    QString title;
    std::optional<QString> language;
    std::vector<TranscriptSegmentDTO> transcript;

    /// Each segment's identifier and row version, in the store's order.
    std::vector<std::pair<QUuid, qint64>> segmentVersions;
    bool transcriptEdited = false;
    std::optional<qint64> summaryVersion; ///< none: the meeting had no summary
    bool summaryEdited = false;
    std::optional<qint64> minutesVersion;
    bool minutesEdited = false;

    static MeetingSnapshot of(const Meeting& meeting);
};

} // namespace tessaro
