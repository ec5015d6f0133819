#include "meetings/view/MeetingFaces.h"

#include "meetingviews/MeetingSpeakerFaces.h"
#include "speakers/SpeakerGraph.h"
#include "store/Meeting.h"

#include <QHash>

namespace tessaro {

MeetingFaces meetingFaces(const Meeting& meeting)
{
    const auto nodes = SpeakerGraph::snapshot(meeting).first;
    std::vector<MeetingSpeakerFaces::Speaker> speakers;
    QHash<qint64, QColor> dark;
    for (const SpeakerGraph::Node& node : nodes) {
        speakers.push_back({node.id, node.name, node.talkTime, node.color.color(false)});
        dark.insert(node.id, node.color.color(true));
    }
    MeetingFaces faces;
    for (const MeetingSpeakerFaces::Face& face : MeetingSpeakerFaces::faces(speakers)) {
        faces.initials.append(face.initials);
        faces.lightColors.append(face.color);
        faces.darkColors.append(dark.value(face.id));
    }
    return faces;
}

} // namespace tessaro
