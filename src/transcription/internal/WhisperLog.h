#pragma once

namespace tessaro {

/// Sends whisper.cpp's and ggml's log lines to the speech transcription log category instead of
/// standard error (process-wide, once). Their information lines become debug messages.
void routeWhisperLogToQt();

} // namespace tessaro
