#pragma once

#include "transcription/SpeechLocale.h"

#include <QList>
#include <QStringList>

namespace tessaro {

/// The catalogue's code of one of whisper's language codes: whisper writes Norwegian Bokmål "no",
/// the catalogue "nb"; every other code is the same in both.
QString catalogueLanguageCode(const QString& whisperCode);
/// whisper's code of a catalogue language code (the inverse of `catalogueLanguageCode`).
QString whisperLanguageCode(const QString& catalogueCode);

/// The locales the whisper engine serves, given whisper's language codes ("no" for Norwegian): whisper ignores regions, so a language of the catalogue
/// is offered in every regional variant the catalogue lists (its default identifier for the
/// unlisted ones) and any other language by its bare code.
QList<SpeechLocale> whisperLocales(const QStringList& whisperCodes);

} // namespace tessaro
