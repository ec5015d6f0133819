#pragma once

#include "transcription/SpeechAssets.h"
#include "transcription/SpeechLocale.h"
#include "transcription/SpeechRecognizerFactory.h"
#include "transcription/TextLanguageIdentifier.h"
#include "transcription/TranscriptionError.h"

#include <QString>

#include <expected>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tessaro {

/// A stretch of a track, in seconds from its start.
struct AudioWindow {
    double start = 0;
    double duration = 0;
    friend bool operator==(const AudioWindow&, const AudioWindow&) = default;
};

/// What one window said when transcribed in one language.
struct ProbeTranscript {
    QString text;                     ///< the final results, joined by spaces and trimmed
    std::optional<double> confidence; ///< the engine's mean confidence, when it gives one
    friend bool operator==(const ProbeTranscript&, const ProbeTranscript&) = default;
};

/// Gathers the evidence of spoken-language detection from one window of a track at a time.
class LanguageProbe {
public:
    virtual ~LanguageProbe() = default;

    /// The window transcribed in `locale`; the empty transcript when no engine serves the
    /// language. Blocking. Fails with the engine's, the model installation's or the window's
    /// error (`audioUnreadable` when the window lies outside the track).
    virtual std::expected<ProbeTranscript, TranscriptionError>
    transcribe(const QString& audioPath, const SpeechLocale& locale, AudioWindow window, std::stop_token stop) = 0;

    /// The languages the window sounds like, judged from the audio; none when no engine here can
    /// judge that (then the transcripts are the evidence). Blocking; fails like `transcribe`.
    virtual std::optional<std::expected<std::vector<LanguageHypothesis>, TranscriptionError>>
    identify(const QString& audioPath, AudioWindow window, std::stop_token stop) = 0;
};

/// The probe over this computer's speech engines. Each call copies its window into a temporary
/// "language-probe-<UUID>.caf" (16 kHz mono float) and removes it on every way out.
class SpeechLanguageProbe final : public LanguageProbe {
public:
    SpeechLanguageProbe(ChooseEngine chooseEngine, std::shared_ptr<SpeechRecognizerFactory> recognizers,
                        SpeechAssets assets);

    std::expected<ProbeTranscript, TranscriptionError>
    transcribe(const QString& audioPath, const SpeechLocale& locale, AudioWindow window, std::stop_token stop) override;

    std::optional<std::expected<std::vector<LanguageHypothesis>, TranscriptionError>>
    identify(const QString& audioPath, AudioWindow window, std::stop_token stop) override;

    /// Copies the window of `audioPath` into a new temporary window file and gives its path.
    /// Fails with `audioUnreadable` (the file's name) when the window starts outside the track
    /// or holds no audio, or with the reason the track cannot be read or the copy written.
    static std::expected<QString, TranscriptionError> extractWindow(const QString& audioPath, AudioWindow window);

    /// The samples of a window file; fails with `audioUnreadable`.
    static std::expected<std::vector<float>, TranscriptionError> readWindow(const QString& windowPath);

private:
    const ChooseEngine m_chooseEngine;
    const std::shared_ptr<SpeechRecognizerFactory> m_recognizers;
    const SpeechAssets m_assets;
};

} // namespace tessaro
