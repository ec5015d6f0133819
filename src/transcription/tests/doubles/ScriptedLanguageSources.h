#pragma once

#include "transcription/LanguageCapabilities.h"

#include <QSet>
#include <QStringList>

#include <atomic>

namespace tessaro::testing {

/// Capability answers a test sets, and how often each question was asked. Change the answers only
/// while nobody asks.
struct ScriptedLanguageSources {
    QStringList speech;
    QStringList dictation;
    QSet<QString> translation;
    bool modelAvailable = true;
    QSet<QString> modelLocales;
    std::atomic<int> speechAsked = 0;
    std::atomic<int> translationAsked = 0;
    std::atomic<int> modelAsked = 0;

    /// Sources answering from this object, which must outlive them.
    LanguageCapabilities::Sources sources()
    {
        return {
            .transcriptionLocales = [this] { ++speechAsked; return speechLocales(speech); },
            .dictationLocales = [this] { return speechLocales(dictation); },
            .translationLanguages = [this] { ++translationAsked; return translation; },
            .modelAvailability = [this] { return modelAvailable; },
            .modelSupportsLocale = [this](const SpeechLocale& locale) {
                ++modelAsked;
                return modelLocales.contains(locale.identifier());
            },
        };
    }
};

} // namespace tessaro::testing
