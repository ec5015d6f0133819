#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableGenerator.h"
#include "ai/FoundationModelsAIService.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <expected>
#include <functional>

namespace tessaro {

/// How a photo pass asks one generator for its record with one prompt.
template <class T>
using AskGenerator =
    std::function<QCoro::Task<std::expected<T, ModelRequestError>>(const DeliverableGenerator& generator, QString prompt)>;

/// The prompt of a photo pass around the photos' part ("\n\n" and the note or the recognized
/// text, or nothing).
using PhotoPrompt = std::function<QString(const QString& photoText)>;

/// Logs that the photos did not fit in the context window of the pass `part`.
void logPhotosDoNotFit(const QString& part);

/// The request of a photo pass (summary, minutes, action items, decisions, insights, follow-ups,
/// takeaways). With an image generator and a note naming the photos, the photos go as images with
/// the note in the prompt; when they overflow the model's context window, the request is made
/// again on the plain generator with the text recognized in them instead (or none). Without
/// either, one request on the plain generator with no photo part: the recognized text stands in
/// only for photos that did not fit. Every other failure, the fallback's included, is returned.
template <class T>
QCoro::Task<std::expected<T, ModelRequestError>>
withPhotoFallback(QString part, const DeliverableGenerator* imageGenerator, FoundationModelsAIService::Prepared prepared,
                  const DeliverableGenerator& generator, PhotoPrompt prompt, AskGenerator<T> ask)
{
    // The prompts are built before each request: GCC 12 mishandles temporaries of an awaited call.
    if (!imageGenerator || !prepared.imagesNote) {
        const QString withoutPhotos = prompt(QString());
        auto answer = co_await ask(generator, withoutPhotos);
        co_return answer;
    }
    const QString withNote = prompt(QStringLiteral("\n\n") + *prepared.imagesNote);
    auto withImages = co_await ask(*imageGenerator, withNote);
    if (withImages)
        co_return withImages;
    const AIProcessingError* error = processingError(withImages.error());
    if (!error || error->errorCase != AIProcessingError::Case::contextOverflow)
        co_return withImages;
    logPhotosDoNotFit(part);
    const QString withText = prompt(prepared.imagesText ? QStringLiteral("\n\n") + *prepared.imagesText : QString());
    auto withoutImages = co_await ask(generator, withText);
    co_return withoutImages;
}

} // namespace tessaro
