#pragma once

#include "transcription/SpeechLocale.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaro {

/// The two speech engines: `speech` is whisper.cpp (every language whisper knows, while a speech
/// model is installed); `dictation` is PocketSphinx (US English, always there).
enum class TranscriptionEngine {
    speech,
    dictation,
};

/// "speech" or "dictation".
QString rawValue(TranscriptionEngine engine);
/// The engine of a raw value (exact, case-sensitive), or none.
std::optional<TranscriptionEngine> transcriptionEngine(const QString& rawValue);

/// Which engine to build and the supported locale it runs in (already resolved; may differ from
/// the requested one).
struct TranscriptionEngineChoice {
    TranscriptionEngine engine = TranscriptionEngine::speech;
    SpeechLocale locale;

    friend bool operator==(const TranscriptionEngineChoice&, const TranscriptionEngineChoice&) = default;

    /// The speech engine when `requested` resolves among its locales, else the dictation engine
    /// when it resolves among those, else none. `current` gives the region preferred when the
    /// request has none.
    static std::optional<TranscriptionEngineChoice> choose(const SpeechLocale& requested, const SpeechLocale& current,
                                                           const QList<SpeechLocale>& speech,
                                                           const QList<SpeechLocale>& dictation);
};

} // namespace tessaro
