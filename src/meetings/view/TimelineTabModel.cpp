#include "meetings/view/TimelineTabModel.h"

#include "meetings/view/MeetingPlayback.h"
#include "meetingviews/MarkerKindStyle.h"
#include "store/ClockText.h"
#include "store/Meeting.h"
#include "store/MeetingChapters.h"
#include "store/ModelContext.h"

namespace tessaro {

using namespace Qt::StringLiterals;

TimelineTabModel::TimelineTabModel(std::shared_ptr<Meeting> meeting, ModelContext& context,
                                   MeetingPlayback& playback, QObject* parent)
    : KeyedRowsModel({"rowType", "symbol", "colorToken", "kindName", "timeText", "label", "detail", "speakerName",
                      "speakerIndex", "playable", "offsetSeconds", "said", "why", "count"},
                     parent),
      m_meeting(std::move(meeting)), m_playback(playback)
{
    connect(&context, &ModelContext::meetingChanged, this, [this](const QUuid& id) {
        if (id == m_meeting->id)
            refresh();
    });
    connect(&m_playback, &MeetingPlayback::recordingChanged, this, &TimelineTabModel::refresh);
    refresh();
}

QString TimelineTabModel::symbol(TimelineEntryKind kind)
{
    switch (kind) {
    case TimelineEntryKind::decision: return u"checkmark.seal"_s;
    case TimelineEntryKind::task: return u"checklist"_s;
    case TimelineEntryKind::followUp: return u"arrow.uturn.forward"_s;
    case TimelineEntryKind::question: return u"questionmark.circle"_s;
    case TimelineEntryKind::topic: break;
    }
    return u"text.bubble"_s;
}

QString TimelineTabModel::colorToken(TimelineEntryKind kind)
{
    // The kinds shared with marked moments take the moments' colours.
    switch (kind) {
    case TimelineEntryKind::decision: return MarkerKindStyle::colorToken(MarkerKind::decision);
    case TimelineEntryKind::task: return MarkerKindStyle::colorToken(MarkerKind::task);
    case TimelineEntryKind::followUp: return MarkerKindStyle::colorToken(MarkerKind::followUp);
    case TimelineEntryKind::question: return MarkerKindStyle::colorToken(MarkerKind::question);
    case TimelineEntryKind::topic: break;
    }
    return u"brandUltramarine"_s;
}

void TimelineTabModel::refresh()
{
    const bool playable = m_playback.audioAvailable();
    std::vector<Row> rows;
    if (!playable) {
        rows.push_back({u"notice"_s,
                        {u"notice"_s, QString(), QString(), QString(), QString(),
                         tr("The audio of this meeting is not on this device."), QString(), QString(), 0, false, 0.0,
                         QString(), QString(), 0}});
    }
    for (const auto& chapter : MeetingChapters::chapters(*m_meeting)) {
        const TimelineEntry& entry = *chapter.entry;
        const qint64 speaker = m_meeting->speakerIndex(entry.offsetSeconds);
        rows.push_back({entry.id.toString(QUuid::WithoutBraces),
                        {u"entry"_s, symbol(entry.kind()), colorToken(entry.kind()), displayName(entry.kind()),
                         clockText(entry.offsetSeconds), entry.label, entry.detail.value_or(QString()),
                         speaker >= 1 ? m_meeting->speakerDisplayName(speaker) : QString(), speaker, playable,
                         entry.offsetSeconds, QString(), QString(), 0}});
        for (const MarkerGroup& group : MarkerGroup::groups(chapter.markers)) {
            const MeetingMarker& lead = *group.lead;
            rows.push_back({group.id().toString(QUuid::WithoutBraces),
                            {u"moment"_s, MarkerKindStyle::symbol(lead.kind()), MarkerKindStyle::colorToken(lead.kind()),
                             title(lead.kind()), clockText(lead.offsetSeconds), lead.displayTitle(), QString(),
                             QString(), 0, playable, lead.offsetSeconds, lead.explanationSaid.value_or(QString()),
                             lead.explanationWhy.value_or(QString()), int(group.markers.size())}});
        }
    }
    setRows(std::move(rows));
}

} // namespace tessaro
