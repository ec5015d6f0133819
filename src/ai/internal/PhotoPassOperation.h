#pragma once

#include "ai/internal/DeliverableRunState.h"
#include "ai/internal/PassRunner.h"
#include "ai/internal/PhotoFallback.h"

#include <QString>

namespace tessaro {

/// The operation of a photo pass of the run: `prompt` followed by the photos' part, asked first
/// with the photos and, when they do not fit, with their recognized text (`withPhotoFallback`).
template <class T>
PassOperation<T> photoPassOperation(const DeliverableRunState& run, QString part, QString prompt, AskGenerator<T> ask)
{
    return [imageGenerator = run.imageGenerator, prepared = run.prepared, generator = &run.generator,
            part = std::move(part), prompt = std::move(prompt), ask = std::move(ask)] {
        return withPhotoFallback<T>(
            part, imageGenerator, prepared, *generator,
            [prompt](const QString& photoText) -> QString { return prompt + photoText; }, ask);
    };
}

} // namespace tessaro
