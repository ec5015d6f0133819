#include "ai/AnswerLanguage.h"

#include "transcription/LanguageCatalog.h"
#include "transcription/TextLanguageIdentifier.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QString english = u"en"_s;

bool isAnswerLanguage(const QString& code)
{
    return answerLanguageCodes().contains(code);
}

/// The code of a language for instructions: Chinese in traditional script is "zh-Hant".
std::optional<QString> normalizedInstructionCode(const QString& identifier)
{
    const auto code = identifierLanguageCode(identifier);
    if (!code)
        return std::nullopt;
    if (*code == u"zh"_s && QLocale(identifier).script() == QLocale::TraditionalHanScript)
        return u"zh-Hant"_s;
    return code;
}

/// The detector's language as an answer-language code: "zh-Hant" for traditional Chinese,
/// "zh" for simplified.
QString answerCode(const QString& recognized)
{
    if (recognized == kTraditionalChinese)
        return u"zh-Hant"_s;
    if (recognized == kSimplifiedChinese)
        return u"zh"_s;
    return recognized;
}

/// The detector's languages that stand for an answer language.
bool isRecognizerLanguage(const QString& recognized)
{
    return isAnswerLanguage(LanguageCatalog::code(answerCode(recognized)));
}

QString fallbackCode(const QString& fallback)
{
    const auto code = identifierLanguageCode(fallback);
    return code && isAnswerLanguage(*code) ? *code : english;
}

qsizetype letterCount(const QString& text)
{
    const auto codePoints = text.toUcs4();
    return std::ranges::count_if(codePoints, [](char32_t c) { return QChar::isLetter(c); });
}

} // namespace

const QStringList& answerLanguageCodes()
{
    static const QStringList codes = [] {
        QStringList list = LanguageCatalog::minutesCodes().values();
        std::ranges::sort(list);
        return list;
    }();
    return codes;
}

std::optional<QString> identifierLanguageCode(const QString& identifier)
{
    static const QRegularExpression separator(u"[-_]"_s);
    static const QRegularExpression letters(u"^[a-z]{2,3}$"_s);
    const QString language = identifier.section(separator, 0, 0).toLower();
    if (!letters.match(language).hasMatch())
        return std::nullopt;
    return language;
}

QString answerLanguageInstruction(const std::optional<QString>& identifier)
{
    static const QHash<QString, QString> instructions{
        {u"es"_s, u"Responde siempre en español."_s},
        {u"pt"_s, u"Responda sempre em português do Brasil."_s},
        {u"fr"_s, u"Réponds toujours en français."_s},
        {u"de"_s, u"Antworte immer auf Deutsch."_s},
        {u"it"_s, u"Rispondi sempre in italiano."_s},
        {u"ja"_s, u"必ず日本語で答えてください。"_s},
        {u"ko"_s, u"항상 한국어로 답하세요."_s},
        {u"zh"_s, u"请始终用简体中文回答。"_s},
        {u"zh-Hant"_s, u"請一律以繁體中文回答。"_s},
        {u"da"_s, u"Svar altid på dansk."_s},
        {u"nl"_s, u"Antwoord altijd in het Nederlands."_s},
        {u"nb"_s, u"Svar alltid på norsk bokmål."_s},
        {u"sv"_s, u"Svara alltid på svenska."_s},
        {u"tr"_s, u"Her zaman Türkçe yanıt ver."_s},
        {u"vi"_s, u"Luôn trả lời bằng tiếng Việt."_s},
    };
    const auto code = identifier ? normalizedInstructionCode(*identifier) : std::nullopt;
    if (code) {
        if (const auto found = instructions.constFind(*code); found != instructions.constEnd())
            return *found;
    }
    return u"Always answer in English."_s;
}

QString preferredLanguageCode(const QStringList& preferredLanguages)
{
    return fallbackCode(preferredLanguages.value(0));
}

std::optional<DetectedLanguage> detectLanguage(const QString& text, const std::optional<QString>& hint)
{
    std::optional<QString> hintLanguage;
    if (hint) {
        if (const auto code = identifierLanguageCode(*hint); code && isAnswerLanguage(*code))
            hintLanguage = *code == u"zh"_s ? QString(kSimplifiedChinese) : *code;
    }
    // Held to the answer languages: the most probable of them among the detector's answers.
    for (const auto& hypothesis : TextLanguageIdentifier().languageHypotheses(text, 3, hintLanguage)) {
        if (isRecognizerLanguage(hypothesis.language))
            return DetectedLanguage{answerCode(hypothesis.language), hypothesis.probability};
    }
    return std::nullopt;
}

QString answerLanguage(const QString& text, const QString& fallback)
{
    const QString fallbackLanguage = fallbackCode(fallback);
    const auto detected = detectLanguage(text, fallbackLanguage);
    if (!detected || detected->confidence < answerLanguageConfidence)
        return fallbackLanguage;
    return detected->code;
}

QString answerLanguage(const QString& text, const QString& fallback, const std::optional<QString>& spokenLanguage)
{
    const auto spokenCode = spokenLanguage ? identifierLanguageCode(*spokenLanguage) : std::nullopt;
    if (!spokenCode || isAnswerLanguage(*spokenCode))
        return answerLanguage(text, fallback);
    // The meeting was held in a language outside the answer languages: a question in that same
    // language is answered in the fallback's.
    const auto dominant = TextLanguageIdentifier().dominantLanguage(text);
    if (dominant && LanguageCatalog::code(answerCode(*dominant)) == *spokenCode)
        return fallbackCode(fallback);
    return answerLanguage(text, fallback);
}

bool textMatchesLanguage(const QString& text, const QString& language)
{
    const auto expected = identifierLanguageCode(language);
    if (!expected || !isAnswerLanguage(*expected))
        return true;
    static const QRegularExpression citations(u"\\[[^\\]]*\\]"_s);
    QString withoutCitations = text;
    withoutCitations.replace(citations, u" "_s);
    if (letterCount(withoutCitations) < 20)
        return true;
    const auto detected = detectLanguage(withoutCitations);
    if (!detected || detected->confidence < languageMismatchConfidence)
        return true;
    const QString detectedCode = LanguageCatalog::code(detected->code);
    return isAnswerLanguage(detectedCode) && detectedCode == *expected;
}

} // namespace tessaro
