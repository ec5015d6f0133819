#pragma once

#include "transcription/LanguageCatalog.h"
#include "transcription/SpeechLocale.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class QSettings;

// The language the minutes are written in when the model supports the meeting's spoken language
// for transcription only: the user's choice for such meetings, else the application's language,
// else English.

namespace tessaro::MinutesLanguageChoice {

/// The setting with the user's minutes language for transcription-only languages (a language code).
inline constexpr auto settingKey = "minutesLanguageForTranscriptionOnly";

/// What a language supports, asked of the language capabilities for a locale.
using LanguageTierProvider = std::function<QCoro::Task<LanguageCatalog::Tier>(SpeechLocale)>;

/// The minutes language the user chose, lower-cased, when it is one of the minutes languages;
/// else the language of `applicationLanguage` (a code or locale identifier) when it is one; else "en".
QString resolvedMinutesLanguage(QSettings& defaults, const QString& applicationLanguage);

/// The application's language: its first preferred interface language that is an answer language,
/// else "en".
QString applicationLanguage();

/// The minutes language of a meeting whose language is `language`: none when it has none, when
/// its catalogue locale's tier is not `transcriptionOnly`, when its code is unknown or when the
/// minutes language `resolved` is that same language; else `resolved`. `catalogueLocale` gives
/// the locale whose tier is asked.
QCoro::Task<std::optional<QString>> transcriptionOnlyMinutesLanguage(
    QUuid meetingID, std::optional<QString> language, std::function<SpeechLocale(QString)> catalogueLocale,
    LanguageTierProvider tier, QString resolved);

} // namespace tessaro::MinutesLanguageChoice
