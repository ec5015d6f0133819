#include "store/MeetingKeyPoints.h"

#include <algorithm>

namespace tessaro {

MeetingKeyPoints::MeetingKeyPoints(const Meeting& meeting)
    : decisions(meeting.decisions())
    , openQuestions(meeting.openQuestions())
{
    for (const auto& item : meeting.actionItems()) {
        if (!item->done)
            pendingTasks.push_back(item);
    }
    if (const auto insights = meeting.insights.get()) {
        keyIdeas = insights->keyIdeas;
        toApply = insights->toApply;
        resources = insights->resources;
    }
    // An automatic moment only counts when it was found important: the keyword watch places
    // many of the other kinds, which would bury what people marked themselves.
    for (const auto& marker : meeting.orderedMarkers()) {
        if (!marker->isAutomatic() || marker->kindRaw == QLatin1String("important"))
            markedMoments.push_back(marker);
    }
}

bool MeetingKeyPoints::isEmpty() const
{
    return decisions.empty() && pendingTasks.empty() && openQuestions.isEmpty() && keyIdeas.isEmpty()
        && toApply.isEmpty() && resources.isEmpty() && markedMoments.empty();
}

bool MeetingKeyPoints::isAvailable(const Meeting& meeting)
{
    return meeting.hasSummary() && meeting.status != MeetingStatus::processingTranscription
        && meeting.status != MeetingStatus::processingAI;
}

} // namespace tessaro
