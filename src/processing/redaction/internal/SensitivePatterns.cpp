#include "processing/redaction/internal/SensitivePatterns.h"

#include "processing/redaction/internal/HealthVocabulary.h"
#include "processing/redaction/internal/RedactionLogging.h"

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

constexpr auto sensitive = IcuRegex::Case::sensitive;
constexpr auto insensitive = IcuRegex::Case::insensitive;

constexpr qsizetype moneyLookBehind = 6;
constexpr qsizetype moneyLookAhead = 16;
constexpr qsizetype contextWindow = 40;

} // namespace

std::vector<SensitivePatterns::Source> SensitivePatterns::sources()
{
    return {
        {u"cuit"_s, uR"re((?<![\d.])(?:20|23|24|27|30|33|34)[- ]?\d{2}\.?\d{3}\.?\d{3}[- ]?\d(?!\d))re"_s, sensitive},
        {u"dniDotted"_s, uR"re((?<![\d.,])\d{1,2}\.\d{3}\.\d{3}(?!\d|[.,]\d))re"_s, sensitive},
        {u"dniPlain"_s, uR"re((?<![\d.,])\d{1,2}[ .]?\d{3}[ .]?\d{3}(?!\d|[.,]\d))re"_s, sensitive},
        {u"spanishDNI"_s, uR"re((?<![\p{L}\d])\d{8}[- ]?[A-Z](?![\p{L}\d]))re"_s, sensitive},
        {u"spanishNIE"_s, uR"re((?<![\p{L}\d])[XYZ][- ]?\d{7}[- ]?[A-Z](?![\p{L}\d]))re"_s, sensitive},
        {u"cpfFormatted"_s, uR"re((?<![\d.])\d{3}\.\d{3}\.\d{3}-\d{2}(?!\d))re"_s, sensitive},
        {u"cpfPlain"_s, uR"re((?<![\d.])\d{11}(?!\d))re"_s, sensitive},
        {u"ssnFormatted"_s, uR"re((?<![\d-])\d{3}-\d{2}-\d{4}(?![\d-]))re"_s, sensitive},
        {u"ssnPlain"_s, uR"re((?<![\d-])\d{3} ?\d{2} ?\d{4}(?![\d-]))re"_s, sensitive},
        {u"rfc"_s, uR"re((?<![\p{L}\d&])[A-ZÑ&]{3,4}\d{6}[A-Z\d]{3}(?![\p{L}\d]))re"_s, sensitive},
        {u"curp"_s, uR"re((?<![\p{L}\d])[A-Z][AEIOUX][A-Z]{2}\d{6}[HMX][A-Z]{5}[A-Z\d]\d(?![\p{L}\d]))re"_s, sensitive},
        {u"card"_s, uR"re((?<![\d+][ -]?)\d(?:[ -]?\d){12,18}(?![ -]?\d))re"_s, sensitive},
        {u"cbu"_s, uR"re((?<!\d[ -]?)\d(?:[ -]?\d){21}(?![ -]?\d))re"_s, sensitive},
        {u"iban"_s, uR"re((?<![\p{L}\d])[A-Z]{2}\d{2}(?: ?[A-Z\d]){11,30}(?![\p{L}\d]))re"_s, sensitive},
        {u"idContext"_s,
         uR"re((?<!\p{L})(?:DNI|D\.N\.I\.?|documento|doc\.|pasaporte|passport|c[ée]dula|identidad|identity|identificaci[oó]n|ID)(?!\p{L}))re"_s,
         insensitive},
        {u"cpfContext"_s, uR"re((?<!\p{L})CPF(?!\p{L}))re"_s, insensitive},
        {u"ssnContext"_s, uR"re((?<!\p{L})(?:SSN|social security|seguro social)(?!\p{L}))re"_s, insensitive},
        {u"phoneContext"_s,
         uR"re((?<!\p{L})(?:tel[eé]fono|telefone|tel\.|celular|cel\.|m[oó]vil|whats ?app|phone|mobile|cell|ll[aá]mame|llamar|call me)(?!\p{L}))re"_s,
         insensitive},
        {u"sentenceBreak"_s, uR"re([!?;\n]|\.\s+(?=\p{Lu}))re"_s, sensitive},
        {u"currencyBefore"_s, uR"re((?:\$|US\$|U\$S|R\$|€|£|USD|ARS|EUR|MXN|BRL|COP|CLP)\s*$)re"_s, insensitive},
        {u"currencyAfter"_s,
         uR"re(^\s*(?:pesos|d[oó]lares|dollars|euros|reales|reais|usd|ars|eur|mxn|brl|millones|millions)(?!\p{L}))re"_s,
         insensitive},
        {u"dateLike"_s, uR"re(^\s*\d{1,4}[-/.]\d{1,2}[-/.]\d{1,4}\s*$)re"_s, sensitive},
        {u"healthWords"_s, HealthVocabulary::pattern(HealthVocabulary::words(), true), insensitive},
        {u"healthAcronyms"_s, HealthVocabulary::pattern(HealthVocabulary::acronyms(), false), sensitive},
    };
}

SensitivePatterns SensitivePatterns::compile()
{
    SensitivePatterns patterns;
    std::optional<IcuRegex>* fields[] = {
        &patterns.cuit,         &patterns.dniDotted,     &patterns.dniPlain,     &patterns.spanishDNI,
        &patterns.spanishNIE,   &patterns.cpfFormatted,  &patterns.cpfPlain,     &patterns.ssnFormatted,
        &patterns.ssnPlain,     &patterns.rfc,           &patterns.curp,         &patterns.card,
        &patterns.cbu,          &patterns.iban,          &patterns.idContext,    &patterns.cpfContext,
        &patterns.ssnContext,   &patterns.phoneContext,  &patterns.sentenceBreak, &patterns.currencyBefore,
        &patterns.currencyAfter, &patterns.dateLike,     &patterns.healthWords,  &patterns.healthAcronyms,
    };
    const std::vector<Source> all = sources();
    Q_ASSERT(all.size() == std::size(fields));
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto compiled = IcuRegex::compile(all[i].pattern, all[i].matching);
        if (compiled)
            *fields[i] = std::move(*compiled);
        else
            qCWarning(lcRedaction, "El patrón de redacción «%s» no compila: %s", qUtf8Printable(all[i].name),
                      qUtf8Printable(compiled.error()));
    }
    return patterns;
}

bool SensitivePatterns::isMoney(const QString& text, qsizetype start, qsizetype length) const
{
    const qsizetype before = std::max<qsizetype>(0, start - moneyLookBehind);
    if (currencyBefore && currencyBefore->containsMatch(text.mid(before, start - before)))
        return true;
    const qsizetype after = start + length;
    const qsizetype afterLength = std::min(moneyLookAhead, text.size() - after);
    return currencyAfter && currencyAfter->containsMatch(text.mid(after, afterLength));
}

bool SensitivePatterns::hasContext(const QString& text, qsizetype start, const std::optional<IcuRegex>& context) const
{
    if (!context)
        return false;
    const qsizetype windowStart = std::max<qsizetype>(0, start - contextWindow);
    QString window = text.mid(windowStart, start - windowStart);
    if (sentenceBreak) {
        const std::vector<RegexMatch> breaks = sentenceBreak->findAll(window);
        if (!breaks.empty())
            window = window.mid(breaks.back().end);
    }
    return context->containsMatch(window);
}

} // namespace tessaro
