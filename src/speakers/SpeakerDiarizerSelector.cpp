#include "speakers/SpeakerDiarizerSelector.h"

#include "speakers/internal/AcousticSpeakerDiarizer.h"
#include "speakers/internal/CoreAISpeakerDiarizer.h"
#include "speakers/internal/EngineSpeakerEmbedder.h"
#include "speakers/internal/FallbackSpeakerDiarizer.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro::SpeakerDiarizerSelector {

bool modelRuntimeAvailable()
{
    // The speaker model is made for a runtime that exists on no Linux system.
    return false;
}

Engine preferredEngine(const QString& resourceFolder)
{
    const QString modelPath = QDir(resourceFolder).filePath(kModelFileName.toString());
    if (modelRuntimeAvailable() && QFileInfo::exists(modelPath))
        return Engine::coreAI(modelPath);
    return Engine::acoustic();
}

std::unique_ptr<SpeakerDiarizationService> makeDiarizer(const Engine& engine)
{
    if (engine.kind == Engine::Kind::coreAI && modelRuntimeAvailable()) {
        return std::make_unique<FallbackSpeakerDiarizer>(
            std::make_unique<CoreAISpeakerDiarizer>(engine.modelPath,
                                                    AcousticSpeakerDiarizer(AcousticDiarizationConfiguration::modelDefaults()),
                                                    &loadSpeakerEmbeddingModel),
            std::make_unique<AcousticSpeakerDiarizer>());
    }
    return std::make_unique<AcousticSpeakerDiarizer>();
}

std::unique_ptr<SpeakerEmbedder> makeEmbedder(const Engine& engine)
{
    return std::make_unique<EngineSpeakerEmbedder>(engine, modelRuntimeAvailable(), AcousticSpeakerDiarizer(),
                                                   &loadSpeakerEmbeddingModel);
}

} // namespace tessaro::SpeakerDiarizerSelector
