#include "processing/redaction/internal/SensitiveDataDetection.h"

#include "processing/redaction/internal/CheckDigits.h"
#include "processing/redaction/internal/WordClasses.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype healthLookAhead = 60;
constexpr int healthGrowthWords = 4;
constexpr qsizetype ibanMinimum = 15;
constexpr qsizetype ibanMaximum = 34;

using Confirmation = bool (*)(const QString& text, const RegexMatch& match, const SensitivePatterns& patterns);

void appendConfirmed(const QString& text, const std::optional<IcuRegex>& pattern, const SensitivePatterns& patterns,
                     Confirmation confirmed, RedactionCategory category, std::vector<RedactionCandidate>& out)
{
    if (!pattern)
        return;
    for (const RegexMatch& match : pattern->findAll(text)) {
        if (confirmed(text, match, patterns))
            out.push_back({match.start, match.end - match.start, category, std::nullopt});
    }
}

QStringView matched(const QString& text, const RegexMatch& match)
{
    return QStringView(text).mid(match.start, match.end - match.start);
}

std::vector<int> digitsOf(const QString& text, const RegexMatch& match)
{
    return CheckDigits::digitsOf(matched(text, match));
}

bool isMoney(const QString& text, const RegexMatch& match, const SensitivePatterns& patterns)
{
    return patterns.isMoney(text, match.start, match.end - match.start);
}

/// The IBAN inside a match that may have run on into a following code-like word: the longest
/// prefix of its characters (spaces aside) that passes the check, as a length from the match.
std::optional<qsizetype> ibanLength(QStringView match)
{
    QString characters;
    std::vector<qsizetype> offsetAfter;
    for (qsizetype i = 0; i < match.size(); ++i) {
        if (match[i] == u' ')
            continue;
        characters += match[i];
        offsetAfter.push_back(i + 1);
    }
    if (characters.size() < ibanMinimum)
        return std::nullopt;
    for (qsizetype length = std::min(characters.size(), ibanMaximum); length >= ibanMinimum; --length) {
        if (CheckDigits::passesIban(QStringView(characters).left(length)))
            return offsetAfter[std::size_t(length - 1)];
    }
    return std::nullopt;
}

/// The end of a health finding grown over the words after it: at most four content words joined
/// by single runs of spaces or tabs, bridging one preposition between two of them.
qsizetype grownHealthEnd(const QString& text, qsizetype matchEnd)
{
    const qsizetype limit = std::min(text.size(), matchEnd + healthLookAhead);
    if (matchEnd >= limit)
        return matchEnd;
    qsizetype scan = matchEnd;
    qsizetype accepted = matchEnd;
    int contentWords = 0;
    bool afterPreposition = false;
    for (const WordToken& token : WordClasses::tokens(text, matchEnd, limit)) {
        const QStringView gap = QStringView(text).mid(scan, token.start - scan);
        if (!std::all_of(gap.begin(), gap.end(), [](QChar c) { return c == u' ' || c == u'\t'; }))
            break;
        if (token.wordClass == WordClass::content || token.wordClass == WordClass::number) {
            accepted = scan = token.end;
            ++contentWords;
            afterPreposition = false;
        } else if (token.wordClass == WordClass::preposition) {
            if (afterPreposition)
                break;
            afterPreposition = true;
            scan = token.end;
        } else {
            break;
        }
        if (contentWords >= healthGrowthWords)
            break;
    }
    return accepted;
}

} // namespace

void SensitiveDataDetection::bankAccounts(const QString& text, const SensitivePatterns& patterns,
                                          std::vector<RedactionCandidate>& out)
{
    appendConfirmed(
        text, patterns.cbu, patterns,
        [](const QString& t, const RegexMatch& m, const SensitivePatterns&) {
            return CheckDigits::passesCbu(digitsOf(t, m));
        },
        RedactionCategory::bankAccount, out);
    if (!patterns.iban)
        return;
    for (const RegexMatch& match : patterns.iban->findAll(text)) {
        if (const auto length = ibanLength(matched(text, match)))
            out.push_back({match.start, *length, RedactionCategory::bankAccount, std::nullopt});
    }
}

void SensitiveDataDetection::paymentCards(const QString& text, const SensitivePatterns& patterns,
                                          std::vector<RedactionCandidate>& out)
{
    if (!patterns.card)
        return;
    for (const RegexMatch& match : patterns.card->findAll(text)) {
        const std::vector<int> digits = digitsOf(text, match);
        if (digits.size() < 13 || digits.size() > 19 || CheckDigits::allSameDigit(digits)
            || !CheckDigits::passesLuhn(digits))
            continue;
        QString lastDigits;
        for (auto it = digits.end() - 4; it != digits.end(); ++it)
            lastDigits += QChar(char16_t(u'0' + *it));
        out.push_back({match.start, match.end - match.start, RedactionCategory::paymentCard, lastDigits});
    }
}

void SensitiveDataDetection::nationalIds(const QString& text, const SensitivePatterns& p,
                                         std::vector<RedactionCandidate>& out)
{
    const auto id = RedactionCategory::nationalId;
    appendConfirmed(
        text, p.cuit, p,
        [](const QString& t, const RegexMatch& m, const SensitivePatterns&) {
            return CheckDigits::passesCuit(digitsOf(t, m));
        },
        id, out);
    appendConfirmed(
        text, p.dniDotted, p,
        [](const QString& t, const RegexMatch& m, const SensitivePatterns& s) { return !isMoney(t, m, s); }, id, out);
    appendConfirmed(
        text, p.dniPlain, p,
        [](const QString& t, const RegexMatch& m, const SensitivePatterns& s) {
            return !isMoney(t, m, s) && s.hasContext(t, m.start, s.idContext);
        },
        id, out);
    const Confirmation spanishIdentity = [](const QString& t, const RegexMatch& m, const SensitivePatterns&) {
        return CheckDigits::passesSpanishIdentity(matched(t, m));
    };
    appendConfirmed(text, p.spanishDNI, p, spanishIdentity, id, out);
    appendConfirmed(text, p.spanishNIE, p, spanishIdentity, id, out);
    appendConfirmed(
        text, p.cpfFormatted, p,
        [](const QString& t, const RegexMatch& m, const SensitivePatterns&) {
            return CheckDigits::passesCpf(digitsOf(t, m));
        },
        id, out);
    appendConfirmed(
        text, p.cpfPlain, p,
        [](const QString& t, const RegexMatch& m, const SensitivePatterns& s) {
            return CheckDigits::passesCpf(digitsOf(t, m)) && s.hasContext(t, m.start, s.cpfContext);
        },
        id, out);
    appendConfirmed(
        text, p.ssnFormatted, p,
        [](const QString& t, const RegexMatch& m, const SensitivePatterns&) {
            return CheckDigits::passesSsn(digitsOf(t, m));
        },
        id, out);
    appendConfirmed(
        text, p.ssnPlain, p,
        [](const QString& t, const RegexMatch& m, const SensitivePatterns& s) {
            return CheckDigits::passesSsn(digitsOf(t, m)) && s.hasContext(t, m.start, s.ssnContext);
        },
        id, out);
    appendConfirmed(
        text, p.rfc, p,
        [](const QString& t, const RegexMatch& m, const SensitivePatterns&) {
            const QStringView code = matched(t, m);
            return CheckDigits::passesDatePart(code.mid(code.size() == 13 ? 4 : 3, 6));
        },
        id, out);
    appendConfirmed(
        text, p.curp, p,
        [](const QString& t, const RegexMatch& m, const SensitivePatterns&) {
            return CheckDigits::passesDatePart(matched(t, m).mid(4, 6));
        },
        id, out);
}

bool SensitiveDataDetection::isTelephoneNumber(const QString& text, qsizetype start, qsizetype length,
                                               const SensitivePatterns& patterns)
{
    const QString number = text.mid(start, length);
    const std::size_t digitCount = CheckDigits::digitsOf(number).size();
    if (digitCount < 8 || digitCount > 15)
        return false;
    if (patterns.isMoney(text, start, length))
        return false;
    if (patterns.dateLike && patterns.dateLike->containsMatch(number))
        return false;
    if (number.contains(u'+') || number.contains(u'('))
        return true;
    static const QRegularExpression separatedDigits(u"\\d[ .-]\\d"_s);
    if (number.contains(separatedDigits))
        return true;
    return patterns.hasContext(text, start, patterns.phoneContext);
}

void SensitiveDataDetection::contacts(const QString& text, const SensitivePatterns& patterns,
                                      const ContactDetector& detector, const RedactionPolicy& policy,
                                      std::vector<RedactionCandidate>& out)
{
    for (const ContactDetector::Finding& finding : detector.find(text)) {
        if (finding.kind == ContactDetector::Kind::email) {
            if (policy.contains(RedactionCategory::email))
                out.push_back({finding.start, finding.length, RedactionCategory::email, std::nullopt});
        } else if (policy.contains(RedactionCategory::phone)
                   && isTelephoneNumber(text, finding.start, finding.length, patterns)) {
            out.push_back({finding.start, finding.length, RedactionCategory::phone, std::nullopt});
        }
    }
}

void SensitiveDataDetection::health(const QString& text, const SensitivePatterns& patterns,
                                    std::vector<RedactionCandidate>& out)
{
    std::vector<RegexMatch> matches;
    for (const auto* pattern : {&patterns.healthWords, &patterns.healthAcronyms}) {
        if (*pattern) {
            std::vector<RegexMatch> found = (*pattern)->findAll(text);
            matches.insert(matches.end(), found.begin(), found.end());
        }
    }
    for (const RegexMatch& match : matches) {
        const qsizetype end = grownHealthEnd(text, match.end);
        out.push_back({match.start, end - match.start, RedactionCategory::health, std::nullopt});
    }
}

} // namespace tessaro
