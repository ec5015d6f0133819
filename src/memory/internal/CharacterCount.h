#pragma once

#include <QStringView>

namespace tessaro::MeetingMemory {

/// The number of characters as the user sees them (grapheme clusters) in the text.
qsizetype characterCount(QStringView text);

} // namespace tessaro::MeetingMemory
