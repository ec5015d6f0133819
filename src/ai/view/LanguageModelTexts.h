#pragma once

#include "platform/view/ModelListModel.h"

namespace tessaro {

/// What the language model list says about language models.
ModelListModel::Texts languageModelTexts();

} // namespace tessaro
