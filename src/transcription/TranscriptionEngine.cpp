#include "transcription/TranscriptionEngine.h"

#include "transcription/SpeechLocales.h"

namespace tessaro {

using namespace Qt::StringLiterals;

QString rawValue(TranscriptionEngine engine)
{
    switch (engine) {
    case TranscriptionEngine::speech:
        return u"speech"_s;
    case TranscriptionEngine::dictation:
        return u"dictation"_s;
    }
    return {};
}

std::optional<TranscriptionEngine> transcriptionEngine(const QString& rawValue)
{
    if (rawValue == u"speech"_s)
        return TranscriptionEngine::speech;
    if (rawValue == u"dictation"_s)
        return TranscriptionEngine::dictation;
    return std::nullopt;
}

std::optional<TranscriptionEngineChoice> TranscriptionEngineChoice::choose(const SpeechLocale& requested,
                                                                           const SpeechLocale& current,
                                                                           const QList<SpeechLocale>& speech,
                                                                           const QList<SpeechLocale>& dictation)
{
    if (const auto locale = resolveLocale(requested, speech, current))
        return TranscriptionEngineChoice{TranscriptionEngine::speech, *locale};
    if (const auto locale = resolveLocale(requested, dictation, current))
        return TranscriptionEngineChoice{TranscriptionEngine::dictation, *locale};
    return std::nullopt;
}

} // namespace tessaro
