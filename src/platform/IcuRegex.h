#pragma once

#include <QString>
#include <QStringList>

#include <unicode/uversion.h>

#include <expected>
#include <memory>
#include <optional>
#include <vector>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace tessaro {

/// One match of an `IcuRegex`: positions in UTF-16 units of the searched text.
struct RegexMatch {
    qsizetype start = 0;
    qsizetype end = 0;
    QStringList groups; ///< the whole match, then each capture group (empty when it took no part)

    QString captured(int group = 0) const { return group < groups.size() ? groups[group] : QString(); }
};

/// A regular expression in ICU syntax (Unicode classes, word boundaries, lookahead), compiled once
/// and shared read-only between threads. The patterns of model-output checks are written for it.
class IcuRegex {
public:
    enum class Case { sensitive, insensitive };

    /// The compiled pattern, or ICU's description of why it does not compile.
    static std::expected<IcuRegex, QString> compile(const QString& pattern, Case matching = Case::sensitive);
    /// For the fixed patterns of the application: a pattern that does not compile stops the
    /// program at its first use (tests compile every one of them).
    static IcuRegex fixed(const QString& pattern, Case matching = Case::sensitive);

    /// The first match at or after `from`.
    std::optional<RegexMatch> find(const QString& text, qsizetype from = 0) const;
    /// A match that starts at the start of the text (without having to run to its end).
    std::optional<RegexMatch> matchAtStart(const QString& text) const;
    /// Every non-overlapping match, in order.
    std::vector<RegexMatch> findAll(const QString& text) const;
    bool containsMatch(const QString& text) const { return find(text).has_value(); }
    /// The text with every match replaced by `replacement` taken literally.
    QString replacedAll(const QString& text, const QString& replacement) const;

private:
    explicit IcuRegex(std::shared_ptr<const icu::RegexPattern> pattern);

    std::shared_ptr<const icu::RegexPattern> m_pattern;
};

} // namespace tessaro
