#pragma once

#include "speakers/SpeakerDiarizationService.h"
#include "speakers/SpeakerEmbedder.h"

#include <QString>

#include <memory>

namespace tessaro {

/// Chooses the speaker engine of this computer and builds the diarizer and the embedder on it.
/// The model engine needs the speaker model file among the application's resources and a
/// runtime to run it; Linux has no such runtime, so the acoustic engine runs alone here.
namespace SpeakerDiarizerSelector {

/// The model engine with its model file, or the acoustic engine.
struct Engine {
    enum class Kind { coreAI, acoustic };

    Kind kind = Kind::acoustic;
    QString modelPath; ///< the model file; empty for the acoustic engine

    static Engine coreAI(QString modelPath) { return {Kind::coreAI, std::move(modelPath)}; }
    static Engine acoustic() { return {}; }

    friend bool operator==(const Engine&, const Engine&) = default;
};

/// The model file's name among the resources.
inline constexpr QStringView kModelFileName = u"SpeakerEmbedding.aimodel";

/// True where a runtime for the speaker model exists (never on Linux).
bool modelRuntimeAvailable();

/// The model engine when `resourceFolder` holds the model file and the runtime exists,
/// otherwise the acoustic engine.
Engine preferredEngine(const QString& resourceFolder);

/// The diarizer of an engine: the model-based one falling back to the acoustic one when the
/// runtime exists, otherwise the acoustic diarizer alone.
std::unique_ptr<SpeakerDiarizationService> makeDiarizer(const Engine& engine);

/// The speaker embedder of an engine (model first, acoustic when the model fails).
std::unique_ptr<SpeakerEmbedder> makeEmbedder(const Engine& engine);

} // namespace SpeakerDiarizerSelector

} // namespace tessaro
