#include "platform/IcuRegex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <QtGlobal>

namespace tessaro {

namespace {

icu::UnicodeString unicodeString(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

/// The match the matcher stands on, with every group read back from the text.
RegexMatch currentMatch(icu::RegexMatcher& matcher, const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    RegexMatch match;
    match.start = matcher.start(status);
    match.end = matcher.end(status);
    const int32_t groupCount = matcher.groupCount();
    for (int32_t group = 0; group <= groupCount; ++group) {
        const int32_t start = matcher.start(group, status);
        const int32_t end = matcher.end(group, status);
        match.groups << (U_SUCCESS(status) && start >= 0 ? text.mid(start, end - start) : QString());
    }
    return match;
}

} // namespace

IcuRegex::IcuRegex(std::shared_ptr<const icu::RegexPattern> pattern)
    : m_pattern(std::move(pattern))
{
}

std::expected<IcuRegex, QString> IcuRegex::compile(const QString& pattern, Case matching)
{
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    const uint32_t flags = matching == Case::insensitive ? UREGEX_CASE_INSENSITIVE : 0;
    std::shared_ptr<const icu::RegexPattern> compiled(
        icu::RegexPattern::compile(unicodeString(pattern), flags, parseError, status));
    if (U_FAILURE(status) || !compiled) {
        return std::unexpected(QStringLiteral("%1 (posición %2)")
                                   .arg(QString::fromLatin1(u_errorName(status)))
                                   .arg(parseError.offset));
    }
    return IcuRegex(std::move(compiled));
}

IcuRegex IcuRegex::fixed(const QString& pattern, Case matching)
{
    auto compiled = compile(pattern, matching);
    if (!compiled)
        qFatal("Patrón fijo inválido «%s»: %s", qUtf8Printable(pattern), qUtf8Printable(compiled.error()));
    return std::move(*compiled);
}

std::optional<RegexMatch> IcuRegex::find(const QString& text, qsizetype from) const
{
    const icu::UnicodeString input = unicodeString(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(m_pattern->matcher(input, status));
    if (U_FAILURE(status) || from > text.size())
        return std::nullopt;
    if (!matcher->find(int64_t(from), status) || U_FAILURE(status))
        return std::nullopt;
    return currentMatch(*matcher, text);
}

std::optional<RegexMatch> IcuRegex::matchAtStart(const QString& text) const
{
    const icu::UnicodeString input = unicodeString(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(m_pattern->matcher(input, status));
    if (U_FAILURE(status) || !matcher->lookingAt(status) || U_FAILURE(status))
        return std::nullopt;
    return currentMatch(*matcher, text);
}

std::vector<RegexMatch> IcuRegex::findAll(const QString& text) const
{
    std::vector<RegexMatch> matches;
    const icu::UnicodeString input = unicodeString(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(m_pattern->matcher(input, status));
    if (U_FAILURE(status))
        return matches;
    // ICU steps past an empty match by itself, so the loop always ends.
    while (matcher->find(status) && U_SUCCESS(status))
        matches.push_back(currentMatch(*matcher, text));
    return matches;
}

QString IcuRegex::replacedAll(const QString& text, const QString& replacement) const
{
    const std::vector<RegexMatch> matches = findAll(text);
    if (matches.empty())
        return text;
    QString result;
    qsizetype copiedUntil = 0;
    for (const RegexMatch& match : matches) {
        result += QStringView(text).mid(copiedUntil, match.start - copiedUntil);
        result += replacement;
        copiedUntil = match.end;
    }
    result += QStringView(text).mid(copiedUntil);
    return result;
}

} // namespace tessaro
