#pragma once

namespace tessaro {

/// Sends llama.cpp's and ggml's log lines to the AI log category instead of standard error
/// (process-wide, once). Their information lines become debug messages.
void routeLlamaLogToQt();

/// Starts llama.cpp's backends and routes its log, once per process; before any model is loaded.
void prepareLlamaRuntime();

} // namespace tessaro
