#pragma once

#include "transcription/SpeechLocale.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

namespace tessaro {

/// The languages the application knows, the regional variants it offers for transcription, what
/// each feature can do in a language, and how the transcription-language preferences resolve to
/// identifiers. No instances; every value is immutable and built once, safely, from any thread.
/// The preference functions read and write the settings object they are given (one per thread:
/// QSettings is reentrant, not thread-safe) and take the device locale to fall back on.
class LanguageCatalog {
public:
    LanguageCatalog() = delete;

    /// One catalogue row.
    struct Language {
        QString code;                      ///< lower-case ISO 639 code
        QString defaultIdentifier;         ///< BCP-47 identifier used when only the language is known
        QStringList transcriptionVariants; ///< offered regional variants; empty for unlisted languages
        friend bool operator==(const Language&, const Language&) = default;
    };

    /// What the system can do in a language.
    enum class Tier {
        complete,          ///< transcription and AI minutes
        transcriptionOnly, ///< transcription, minutes in another language
        translationOnly,   ///< no transcriber, but translation
        unsupported,
    };
    static QString rawValue(Tier tier);
    static std::optional<Tier> tier(const QString& rawValue);
    static const QList<Tier>& allTiers();

    /// A language to consider when detecting the spoken language, and the identifier to transcribe it with.
    struct DetectionCandidate {
        QString code;
        QString identifier;
        friend bool operator==(const DetectionCandidate&, const DetectionCandidate&) = default;
    };

    /// The 30 languages selectable for transcription, in catalogue order.
    static const QList<Language>& languages();
    /// The 9 further languages known only by their default identifier.
    static const QList<Language>& unlistedLanguages();
    /// The selectable languages followed by the unlisted ones.
    static const QList<Language>& allLanguages();
    /// The codes of the selectable languages.
    static const QSet<QString>& supportedCodes();
    /// The 15 codes in which AI minutes are written.
    static const QSet<QString>& minutesCodes();
    /// The minutes language of meetings whose spoken language the model cannot write: the setting
    /// "minutesLanguageForTranscriptionOnly" lower-cased (not trimmed) when it is a minutes code;
    /// else the language of `fallbackIdentifier` (a locale identifier) when it is one; else "en".
    static QString minutesLanguageForTranscriptionOnly(QSettings& defaults, const QString& fallbackIdentifier);
    /// The recogniser languages of the minutes codes, codes in ascending order (16 values).
    static const QStringList& minutesNLLanguages();
    /// The transcription variants of the selectable languages in catalogue order (51 identifiers).
    static const QStringList& allVariantIdentifiers();

    /// The locale's lower-case language code, or none.
    static std::optional<QString> languageCode(const SpeechLocale& locale);
    /// The row of `allLanguages()` whose code equals `code` lower-cased, or none.
    static std::optional<Language> language(const QString& code);
    /// The recogniser languages (CLD2 / whisper codes) of a code: "zh" gives "zh-Hans" and "zh-Hant".
    static QStringList nlLanguages(const QString& code);
    /// The catalogue code of a recogniser language: both Chinese scripts give "zh".
    static QString code(const QString& nlLanguage);

    // Transcription-language preferences. "auto" means: detect the spoken language.

    /// The identifier the device locale suggests: code-REGION, else the catalogue default, else the bare code.
    static QString defaultIdentifier(const SpeechLocale& deviceLocale);
    /// The identifier to transcribe with for a stored value ("auto" or an identifier).
    static QString transcriptionIdentifier(const QString& stored, const SpeechLocale& deviceLocale);
    /// "auto", or the identifier of a stored value whose language is selectable.
    static QString resolvedLanguageSetting(const QString& stored, const SpeechLocale& deviceLocale);
    /// The regional variant to use for a language: the pinned one, the device's, the catalogue default.
    static QString transcriptionVariant(const QString& code, QSettings& defaults, const SpeechLocale& deviceLocale);
    /// The identifier used under automatic detection when no language can be detected.
    static QString automaticTranscriptionIdentifier(QSettings& defaults, const SpeechLocale& deviceLocale);
    /// The one identifier for features that need a single language.
    static QString effectiveTranscriptionIdentifier(QSettings& defaults, const SpeechLocale& deviceLocale);
    /// The fixed transcription identifier, or none for automatic detection.
    static std::optional<QString> currentTranscriptionLanguage(QSettings& defaults, const SpeechLocale& deviceLocale);
    /// Up to 3 selectable codes of the most recent transcriptions, newest first.
    static QStringList recentLanguageCodes(QSettings& defaults);
    /// At most `limit` − 2 of the user's languages followed by Spanish and English, each with its variant.
    static QList<DetectionCandidate> detectionCandidates(QSettings& defaults, const SpeechLocale& deviceLocale,
                                                         const QStringList& preferredLanguages, int limit);
    /// Pins an identifier as its language's variant when it has a selectable language and a region.
    static void saveTranscriptionVariant(const QString& identifier, QSettings& defaults);
    /// The code-REGION identifiers of the locales with a selectable language and a region, plus the
    /// selection unless "auto", without duplicates, in display-name order.
    static QStringList selectableIdentifiers(const QList<SpeechLocale>& locales, const QString& selection);
    /// `selectableIdentifiers` restricted to one language.
    static QStringList variantIdentifiers(const QString& code, const QList<SpeechLocale>& locales,
                                          const QString& selection);
};

} // namespace tessaro
