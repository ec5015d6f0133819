#pragma once

#include "platform/view/ModelListModel.h"

namespace tessaro {

/// What the language model list says about language models.
ModelListModel::Texts languageModelTexts();

/// What the sentence embedding model list says about the models that search by meaning.
ModelListModel::Texts sentenceEmbeddingModelTexts();

} // namespace tessaro
