#pragma once

#include "transcription/SpeechAssets.h"
#include "transcription/SpeechRecognizerFactory.h"
#include "transcription/TranscriptionService.h"

#include <memory>

namespace tessaro {

/// Transcription with this computer's speech engines. Per call: chooses the engine and locale,
/// reserves the locale and installs its model when one is missing, records the transcription
/// time, measures where the track has voice, and decodes only the voiced stretches (at most
/// `kMaxSpeechStretchSeconds` each, cut at pauses), reading the track in blocks so that only one
/// stretch is ever in memory. Holds no mutable state: one instance serves concurrent calls.
class SpeechTranscriptionService final : public TranscriptionService {
public:
    /// Tracks shorter than this give no segments.
    static constexpr double minimumDuration = 0.3;

    SpeechTranscriptionService(ChooseEngine chooseEngine, std::shared_ptr<SpeechRecognizerFactory> recognizers,
                               SpeechAssets assets);

    /// The engine whose locales the requested one resolves among (whisper first, then
    /// PocketSphinx), with the system locale's region as the fallback region.
    static std::optional<TranscriptionEngineChoice> defaultChooseEngine(const SpeechLocale& requested);

    std::expected<std::vector<TranscriptSegmentDTO>, TranscriptionError>
    transcribe(const QString& audioPath, const std::optional<SpeechLocale>& locale, Speaker speaker,
               const QStringList& vocabulary, const Progress& progress, std::stop_token stop) override;

    /// A result's text as a segment's: trimmed; for the dictation engine also emptied unless it
    /// holds a letter or a digit (the speech engine keeps punctuation-only results).
    static QString segmentText(const QString& text, TranscriptionEngine engine);

private:
    const ChooseEngine m_chooseEngine;
    const std::shared_ptr<SpeechRecognizerFactory> m_recognizers;
    const SpeechAssets m_assets;
};

} // namespace tessaro
