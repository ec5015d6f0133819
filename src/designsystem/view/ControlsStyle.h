#pragma once

namespace tessaro {

/// Chooses the Qt Quick Controls style for the whole process: "Basic", the style the design system's
/// controls are built over and the one Qt's own dialogs then draw in. Without it Qt picks one from the
/// order in which QML files happen to import the controls (Fusion on Linux when a bare
/// `QtQuick.Controls` comes first, Basic when `QtQuick.Controls.Basic` does), which differed from one
/// launch to the next. Must run before any engine loads QML; later calls do nothing.
void pinControlsStyle();

} // namespace tessaro
