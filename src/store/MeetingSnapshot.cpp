#include "store/MeetingSnapshot.h"

#include "store/Meeting.h"

namespace tessaro {

MeetingSnapshot MeetingSnapshot::of(const Meeting& meeting)
{
    MeetingSnapshot snapshot;
    snapshot.meetingID = meeting.id;
    snapshot.title = meeting.title;
    snapshot.language = meeting.language;
    snapshot.transcript = meeting.transcriptDTOs();
    for (const auto& segment : meeting.segments()) {
        snapshot.segmentVersions.emplace_back(segment->id, segment->version());
        snapshot.transcriptEdited = snapshot.transcriptEdited || segment->edited;
    }
    if (const auto summary = meeting.summary.get()) {
        snapshot.summaryVersion = summary->version();
        snapshot.summaryEdited = summary->edited;
    }
    if (const auto minutes = meeting.minutes.get()) {
        snapshot.minutesVersion = minutes->version();
        snapshot.minutesEdited = minutes->edited;
    }
    return snapshot;
}

} // namespace tessaro
