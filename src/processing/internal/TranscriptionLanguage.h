#pragma once

#include "store/Meeting.h"
#include "transcription/SpeechLocale.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QSettings;

namespace tessaro {

/// How the language a meeting is transcribed in is settled: the meeting's own, else the
/// "transcriptionLanguage" setting when it names a language, else detection from the audio.
class TranscriptionLanguage {
public:
    TranscriptionLanguage() = delete;

    /// The outcome known before any audio is heard.
    struct Plan {
        /// The locale to transcribe in; none: detect the language from the meeting's audio.
        std::optional<SpeechLocale> locale;
        /// The identifier the setting fixed, to store on the meeting with no source; none when
        /// the meeting already has its language or the language is to be detected.
        std::optional<QString> settingLanguage;

        friend bool operator==(const Plan&, const Plan&) = default;
    };

    /// Most candidate languages offered to detection; more would take too long to probe.
    static constexpr int maximumCandidates = 6;
    /// Fewest candidate languages offered to detection.
    static constexpr int minimumCandidates = 2;

    /// The plan for `meeting`: its own language (the catalogue locale of it, the meeting left as
    /// it is); detection when the user asked for it or the setting is "auto" (or absent); else the
    /// setting's transcription identifier.
    static Plan plan(const Meeting& meeting, QSettings& defaults, const SpeechLocale& deviceLocale);

    /// The locale to transcribe a stored identifier in: for a language of the catalogue its
    /// transcription identifier (a region the identifier names is kept, otherwise the user's
    /// regional variant of the language applies); any other identifier exactly as it is.
    static SpeechLocale catalogueLocale(const QString& identifier, QSettings& defaults, const SpeechLocale& deviceLocale);

    /// How many candidate languages detection weighs: as many as the speech assets can keep
    /// reserved, at least 2 (below 3 the limit is raised to 2) and at most 6.
    static int candidateCount(int maximumReservedLocales);

    /// Stores a settled language on the meeting with its source (none for a language fixed by
    /// the setting) and `now` as its change time. Does not save.
    static void store(Meeting& meeting, const QString& language, std::optional<LanguageSource> source,
                      const QDateTime& now);
};

} // namespace tessaro
