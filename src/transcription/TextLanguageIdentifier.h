#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>
#include <vector>

namespace tessaro {

/// One language a text may be written in.
struct LanguageHypothesis {
    /// Lower-case language code ("en", "es"…); Chinese is `kSimplifiedChinese` or `kTraditionalChinese`.
    QString language;
    /// Share of the text in that language, 0…1.
    double probability = 0;

    friend bool operator==(const LanguageHypothesis&, const LanguageHypothesis&) = default;
};

/// The two written forms of Chinese, told apart as separate languages.
inline constexpr QLatin1String kSimplifiedChinese{"zh-hans"};
inline constexpr QLatin1String kTraditionalChinese{"zh-hant"};

/// The languages of a written text, judged by CLD2 from the text alone.
class TextLanguageIdentifier {
public:
    /// At most `maximum` languages of `text`, most probable first. The probabilities are the
    /// shares of the text's letters in each language, so they sum to at most 1 (what is left is
    /// unattributed). Empty when the text is too short or too mixed to judge. A `hint` language
    /// (a code of this identifier) is favoured where the text leaves the choice open.
    std::vector<LanguageHypothesis> languageHypotheses(const QString& text, int maximum,
                                                       const std::optional<QString>& hint = std::nullopt) const;

    /// The language most of `text` is written in, even when CLD2 is unsure of it; none when no
    /// letter of the text could be scored.
    std::optional<QString> dominantLanguage(const QString& text) const;
};

} // namespace tessaro
