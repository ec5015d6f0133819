#pragma once

#include <QString>

namespace tessaro {

/// The interface face: Inter when installed (scripts/install-deps adds it), else the desktop's general font.
QString interfaceFontFamily();

/// The face of big headings: Inter Display when installed, else the interface face.
QString displayFontFamily();

/// The serif display face: Newsreader when present, else Yrsa (Debian's fonts-yrsa-rasa), else the generic serif.
QString serifDisplayFontFamily();

/// A face whose default digits all have one width, for counters and timers (Qt 6.4 cannot switch on tabular figures).
QString tabularDigitsFontFamily();

/// The desktop's fixed-pitch face, for keyboard shortcuts.
QString monospaceFontFamily();

} // namespace tessaro
