#pragma once

#include "platform/ModelDescriptor.h"
#include "platform/ModelStore.h"

#include <QList>
#include <QString>

class QSettings;

namespace tessaro {

/// Setting: the folder URL the model files are downloaded from (the file name is appended).
inline constexpr auto speechModelsDownloadBaseKey = "speechModels.downloadBaseURL";
/// Setting: the id of the installed model that transcribes ("tiny", "base", "small").
inline constexpr auto speechModelsChosenKey = "speechModels.chosen";
/// The published home of the standard whisper.cpp models.
inline constexpr auto defaultSpeechModelsDownloadBase = "https://huggingface.co/ggerganov/whisper.cpp/resolve/main";

/// The standard multilingual whisper ggml models, smallest first, with the SHA-1 digests their
/// publisher lists, downloaded from the base URL in `defaults` (the Hugging Face home of
/// whisper.cpp when unset).
QList<ModelDescriptor> defaultSpeechModels(QSettings& defaults);

/// "<application data>/Tessaro/speech models".
QString defaultSpeechModelsFolder();

/// The store of speech models: `models` in `folder` ("speech models" in the application's data
/// folder when empty), the one that transcribes named by "speechModels.chosen".
ModelStore speechModelStore(QList<ModelDescriptor> models, const QString& folder = {});

} // namespace tessaro
