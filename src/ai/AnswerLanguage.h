#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The language the language model answers the user in: the list of answer languages, the
// one-sentence instruction prompts carry for each, the detection of a text's language (held to
// the answer languages and helped by a hint), and the check that an answer came out in the
// expected language. Free functions; any thread.

namespace tessaro {

/// The 15 answer languages, codes in ascending order.
const QStringList& answerLanguageCodes();

/// A detected language: an answer-language code ("zh-Hant" for traditional Chinese) and the
/// detector's confidence, 0…1.
struct DetectedLanguage {
    QString code;
    double confidence = 0;
    friend bool operator==(const DetectedLanguage&, const DetectedLanguage&) = default;
};

/// Detection accepted for the answer language at this confidence or more.
inline constexpr double answerLanguageConfidence = 0.6;
/// An answer counts as written in another language only at this confidence or more.
inline constexpr double languageMismatchConfidence = 0.8;

/// The sentence, in the language of `identifier` (a code or a locale identifier), that tells the
/// model to answer in it; English for none or a language without a sentence of its own. Every
/// Portuguese gets the Brazilian sentence; Chinese in traditional script its own.
QString answerLanguageInstruction(const std::optional<QString>& identifier);

/// The answer language of the application: the language of the first of the user's preferred
/// languages (`QLocale::uiLanguages()` order) when it is an answer language, else "en".
QString preferredLanguageCode(const QStringList& preferredLanguages);

/// The answer language `text` is written in, with the detector's confidence; none when it cannot
/// tell. A `hint` identifier whose language is an answer language is favoured.
std::optional<DetectedLanguage> detectLanguage(const QString& text, const std::optional<QString>& hint = std::nullopt);

/// The language to answer a question in: the detected language of `text` when the detector is
/// at least 0.6 sure, else the fallback's language (English when that is no answer language).
QString answerLanguage(const QString& text, const QString& fallback);

/// As above, except that a question in the language the meeting was spoken in, when that is no
/// answer language, is answered in the fallback's language without further detection.
QString answerLanguage(const QString& text, const QString& fallback, const std::optional<QString>& spokenLanguage);

/// False only when the text (bracketed citations left out, at least 20 letters) is at least 0.8
/// surely in a language other than the expected one; true for an expected language that is no
/// answer language.
bool textMatchesLanguage(const QString& text, const QString& language);

/// The lower-case language code of an identifier ("pt-BR" → "pt"); none without one.
std::optional<QString> identifierLanguageCode(const QString& identifier);

} // namespace tessaro
