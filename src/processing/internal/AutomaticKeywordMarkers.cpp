#include "processing/internal/AutomaticKeywordMarkers.h"

#include "processing/ProcessingCoordinator.h"
#include "processing/WatchPreprocessing.h"
#include "processing/internal/PipelineContext.h"
#include "processing/internal/PipelineStages.h"
#include "processing/internal/ProcessingLogging.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

namespace {

/// True when an earlier automatic marker already holds the candidate's keyword moment.
bool alreadyMarked(const AutoMarker& candidate, const std::vector<std::shared_ptr<MeetingMarker>>& earlier)
{
    if (!candidate.keyword)
        return false;
    return std::any_of(earlier.cbegin(), earlier.cend(), [&](const auto& marker) {
        return std::abs(marker->offsetSeconds - candidate.t) < AutomaticKeywordMarkers::sameMomentDistance
            && marker->note && marker->note->contains(*candidate.keyword, Qt::CaseInsensitive);
    });
}

} // namespace

AutomaticKeywordMarkers::AutomaticKeywordMarkers(FileStore files, AutoMarkerKeywords keywords)
    : m_files(std::move(files))
    , m_keywords(std::move(keywords))
{
}

qsizetype AutomaticKeywordMarkers::addTo(Meeting& meeting) const
{
    if (!WatchPreprocessing::load(m_files.folderPath(meeting.id)))
        return 0;

    std::vector<TranscriptLine> lines;
    for (const auto& segment : meeting.orderedSegments())
        lines.push_back({segment->text, segment->startTime});
    const std::vector<AutoMarker> candidates = AutoMarkerKeywords::detect(m_keywords.keywords(), lines, repeatInterval);

    std::vector<std::shared_ptr<MeetingMarker>> earlier;
    for (const auto& marker : meeting.markers()) {
        if (marker->isAutomatic())
            earlier.push_back(marker);
    }
    qsizetype added = 0;
    for (const AutoMarker& candidate : candidates) {
        if (alreadyMarked(candidate, earlier))
            continue;
        meeting.markersStorage.append(std::make_shared<MeetingMarker>(candidate));
        ++added;
    }
    if (added > 0) {
        qCInfo(lcProcessing, "Palabras clave: %lld momentos automáticos en %s.", qlonglong(added),
               qUtf8Printable(meeting.id.toString(QUuid::WithoutBraces).toUpper()));
    }
    return added;
}

void addKeywordMarkers(PipelineContext& context, Meeting& meeting)
{
    AutomaticKeywordMarkers(context.services().fileStore, context.services().keywords).addTo(meeting);
}

} // namespace tessaro
