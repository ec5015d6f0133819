#pragma once

namespace tessaro {

/// Sends PocketSphinx's own messages to our log instead of standard error: errors as
/// warnings of "SpeechTranscription", warnings as debug lines, the rest (its configuration
/// dump, progress notes) nowhere. Process-wide; calling it again does nothing.
void routePocketSphinxLog();

} // namespace tessaro
