#include "export/MeetingExportSnapshot.h"

#include "store/Meeting.h"
#include "store/MeetingChapters.h"

namespace tessaro {

namespace {

MeetingExportSnapshot::Marker markerValue(const MeetingMarker& marker)
{
    return {marker.id,
            marker.kind(),
            marker.offsetSeconds,
            marker.note,
            marker.explanationTitle,
            marker.explanationSaid,
            marker.explanationWhy,
            marker.hasExplanation(),
            marker.displayTitle()};
}

std::vector<MeetingExportSnapshot::MarkerGroup> groupValues(const std::vector<std::shared_ptr<MeetingMarker>>& markers)
{
    std::vector<MeetingExportSnapshot::MarkerGroup> groups;
    for (const MarkerGroup& group : MarkerGroup::groups(markers)) {
        MeetingExportSnapshot::MarkerGroup values;
        for (const auto& marker : group.markers)
            values.push_back(markerValue(*marker));
        groups.push_back(std::move(values));
    }
    return groups;
}

} // namespace

MeetingExportSnapshot MeetingExportSnapshot::fromMeeting(const Meeting& meeting)
{
    MeetingExportSnapshot snapshot;
    snapshot.title = meeting.title;
    snapshot.startedAt = meeting.startedAt;
    snapshot.durationSeconds = meeting.duration();
    snapshot.mode = meeting.mode;
    snapshot.aiModelRaw = meeting.aiModelRaw;
    snapshot.hasSummary = meeting.hasSummary();
    snapshot.minutesLanguage = meeting.resolvedMinutesLanguage();

    if (const auto summary = meeting.summary.get())
        snapshot.summary = Summary{summary->tldr, summary->bullets};
    if (const auto minutes = meeting.minutes.get()) {
        Minutes value{minutes->participants, minutes->notes, {}};
        for (const auto& topic : minutes->orderedTopics())
            value.topics.push_back({topic->id, topic->title, topic->points});
        snapshot.minutes = std::move(value);
    }
    if (const auto insights = meeting.insights.get()) {
        snapshot.insights =
            Insights{insights->questions, insights->risks, insights->keyIdeas, insights->toApply, insights->resources};
    }
    if (const auto calendar = meeting.calendarRef.get())
        snapshot.calendarEvent = CalendarEvent{calendar->platform, calendar->calendarTitle, calendar->attendees};

    for (const auto& decision : meeting.decisions())
        snapshot.decisions.push_back({decision->id, decision->statement, decision->rationale, decision->owner});
    for (const auto& item : meeting.actionItems()) {
        snapshot.actionItems.push_back(
            {item->id, item->text, item->assignee, item->dueDate, item->priority, item->done});
    }
    for (const auto& followUp : meeting.orderedFollowUps())
        snapshot.followUps.push_back({followUp->id, followUp->text, followUp->owner, followUp->date, followUp->kind()});

    for (const auto& chapter : MeetingChapters::chapters(meeting)) {
        const tessaro::TimelineEntry& entry = *chapter.entry;
        snapshot.chapters.push_back(
            {{entry.id, entry.offsetSeconds, entry.label, entry.detail}, groupValues(chapter.markers)});
    }
    std::vector<std::shared_ptr<MeetingMarker>> marked;
    for (const auto& marker : meeting.orderedMarkers()) {
        if (!marker->isAutomatic())
            marked.push_back(marker);
    }
    snapshot.markedMoments = groupValues(marked);

    for (const auto& segment : meeting.orderedSegments()) {
        snapshot.segments.push_back({segment->id, segment->text, segment->startTime, segment->speaker,
                                     segment->speakerIndex, segment->translatedText,
                                     meeting.segmentSpeakerLabel(*segment)});
    }
    snapshot.speakerNames = meeting.speakerNames();
    snapshot.meSpeakerIndex = meeting.meSpeakerIndex;
    if (meeting.transcriptTranslationLanguage && !meeting.transcriptTranslationLanguage->isEmpty())
        snapshot.transcriptTranslationLanguage = meeting.transcriptTranslationLanguage;
    return snapshot;
}

} // namespace tessaro
