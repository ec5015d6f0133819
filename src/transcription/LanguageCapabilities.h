#pragma once

#include "transcription/LanguageCatalog.h"
#include "transcription/SpeechLocale.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>

namespace tessaro {

/// Which locales the two speech engines serve, which languages translate and what the on-device
/// language model supports, asked once and cached, and the tier of each language derived from
/// them. Thread-safe; the operations that ask the sources block while they answer, so call them
/// off the GUI thread. Two callers may ask at the same time: the first answer cached wins.
class LanguageCapabilities {
public:
    /// The questions asked of the system; each may be called from any thread.
    struct Sources {
        std::function<QList<SpeechLocale>()> transcriptionLocales;     ///< the speech engine's locales
        std::function<QList<SpeechLocale>()> dictationLocales;         ///< the dictation engine's locales
        std::function<QSet<QString>()> translationLanguages;           ///< lower-case codes that translate
        std::function<bool()> modelAvailability;                       ///< the language model can run
        std::function<bool(const SpeechLocale&)> modelSupportsLocale;  ///< the model writes in the locale
    };

    /// The two engines' locale lists.
    struct TranscriptionLocales {
        QList<SpeechLocale> speech;
        QList<SpeechLocale> dictation; ///< only languages of the catalogue's selectable ones
        friend bool operator==(const TranscriptionLocales&, const TranscriptionLocales&) = default;
    };

    /// The lists and the translation codes, as one consistent answer.
    struct Snapshot {
        QList<SpeechLocale> speech;
        QList<SpeechLocale> dictation;
        QSet<QString> translation;
    };

    explicit LanguageCapabilities(Sources sources);

    /// The process-wide instance over this computer's engines (created on first use).
    static LanguageCapabilities& shared();

    /// Both engines' locales; cached once both lists are non-empty.
    TranscriptionLocales supportedTranscriptionLocales();
    /// The locales and the translation codes; the codes are cached once the speech list is non-empty.
    Snapshot snapshot();
    /// The tier of each identifier (a repeated identifier appears once).
    QHash<QString, LanguageCatalog::Tier> tiers(const QStringList& identifiers);
    /// The tier of one locale given the engines' lists, the translation codes and whether the
    /// language model can run (asked about the locale only when it can).
    LanguageCatalog::Tier tier(const SpeechLocale& locale, const QList<SpeechLocale>& speech,
                               const QList<SpeechLocale>& dictation, const QSet<QString>& translation,
                               bool modelAvailable);
    /// Whether the language model writes in the locale; cached per identifier.
    bool modelSupports(const SpeechLocale& locale);

    /// Forgets the engines' lists and the translation codes, so that the next question asks again.
    /// Installing or removing a speech model changes what the speech engine serves.
    void forgetTranscriptionLocales();
    /// Forgets which locales the language model writes in: installing, removing or choosing a
    /// language model changes them.
    void forgetLanguageModel();

    /// The speech list followed by the dictation locales whose identifier it lacks.
    static QList<SpeechLocale> mergedLocales(const QList<SpeechLocale>& speech, const QList<SpeechLocale>& dictation);

private:
    TranscriptionLocales askTranscriptionLocales();

    const Sources m_sources;
    std::mutex m_mutex; ///< guards the three caches; never held while a source answers
    std::optional<TranscriptionLocales> m_transcription;
    std::optional<QSet<QString>> m_translation;
    QHash<QString, bool> m_minutes;
};

} // namespace tessaro
