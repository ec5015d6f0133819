#include "transcription/internal/WhisperDecodingParameters.h"

#include "transcription/internal/WhisperContext.h"

namespace tessaro {

whisper_full_params whisperDecodingParameters(const QByteArray& language, const QByteArray& prompt,
                                              const WhisperDecoding& decoding, std::stop_token* stop)
{
    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.n_threads = decoding.threads > 0 ? decoding.threads : whisperThreadCount();
    params.language = language.constData();
    params.translate = false;
    params.print_progress = false;
    params.print_realtime = false;
    params.print_special = false;
    params.print_timestamps = false;
    // Every stretch stands alone: text carried over from the previous stretch is how whisper
    // keeps repeating itself after a loop or through silence.
    params.no_context = true;
    params.initial_prompt = prompt.isEmpty() ? nullptr : prompt.constData();
    params.carry_initial_prompt = true;
    // Against text invented in quiet passages: no blank start, no "(music)"-like tokens, windows
    // whisper judges silent (no-speech probability over 0.6 and unlikely text) dropped.
    params.suppress_blank = true;
    params.suppress_nst = true;
    params.no_speech_thold = 0.6f;
    params.logprob_thold = -1.0f;
    params.entropy_thold = 2.4f;
    params.temperature = 0.0f;
    params.temperature_inc = decoding.temperatureFallback ? 0.2f : 0.0f;
    params.abort_callback = [](void* data) { return static_cast<std::stop_token*>(data)->stop_requested(); };
    params.abort_callback_user_data = stop;
    params.encoder_begin_callback = [](whisper_context*, whisper_state*, void* data) {
        return !static_cast<std::stop_token*>(data)->stop_requested();
    };
    params.encoder_begin_callback_user_data = stop;
    return params;
}

} // namespace tessaro
