#include "ai/internal/Chapters.h"

#include "ai/AIPrompts.h"
#include "ai/TranscriptGrounding.h"
#include "ai/WeightedLength.h"
#include "ai/internal/AILogging.h"
#include "ai/internal/MeetingLanguage.h"
#include "ai/internal/PromptTexts.h"
#include "ai/internal/ReduceContext.h"
#include "ai/internal/ResumablePass.h"
#include "store/ClockText.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

using Entries = std::vector<TimelineEntryDTO>;
using TranscriptText::TimeSpan;

// A refinement stops once this many chapters are valid, or after this many piece requests.
constexpr std::size_t kEnoughChapters = 12;
constexpr int kMaxPieceRequests = 6;
// A piece asks for one or two chapters of at most this many words in their title.
constexpr int kPieceFewestChapters = 1;
constexpr int kPieceMostChapters = 2;
constexpr int kChapterTitleWords = 8;
// The key moments of a piece take at most a quarter of the budget; its transcript gets what the
// prompt and the moments leave, never less than the minimum.
constexpr int kKeyMomentsShare = 4;
constexpr int kPiecePromptReserve = 1500;
constexpr qsizetype kMinimumPieceTranscript = 1000;

QCoro::Task<std::expected<Entries, ModelRequestError>> chaptersRequest(QString transcript,
                                                                       std::optional<QString> languageCode,
                                                                       std::optional<double> duration,
                                                                       RecordingKind kind,
                                                                       const DeliverableGenerator* generator,
                                                                       QString instructions, std::stop_token stop)
{
    const QString prompt = AIPrompts::chaptersPrompt(transcript, languageCode, duration, kind);
    auto first = co_await generator->chapters(prompt, instructions, stop);
    if (!first)
        co_return first;
    const QString reminded = prompt + meetingLanguageReminder(languageCode);
    // Named rather than converted in the awaited call (see `askPiece`).
    std::function<QCoro::Task<std::expected<Entries, ModelRequestError>>()> retry = [generator, reminded,
                                                                                      instructions, stop] {
        return generator->chapters(reminded, instructions, stop);
    };
    co_return co_await enforceMeetingLanguage<Entries>(std::move(*first), languageCode, std::move(retry));
}

bool startsWithin(const QString& timeText, const TimeSpan& piece)
{
    const auto seconds = TranscriptText::parseClockTime(timeText);
    return seconds && *seconds >= piece.start && *seconds < piece.end;
}

std::size_t validCount(const Entries& entries, double duration, const std::vector<TranscriptSegmentDTO>& segments)
{
    return TranscriptGrounding::validTimeline(entries, duration, segments).size();
}

/// The chapters of a piece worth adding: a title, in the meeting's language, started inside the
/// piece; else the first usable one, moved to the piece's first line.
Entries chosenPieceChapters(const Entries& result, const TimeSpan& piece, double firstStart,
                            const std::optional<QString>& languageCode)
{
    Entries candidates;
    for (const auto& entry : result) {
        if (entry.label.trimmed().isEmpty())
            continue;
        if (!TranscriptText::isInLanguage(entry.label + u". "_s + entry.detail.value_or(QString()), languageCode))
            continue;
        candidates.push_back(entry);
    }
    Entries inPiece;
    std::ranges::copy_if(candidates, std::back_inserter(inPiece),
                         [&](const TimelineEntryDTO& entry) { return startsWithin(entry.timeText, piece); });
    if (!inPiece.empty() || candidates.empty())
        return inPiece;
    TimelineEntryDTO moved = candidates.front();
    moved.timeText = clockText(firstStart);
    return {moved};
}

/// One piece asked through the pass runner; its failures are logged, never added to the run's.
PassResult<Entries> askPiece(DeliverableRunState& run, TimeSpan piece, std::vector<TranscriptSegmentDTO> segments)
{
    Entries moments;
    std::ranges::copy_if(run.notesTimeline, std::back_inserter(moments),
                         [&](const TimelineEntryDTO& entry) { return startsWithin(entry.timeText, piece); });
    const QString keyMoments = timelineLines(moments, run.budget / kKeyMomentsShare);
    const qsizetype limit =
        std::max(kMinimumPieceTranscript, qsizetype(run.budget) - kPiecePromptReserve - weightedLength(keyMoments));
    const QString prompt =
        pieceChaptersPrompt(piece, run.request.languageCode, run.deliverables.recordingKind, keyMoments,
                            TranscriptText::promptTranscript(segments, limit));
    const DeliverableGenerator* generator = &run.generator;
    const QString instructions = run.prepared.instructions;
    const std::stop_token stop = run.context.stop;

    std::vector<DeliverableFailure> failures;
    // Named, not a lambda converted in the awaited call: GCC 12 destroys the temporary of such a
    // conversion twice when it initialises a coroutine's parameter.
    PassOperation<Entries> operation = [generator, prompt, instructions, stop] {
        return generator->chapters(prompt, instructions, stop);
    };
    const QString part = u"timeline.split"_s;
    auto result = co_await runPass<Entries>(run.service.runner(), part, Entries{}, run.model, failures,
                                            std::move(operation), run.requestScope());
    if (!result)
        co_return result;
    for (const auto& failure : failures)
        qCInfo(lcAI, "Capítulos: no se pudo partir el tramo %s–%s: %s", qUtf8Printable(clockText(piece.start)),
               qUtf8Printable(clockText(piece.end)), qUtf8Printable(failure.error.diagnosticCode()));
    if (std::ranges::none_of(failures, [](const DeliverableFailure& failure) { return !failure.recovered; }))
        storePassOutput(run, *result, chapterPieceName(piece));
    co_return result;
}

} // namespace

PassOperation<Entries> requestChapters(QString transcript, std::optional<QString> languageCode,
                                       std::optional<double> duration, RecordingKind kind,
                                       const DeliverableGenerator& generator, QString instructions,
                                       std::stop_token stop)
{
    return [transcript = std::move(transcript), languageCode = std::move(languageCode), duration, kind,
            generator = &generator, instructions = std::move(instructions), stop = std::move(stop)] {
        return chaptersRequest(transcript, languageCode, duration, kind, generator, instructions, stop);
    };
}

QString chapterPieceName(const TimeSpan& piece)
{
    return u"timeline.split.%1-%2"_s.arg(qint64(std::trunc(piece.start))).arg(qint64(std::trunc(piece.end)));
}

QString pieceChaptersPrompt(const TimeSpan& piece, const std::optional<QString>& languageCode, RecordingKind kind,
                            const QString& keyMoments, const QString& pieceTranscript)
{
    const QString keyMomentsBlock =
        keyMoments.isEmpty() ? QString() : u"Key moments noted in this part:\n"_s + keyMoments + u"\n\n"_s;
    return filledPrompt(promptText(u"chapters-piece"),
                        {{u"start"_s, clockText(piece.start)},
                         {u"end"_s, clockText(piece.end)},
                         {u"lowest"_s, QString::number(kPieceFewestChapters)},
                         {u"highest"_s, QString::number(kPieceMostChapters)},
                         {u"titleWords"_s, QString::number(kChapterTitleWords)},
                         {u"language"_s, AIPrompts::languageName(languageCode)},
                         {u"spelling"_s, AIPrompts::spellingClause()},
                         {u"grounding"_s, AIPrompts::groundingSentence()},
                         {u"presentationNote"_s, AIPrompts::presentationNote(kind)},
                         {u"keyMoments"_s, keyMomentsBlock},
                         {u"transcript"_s, pieceTranscript}});
}

QCoro::Task<std::expected<Entries, ModelRequestError>> generateChapters(DeliverableRunState& run, Entries entries)
{
    const auto& segments = run.request.segments;
    if (segments.empty())
        co_return entries;
    const double duration = std::ranges::max(segments, {}, &TranscriptSegmentDTO::end).end;
    Entries working = std::move(entries);
    std::set<qint64> triedStarts;
    int requests = 0;
    if (validCount(working, duration, segments) >= kEnoughChapters)
        co_return working;

    while (true) {
        std::vector<double> starts;
        for (const auto& entry : TranscriptGrounding::validTimeline(working, duration, segments))
            starts.push_back(entry.offsetSeconds);
        const auto gaps = TranscriptText::uncoveredSpans(starts, duration);
        const auto gap = std::ranges::find_if(
            gaps, [&](const TimeSpan& span) { return !triedStarts.contains(qint64(std::trunc(span.start))); });
        if (gap == gaps.end())
            co_return working;
        triedStarts.insert(qint64(std::trunc(gap->start)));

        const auto pieces = TranscriptText::splitSpan(gap->start, gap->end, duration);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const TimeSpan& piece = pieces[i];
            if (requests >= kMaxPieceRequests)
                co_return working;
            const std::size_t valid = validCount(working, duration, segments);
            if (valid >= kEnoughChapters)
                co_return working;
            std::vector<TranscriptSegmentDTO> pieceSegments;
            std::ranges::copy_if(segments, std::back_inserter(pieceSegments), [&](const TranscriptSegmentDTO& segment) {
                return segment.start >= piece.start && segment.start < piece.end;
            });
            if (pieceSegments.empty())
                continue;
            const double firstStart = pieceSegments.front().start;

            std::optional<Entries> result = storedPassOutput<Entries>(run, chapterPieceName(piece));
            if (!result) {
                auto asked = co_await askPiece(run, piece, std::move(pieceSegments));
                if (!asked) {
                    const AIProcessingError* error = processingError(asked.error());
                    if (error && error->errorCase == AIProcessingError::Case::cloudUnavailable) {
                        qCInfo(lcAI, "Capítulos: Private Cloud Compute no respondió al partir un tramo (%s).",
                               qUtf8Printable(error->diagnosticCode()));
                        co_return working;
                    }
                    co_return std::unexpected(std::move(asked.error()));
                }
                result = std::move(*asked);
            }
            const Entries chosen = chosenPieceChapters(*result, piece, firstStart, run.request.languageCode);
            const std::size_t take = pieces.size() - i < kEnoughChapters - valid ? 2 : 1;
            working.insert(working.end(), chosen.begin(), chosen.begin() + std::ptrdiff_t(std::min(take, chosen.size())));
            ++requests;
        }
        if (requests >= kMaxPieceRequests || validCount(working, duration, segments) >= kEnoughChapters)
            co_return working;
    }
}

} // namespace tessaro
