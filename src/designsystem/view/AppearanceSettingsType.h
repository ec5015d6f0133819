#pragma once

#include "designsystem/AppearanceSettings.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace tessaro {

/// Names the appearance settings (`Theme.settings`) as a QML type, so that a settings view can
/// take them as a typed required property.
struct AppearanceSettingsType {
    Q_GADGET
    QML_FOREIGN(tessaro::AppearanceSettings)
    QML_NAMED_ELEMENT(AppearanceSettings)
    QML_UNCREATABLE("The theme owns the appearance settings")
};

} // namespace tessaro
