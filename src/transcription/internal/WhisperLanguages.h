#pragma once

#include "transcription/SpeechLocale.h"

#include <QList>
#include <QStringList>

namespace tessaro {

/// The locales the whisper engine serves, given whisper's language codes ("no" for Norwegian): whisper ignores regions, so a language of the catalogue
/// is offered in every regional variant the catalogue lists (its default identifier for the
/// unlisted ones) and any other language by its bare code.
QList<SpeechLocale> whisperLocales(const QStringList& whisperCodes);

} // namespace tessaro
