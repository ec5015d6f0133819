#pragma once

#include "speakers/SpeakerEmbedder.h"
#include "speakers/SpeakerEmbedding.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <expected>
#include <memory>

namespace tessaro {

/// The voice of a recorded enrollment sample, computed by `embedder` off the GUI thread; the
/// user-facing reason when the sample gives none (too little speech, unreadable audio).
QCoro::Task<std::expected<SpeakerEmbedding, QString>> embedVoiceSample(std::shared_ptr<const SpeakerEmbedder> embedder,
                                                                       QString path);

} // namespace tessaro
