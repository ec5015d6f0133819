#include "transcription/LanguageCapabilities.h"

#include "transcription/TranscriptionEngine.h"
#include "transcription/internal/LinuxLanguageSources.h"

namespace tessaro {

LanguageCapabilities::LanguageCapabilities(Sources sources)
    : m_sources(std::move(sources))
{
}

LanguageCapabilities& LanguageCapabilities::shared()
{
    static LanguageCapabilities instance(linuxLanguageSources());
    return instance;
}

LanguageCapabilities::TranscriptionLocales LanguageCapabilities::askTranscriptionLocales()
{
    TranscriptionLocales fresh{m_sources.transcriptionLocales(), {}};
    // The dictation engine is never offered for a language outside the selectable ones.
    for (const SpeechLocale& locale : m_sources.dictationLocales()) {
        const auto code = LanguageCatalog::languageCode(locale);
        if (code && LanguageCatalog::supportedCodes().contains(*code))
            fresh.dictation.append(locale);
    }
    return fresh;
}

LanguageCapabilities::TranscriptionLocales LanguageCapabilities::supportedTranscriptionLocales()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_transcription)
            return *m_transcription;
    }
    TranscriptionLocales fresh = askTranscriptionLocales();
    std::lock_guard lock(m_mutex);
    if (m_transcription)
        return *m_transcription;
    if (!fresh.speech.isEmpty() && !fresh.dictation.isEmpty())
        m_transcription = fresh;
    return fresh;
}

LanguageCapabilities::Snapshot LanguageCapabilities::snapshot()
{
    const TranscriptionLocales lists = supportedTranscriptionLocales();
    {
        std::lock_guard lock(m_mutex);
        if (m_translation)
            return {lists.speech, lists.dictation, *m_translation};
    }
    QSet<QString> fresh = m_sources.translationLanguages();
    std::lock_guard lock(m_mutex);
    if (m_translation)
        return {lists.speech, lists.dictation, *m_translation};
    if (!lists.speech.isEmpty())
        m_translation = fresh;
    return {lists.speech, lists.dictation, fresh};
}

bool LanguageCapabilities::modelSupports(const SpeechLocale& locale)
{
    const QString key = locale.identifier();
    {
        std::lock_guard lock(m_mutex);
        if (const auto it = m_minutes.constFind(key); it != m_minutes.cend())
            return *it;
    }
    const bool supports = m_sources.modelSupportsLocale(locale);
    std::lock_guard lock(m_mutex);
    m_minutes.insert(key, supports);
    return supports;
}

LanguageCatalog::Tier LanguageCapabilities::tier(const SpeechLocale& locale, const QList<SpeechLocale>& speech,
                                                 const QList<SpeechLocale>& dictation, const QSet<QString>& translation,
                                                 bool modelAvailable)
{
    const auto choice = TranscriptionEngineChoice::choose(locale, SpeechLocale::system(), speech, dictation);
    const QString code = LanguageCatalog::languageCode(locale).value_or(QString());
    const bool modelWrites = modelAvailable && modelSupports(locale);
    if (!choice)
        return translation.contains(code) ? LanguageCatalog::Tier::translationOnly : LanguageCatalog::Tier::unsupported;
    return modelWrites && LanguageCatalog::minutesCodes().contains(code) ? LanguageCatalog::Tier::complete
                                                                          : LanguageCatalog::Tier::transcriptionOnly;
}

QHash<QString, LanguageCatalog::Tier> LanguageCapabilities::tiers(const QStringList& identifiers)
{
    const Snapshot answer = snapshot();
    const bool modelAvailable = m_sources.modelAvailability();
    QHash<QString, LanguageCatalog::Tier> result;
    for (const QString& identifier : identifiers) {
        result.insert(identifier, tier(SpeechLocale::fromIdentifier(identifier), answer.speech, answer.dictation,
                                       answer.translation, modelAvailable));
    }
    return result;
}

void LanguageCapabilities::forgetTranscriptionLocales()
{
    std::lock_guard lock(m_mutex);
    m_transcription.reset();
    m_translation.reset();
}

void LanguageCapabilities::forgetLanguageModel()
{
    std::lock_guard lock(m_mutex);
    m_minutes.clear();
}

QList<SpeechLocale> LanguageCapabilities::mergedLocales(const QList<SpeechLocale>& speech,
                                                        const QList<SpeechLocale>& dictation)
{
    QSet<QString> seen;
    for (const SpeechLocale& locale : speech)
        seen.insert(locale.identifier());
    QList<SpeechLocale> merged = speech;
    for (const SpeechLocale& locale : dictation) {
        if (!seen.contains(locale.identifier()))
            merged.append(locale);
    }
    return merged;
}

} // namespace tessaro
