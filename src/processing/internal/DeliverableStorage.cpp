#include "processing/internal/DeliverableStorage.h"

#include "ai/MinutesMarkedMoments.h"
#include "ai/TranscriptGrounding.h"
#include "processing/MeetingCalendarExport.h"
#include "processing/internal/ActionItemMerge.h"
#include "processing/internal/DueDateDetector.h"

#include <QCoreApplication>
#include <QThread>

#include <cmath>

namespace tessaro::DeliverableStorage {

namespace {

bool isOnMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

/// A record the user edited is replaced only when the run may overwrite edits.
template <class T>
bool replaces(const ToOne<T>& existing, bool overwrite)
{
    return !existing || overwrite || !existing->edited;
}

/// The whole seconds of an offset, truncated towards zero; none for an offset that is not finite
/// or does not fit.
std::optional<qint64> wholeSeconds(double offset)
{
    if (!std::isfinite(offset))
        return std::nullopt;
    const double truncated = std::trunc(offset);
    if (truncated < -9.2e18 || truncated > 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(truncated);
}

void storeSummary(const GeneratedDeliverables& deliverables, Meeting& meeting,
                  const std::vector<ValidTimelineEntry>& timeline, std::optional<double> duration, bool overwrite)
{
    if (!replaces(meeting.summary, overwrite))
        return;
    meeting.summary.set(std::make_shared<Summary>(
        QUuid::createUuid(), deliverables.summary.tldr,
        TranscriptGrounding::groundedKeyPoints(deliverables.summary.bullets, timeline, duration), false));
}

void storeMinutes(const GeneratedDeliverables& deliverables, Meeting& meeting,
                  const std::vector<MarkerHint>& explainableHints,
                  const std::vector<MarkedMomentExplanationDTO>& moments,
                  const std::vector<ValidTimelineEntry>& timeline, const std::optional<QString>& minutesLanguage,
                  bool overwrite)
{
    if (!replaces(meeting.minutes, overwrite))
        return;
    const MinutesDTO assembled
        = AIPrompts::addingMissingMarkedMoments(deliverables.minutes, explainableHints, minutesLanguage, moments);
    QStringList participants = assembled.participants;
    if (participants.isEmpty() && meeting.calendarRef && !meeting.calendarRef->attendees.isEmpty())
        participants = meeting.calendarRef->attendees;
    std::optional<QString> notes;
    if (assembled.notes) {
        notes = TranscriptGrounding::groundedNotes(
            *assembled.notes, TranscriptGrounding::minutesNotesSources(assembled, deliverables.summary,
                                                                       deliverables.takeaways, timeline));
    }
    const QStringList decisionsText
        = isPresentation(deliverables.recordingKind) ? QStringList() : assembled.decisionsText;
    auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), assembled.title, participants, decisionsText, notes);
    for (std::size_t index = 0; index < assembled.topics.size(); ++index) {
        const TopicDTO& topic = assembled.topics[index];
        minutes->topicsStorage.append(
            std::make_shared<Topic>(QUuid::createUuid(), topic.title, topic.points, qint64(index)));
    }
    meeting.minutes.set(std::move(minutes));
}

void storeActionItems(const GeneratedDeliverables& deliverables, Meeting& meeting)
{
    std::vector<std::shared_ptr<ActionItem>> items;
    items.reserve(deliverables.actionItems.size());
    for (const ActionItemDTO& dto : deliverables.actionItems)
        items.push_back(makeActionItem(dto));
    meeting.actionItemsStorage.assign(mergedActionItems(meeting.actionItems(), std::move(items)));
}

void storeDecisions(const GeneratedDeliverables& deliverables, Meeting& meeting)
{
    std::vector<std::shared_ptr<Decision>> decisions;
    decisions.reserve(deliverables.decisions.size());
    for (const DecisionDTO& dto : deliverables.decisions)
        decisions.push_back(std::make_shared<Decision>(QUuid::createUuid(), dto.statement, dto.rationale, dto.owner));
    meeting.decisionsStorage.assign(std::move(decisions));
}

void storeInsights(const GeneratedDeliverables& deliverables, Meeting& meeting, bool overwrite)
{
    if (!replaces(meeting.insights, overwrite))
        return;
    const RecordingKind kind = deliverables.recordingKind;
    meeting.insights.set(std::make_shared<MeetingInsights>(
        QUuid::createUuid(), TranscriptGrounding::openQuestions(deliverables.insights.questions, kind),
        TranscriptGrounding::validRisks(deliverables.insights.risks),
        TranscriptGrounding::dedupedItems(deliverables.insights.peopleMentioned),
        TranscriptGrounding::completeKeyIdeas(deliverables.takeaways.keyIdeas),
        TranscriptGrounding::actionableTakeaways(deliverables.takeaways.toApply, kind),
        TranscriptGrounding::dedupedItems(deliverables.takeaways.resources), false));
}

void storeFollowUps(const GeneratedDeliverables& deliverables, Meeting& meeting)
{
    constexpr qsizetype maximum = 10;
    std::vector<std::shared_ptr<FollowUp>> followUps;
    for (const FollowUpDTO& dto : deliverables.followUps) {
        if (qsizetype(followUps.size()) == maximum)
            break;
        if (!dto.text.trimmed().isEmpty())
            followUps.push_back(makeFollowUp(qint64(followUps.size()), dto));
    }
    meeting.followUpsStorage.assign(MeetingCalendarExport::mergeFollowUps(meeting.followUps(), followUps));
}

void storeKeyQuotes(const GeneratedDeliverables& deliverables, Meeting& meeting,
                    const std::vector<TranscriptSegmentDTO>& segments)
{
    std::vector<std::shared_ptr<KeyQuote>> quotes;
    for (const ValidQuote& quote : TranscriptGrounding::validQuotes(deliverables.keyQuotes, segments)) {
        quotes.push_back(std::make_shared<KeyQuote>(QUuid::createUuid(), quote.text, quote.speakerLabel,
                                                    quote.offsetSeconds, qint64(quotes.size())));
    }
    meeting.keyQuotesStorage.assign(std::move(quotes));
}

void storeTimeline(const std::vector<ValidTimelineEntry>& timeline, Meeting& meeting)
{
    std::vector<std::shared_ptr<TimelineEntry>> entries;
    entries.reserve(timeline.size());
    for (const ValidTimelineEntry& entry : timeline) {
        entries.push_back(std::make_shared<TimelineEntry>(QUuid::createUuid(), entry.offsetSeconds, entry.label,
                                                          entry.detail, entry.kind));
    }
    meeting.timelineStorage.assign(std::move(entries));
}

void storeTitle(const GeneratedDeliverables& deliverables, Meeting& meeting)
{
    if (!meeting.titleIsAutomatic)
        return;
    if (const auto title = TranscriptGrounding::cleanedTitle(deliverables.title))
        meeting.set(&Meeting::title, *title);
}

void tell(const std::function<void()>& report)
{
    if (report)
        report();
}

} // namespace

void storeDeliverables(const GeneratedDeliverables& deliverables, Meeting& meeting,
                       const std::vector<TranscriptSegmentDTO>& segments,
                       const std::vector<MarkerHint>& explainableHints, std::optional<double> duration,
                       const std::optional<QString>& minutesLanguage, bool overwrite, const StorageProgress& progress)
{
    Q_ASSERT(isOnMainThread());
    const auto moments = TranscriptGrounding::validMarkedMoments(deliverables.markedMoments);
    const auto timeline = TranscriptGrounding::validTimeline(deliverables.timeline, duration, segments);
    storeSummary(deliverables, meeting, timeline, duration, overwrite);
    storeMinutes(deliverables, meeting, explainableHints, moments, timeline, minutesLanguage, overwrite);
    tell(progress.extractingTasks);
    storeActionItems(deliverables, meeting);
    storeDecisions(deliverables, meeting);
    storeInsightsAndTimeline(deliverables, meeting, segments, duration, overwrite, progress);
    applyMarkedMomentExplanations(moments, meeting);
}

void storeInsightsAndTimeline(const GeneratedDeliverables& deliverables, Meeting& meeting,
                              const std::vector<TranscriptSegmentDTO>& segments, std::optional<double> duration,
                              bool overwrite, const StorageProgress& progress)
{
    Q_ASSERT(isOnMainThread());
    storeInsights(deliverables, meeting, overwrite);
    storeFollowUps(deliverables, meeting);
    storeKeyQuotes(deliverables, meeting, segments);
    tell(progress.buildingTimeline);
    storeTimeline(TranscriptGrounding::validTimeline(deliverables.timeline, duration, segments), meeting);
    storeTitle(deliverables, meeting);
}

std::shared_ptr<ActionItem> makeActionItem(const ActionItemDTO& dto)
{
    return std::make_shared<ActionItem>(QUuid::createUuid(), dto.text, dto.assignee,
                                        DueDateDetector::dueDate(dto.dueDateText), dto.priority, false);
}

std::shared_ptr<FollowUp> makeFollowUp(qint64 position, const FollowUpDTO& dto)
{
    return std::make_shared<FollowUp>(QUuid::createUuid(), dto.text.trimmed(), DueDateDetector::dueDate(dto.dateText),
                                      dto.owner, dto.kind, position);
}

void applyMarkedMomentExplanations(const std::vector<MarkedMomentExplanationDTO>& moments, Meeting& meeting)
{
    Q_ASSERT(isOnMainThread());
    for (const auto& marker : meeting.markers()) {
        if (marker->isAutomatic())
            continue;
        const auto markerSecond = wholeSeconds(marker->offsetSeconds);
        if (!markerSecond)
            continue;
        const auto explains = [&](const MarkedMomentExplanationDTO& moment) {
            return std::ranges::any_of(moment.offsets,
                                       [&](double offset) { return wholeSeconds(offset) == markerSecond; });
        };
        const auto moment = std::ranges::find_if(moments, explains);
        if (moment == moments.end())
            continue;
        marker->set(&MeetingMarker::explanationTitle, std::optional<QString>(moment->title));
        marker->set(&MeetingMarker::explanationSaid, std::optional<QString>(moment->said));
        marker->set(&MeetingMarker::explanationWhy, std::optional<QString>(moment->why));
    }
}

} // namespace tessaro::DeliverableStorage
