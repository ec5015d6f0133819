#include "transcription/TextLanguageIdentifier.h"

// CLD2's header uses FILE without including its declaration.
#include <cstdio>

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>

#include <QByteArray>

#include <algorithm>
#include <array>
#include <limits>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// CLD2 keeps a few older codes; the catalogue knows these languages by their current ones.
QString languageCode(CLD2::Language language)
{
    const QString code = QString::fromLatin1(CLD2::LanguageCode(language)).toLower();
    if (code == u"zh")
        return kSimplifiedChinese;
    if (code == u"iw")
        return u"he"_s;
    if (code == u"no")
        return u"nb"_s;
    return code;
}

// The code CLD2 reads in a content-language hint for one of ours.
QByteArray hintCode(const QString& language)
{
    if (language == kSimplifiedChinese)
        return "zh";
    if (language == kTraditionalChinese)
        return "zh-Hant";
    if (language == u"nb")
        return "no";
    if (language == u"he")
        return "iw";
    return language.toLatin1();
}

} // namespace

std::vector<LanguageHypothesis> TextLanguageIdentifier::languageHypotheses(const QString& text, int maximum,
                                                                           const std::optional<QString>& hint) const
{
    if (maximum <= 0 || text.trimmed().isEmpty())
        return {};
    // CLD2 reads UTF-8 bytes; QString makes valid UTF-8 whatever the text's origin.
    const QByteArray utf8 = text.toUtf8();
    const int length = int(std::min<qsizetype>(utf8.size(), std::numeric_limits<int>::max()));

    std::array<CLD2::Language, 3> languages{};
    std::array<int, 3> percents{};
    std::array<double, 3> scores{};
    int textBytes = 0;
    bool reliable = false;
    int validPrefixBytes = 0;
    const QByteArray hintText = hint ? hintCode(*hint) : QByteArray();
    const CLD2::CLDHints hints{hint ? hintText.constData() : nullptr, nullptr, CLD2::UNKNOWN_ENCODING,
                               CLD2::UNKNOWN_LANGUAGE};
    CLD2::ExtDetectLanguageSummaryCheckUTF8(utf8.constData(), length, true, &hints, 0, languages.data(),
                                            percents.data(), scores.data(), nullptr, &textBytes, &reliable,
                                            &validPrefixBytes);
    // An answer CLD2 itself does not trust (very short or very mixed text) counts as none, so
    // that a few words never pass for evidence of a language.
    if (!reliable)
        return {};

    std::vector<LanguageHypothesis> hypotheses;
    for (std::size_t i = 0; i < languages.size() && int(hypotheses.size()) < maximum; ++i) {
        if (languages[i] == CLD2::UNKNOWN_LANGUAGE || percents[i] <= 0)
            continue;
        hypotheses.push_back({languageCode(languages[i]), percents[i] / 100.0});
    }
    return hypotheses;
}

std::optional<QString> TextLanguageIdentifier::dominantLanguage(const QString& text) const
{
    if (text.isEmpty())
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    const int length = int(std::min<qsizetype>(utf8.size(), std::numeric_limits<int>::max()));
    std::array<CLD2::Language, 3> languages{};
    std::array<int, 3> percents{};
    int scoredBytes = 0;
    bool reliable = false;
    const CLD2::Language language = CLD2::DetectLanguageSummary(utf8.constData(), length, true, languages.data(),
                                                                percents.data(), &scoredBytes, &reliable);
    // With no letters to score CLD2 still answers its default language.
    if (language == CLD2::UNKNOWN_LANGUAGE || scoredBytes == 0)
        return std::nullopt;
    return languageCode(language);
}

} // namespace tessaro
