#include "meetings/view/TranscriptRows.h"

#include "store/Meeting.h"
#include "store/MeetingTranslation.h"
#include "transcription/TranscriptNoiseFilter.h"

namespace tessaro {

std::vector<TranscriptRow> transcriptRows(const Meeting& meeting, const TranscriptLayoutOptions& options)
{
    const auto lines = meeting.orderedSegments();
    std::vector<MeetingMarker::Range> spans;
    spans.reserve(lines.size());
    for (const auto& line : lines)
        spans.emplace_back(line->startTime, line->endTime);
    const auto placement = MeetingMarker::anchored(meeting.orderedMarkers(), spans);
    const auto verdicts = noiseVerdicts(meeting.transcriptDTOs(), options.protectedTerms);

    std::vector<TranscriptRow> rows;
    rows.reserve(lines.size() + meeting.markers().size());
    const auto addMarkers = [&rows](const std::vector<std::shared_ptr<MeetingMarker>>& markers) {
        for (const auto& marker : markers)
            rows.push_back(TranscriptRow{TranscriptRow::Kind::marker, marker, {}, false, false, {}, false, {}, {}});
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto it = placement.byRange.find(i); it != placement.byRange.end())
            addMarkers(it->second);
        const auto& segment = lines[i];
        const qint64 speaker = segment->speakerIndex;
        TranscriptRow row;
        row.segment = segment;
        row.showsSpeaker = i == 0 || lines[i - 1]->speakerIndex != speaker;
        row.showsAsMe = meeting.showsSpeakerAsYou(speaker);
        if (speaker >= 1)
            row.detectedSpeaker = meeting.transcriptSpeakerName(speaker);
        row.isPossibleNoise = i < verdicts.size() && !verdicts[i].isSpeech();
        if (options.showsInlineTranslation)
            row.translation = segment->translatedText;
        const auto translated = options.translation ? options.translation->segmentText(segment->id) : std::nullopt;
        row.text = translated.value_or(segment->text);
        rows.push_back(std::move(row));
    }
    addMarkers(placement.trailing);
    return rows;
}

bool showsInlineTranslation(const Meeting& meeting, bool wholeMeetingTranslationShown, bool preferenceOn)
{
    return !wholeMeetingTranslationShown && preferenceOn && meeting.transcriptTranslationLanguage.has_value();
}

} // namespace tessaro
