#pragma once

#include "platform/view/ModelListModel.h"

namespace tessaro {

/// What the speech model list says about speech models.
ModelListModel::Texts speechModelTexts();

} // namespace tessaro
