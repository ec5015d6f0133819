// The map-reduce of a transcript too long for one request: notes of each chunk (reused from the
// checkpoint when it has them), a failed chunk retried in halves, a chunk that cannot be saved
// skipped, and the notes merged into the text the later passes read.

#include "ai/AIPrompts.h"
#include "ai/MapReduceCheckpointSession.h"
#include "ai/TranscriptChunking.h"
#include "ai/WeightedLength.h"
#include "ai/internal/AILogging.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/MergedNotes.h"
#include "ai/internal/SecondAttempt.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// A chunk leaves this much of the budget to the rest of its prompt, and is never smaller than the
// minimum; chunks lighter than the split threshold are not halved after a failure.
constexpr int kChunkPromptReserve = 1500;
constexpr int kMinimumChunk = 1000;
constexpr int kChunkOverlapLines = 3;
constexpr qsizetype kSplitThreshold = 2000;
// The merged notes leave this much of the budget to the prompts that read them.
constexpr int kNotesReserve = 2000;

struct WorkItem {
    QString chunk;
    bool retried = false; ///< a piece of a chunk halved after an ordinary failure
};

/// The halves of a chunk heavy enough to split (fewer than two when it does not split).
QStringList halves(const QString& chunk)
{
    const qsizetype weight = weightedLength(chunk);
    if (weight < kSplitThreshold)
        return {chunk};
    return chunkTranscript(chunk, weight / 2 + 1, 0);
}

void replaceByPieces(std::vector<WorkItem>& work, std::size_t index, const QStringList& pieces, bool retried)
{
    std::vector<WorkItem> items;
    for (const QString& piece : pieces)
        items.push_back(WorkItem{piece, retried});
    work.erase(work.begin() + std::ptrdiff_t(index));
    work.insert(work.begin() + std::ptrdiff_t(index), items.begin(), items.end());
}

/// The cause the whole map step reports when no chunk produced notes.
std::optional<AIFailureCause> causeOf(const AIProcessingError& error, std::optional<AIFailureCause> current)
{
    switch (error.errorCase) {
    case AIProcessingError::Case::intelligenceUnavailable:
    case AIProcessingError::Case::generationFailed:
        return error.failureCause ? error.failureCause : current;
    case AIProcessingError::Case::contextOverflow:
        return AIFailureCause::contextTooLong;
    case AIProcessingError::Case::temporarilyUnavailable:
    case AIProcessingError::Case::cloudUnavailable:
        break;
    }
    return current;
}

ModelRequestRunner::Operation<ChunkNotesDTO> chunkNotesOperation(const DeliverableGenerator& generator, QString prompt,
                                                                 QString instructions, std::stop_token stop)
{
    return [&generator, prompt = std::move(prompt), instructions = std::move(instructions),
            stop = std::move(stop)]() -> QCoro::Task<std::expected<ChunkNotesDTO, ModelRequestError>> {
        auto notes = co_await generator.chunkNotes(prompt, instructions, stop);
        if (notes && !notes->hasContent())
            co_return std::unexpected(ModelRequestError(AIProcessingError::generationFailed(u"emptyChunkNotes"_s)));
        co_return notes;
    };
}

void collect(MapReduceNotes& result, const ChunkNotesDTO& notes)
{
    for (const QString& quote : notes.quotes)
        result.quotes.push_back(KeyQuoteDTO{quote, std::nullopt});
    result.timeline.insert(result.timeline.end(), notes.timeline.begin(), notes.timeline.end());
    result.people.append(notes.peopleMentioned);
}

} // namespace

QCoro::Task<std::expected<MapReduceNotes, ModelRequestError>> mapReduceNotes(DeliverableRunState& run,
                                                                             QString transcriptLines)
{
    // A request without segments has no transcript lines: its plain transcript is condensed
    // instead, so that the notes never come from an empty text.
    const QString transcript = transcriptLines.isEmpty() ? run.request.transcript : std::move(transcriptLines);
    const QString instructions = run.prepared.instructions;
    MapReduceCheckpointSession* session = run.context.checkpoint;
    const std::stop_token stop = run.context.stop;

    std::vector<WorkItem> work;
    for (const QString& chunk :
         chunkTranscript(transcript, std::max(kMinimumChunk, run.budget - kChunkPromptReserve), kChunkOverlapLines))
        work.push_back(WorkItem{chunk, false});

    MapReduceNotes result;
    QStringList parts;
    std::optional<AIFailureCause> runCause;
    std::size_t i = 0;
    while (i < work.size()) {
        if (stop.stop_requested())
            co_return std::unexpected(ModelRequestError(RequestCancelled{}));
        if (session)
            session->reportMapProgress(int(i), int(work.size()));
        const WorkItem item = work[i];
        if (session && session->isSplit(instructions, item.chunk)) {
            const QStringList pieces = halves(item.chunk);
            if (pieces.size() >= 2) {
                replaceByPieces(work, i, pieces, true);
                continue;
            }
        }
        const int number = int(i) + 1;
        const int count = int(work.size());

        std::optional<ChunkNotesDTO> notes = session ? session->storedNotes(instructions, item.chunk) : std::nullopt;
        if (!notes) {
            const QString label = chunkPartLabel(number, count);
            auto answer = co_await run.service.runner().runModelRequest<ChunkNotesDTO>(
                label, run.model, result.failures,
                chunkNotesOperation(run.generator, AIPrompts::chunkNotesPrompt(item.chunk, int(i), count), instructions,
                                    stop),
                run.requestScope());
            if (!answer) {
                // Such a failure ends the map step rather than the chunk: the run decides what follows.
                if (endsPass(answer.error()))
                    co_return std::unexpected(std::move(answer.error()));
                const AIProcessingError error = *processingError(answer.error());
                const bool ordinary = error.errorCase != AIProcessingError::Case::contextOverflow;
                const QStringList pieces = halves(item.chunk);
                if (pieces.size() >= 2 && !(ordinary && item.retried)) {
                    qCInfo(lcAI, "Chunk %d/%d falló (%lld caracteres): %s; se reintenta en %lld trozos menores.", number,
                           count, qlonglong(characterCount(item.chunk)), qUtf8Printable(error.errorDescription()),
                           qlonglong(pieces.size()));
                    if (session)
                        session->markSplit(instructions, item.chunk);
                    replaceByPieces(work, i, pieces, item.retried || ordinary);
                    continue;
                }
                qCCritical(lcAI, "Chunk %d/%d falló; se saltea: %s", number, count,
                           qUtf8Printable(error.errorDescription()));
                runCause = causeOf(error, runCause);
                result.failures.push_back(DeliverableFailure{label, error, true, run.model});
                ++i;
                continue;
            }
            notes = std::move(*answer);
            if (session)
                session->storeNotes(*notes, instructions, item.chunk);
        }
        parts.append(renderedChunkNotes(*notes, number));
        collect(result, *notes);
        ++i;
    }

    const int chunkCount = int(work.size());
    if (session)
        session->reportMapProgress(chunkCount, chunkCount);
    const auto skipped = std::ranges::count_if(
        result.failures, [](const DeliverableFailure& failure) { return failure.part.startsWith(u"chunk "_s); });
    qCInfo(lcAI, "Map-reduce: %lld de %d trozos con notas, %lld salteados (%lld caracteres).", qlonglong(parts.size()),
           chunkCount, qlonglong(skipped), qlonglong(characterCount(transcript)));
    if (parts.isEmpty())
        co_return std::unexpected(ModelRequestError(AIProcessingError::generationFailed(
            QCoreApplication::translate("MapReduceNotes", "No part of the transcript could be processed."), runCause)));

    result.mergedNotes = mergedNotesText(parts, run.budget - kNotesReserve);
    co_return result;
}

} // namespace tessaro
