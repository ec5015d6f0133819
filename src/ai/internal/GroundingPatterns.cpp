#include "ai/internal/GroundingPatterns.h"

namespace tessaro::GroundingPatterns {

using namespace Qt::StringLiterals;

namespace {

const QString kLeadingTags = uR"(^(\[[^\]]*\]\s*)+)"_s;
const QString kSentence = uR"(\S.*?(?:[.!?…]+["»”)]*(?=\s|$)|$))"_s;
const QString kClockTime = uR"(\d{1,2}(?::\d{2}){1,2})"_s;
const QString kLeadingTime = uR"(^\s*[\[(]?(\d{1,2}(?::\d{2}){1,2})[\])]?\s*[-–—:·]?\s*)"_s;
const QString kSentenceBreak = uR"(\p{Ll}{3,}[.?!]\s+\p{L})"_s;
const QString kNotesPrefix = uR"(^\s*(Important|Decision|Importante|Decisión)\s*[:—-]\s*)"_s;
const QString kPollTask =
    uR"(^(preguntar|determinar|averiguar|conocer|saber|identificar|ask|find out|determine|perguntar|demander|fragen|chiedere)( (a la audiencia|al publico|the audience))?( (cuant[oa]s|quien(es)?|how many|who))\b)"_s;

const QStringList& generalAudienceSources()
{
    static const QStringList patterns{
        u"cuant[oa]s de (ustedes|vos|vosotros|aca|aqui)"_s,
        u"(quien(es)?|cuant[oa]s) de (aqui|aca|la sala)"_s,
        u"levant(en|an|ad) la mano"_s,
        u"how many of you"_s,
        uR"(\bwho here\b)"_s,
        u"raise (your|their) hands?"_s,
        u"show of hands"_s,
        u"quant[oa]s de voces"_s,
        uR"(\bquem aqui\b)"_s,
        u"levantem a mao"_s,
        u"combien d entre vous"_s,
        uR"(\bqui ici\b)"_s,
        u"levez la main"_s,
        u"wie viele von (euch|ihnen)"_s,
        u"hand (hoch|heben)"_s,
        u"quanti di voi"_s,
        u"alzate la mano"_s,
    };
    return patterns;
}

const QStringList& presentationAudienceSources()
{
    static const QStringList patterns{
        uR"(^(cuant[oa]s|quien(es)?) (usan|uso|usaron|son|tienen|conocen|conoce|ya|ha|han|hay|programan|trabajan|saben|escucho|escucharon|probo|probaron)\b)"_s,
        uR"(^que pasa si\b)"_s,
        u"(quien(es)?|alguien) de (ustedes|vos|vosotros)"_s,
        uR"(\bustedes\b)"_s,
        uR"(^(how many|who) (here|uses?|has|have|knows?)\b)"_s,
        u"(who|which) of you"_s,
        uR"(^what if\b)"_s,
    };
    return patterns;
}

std::vector<IcuRegex> compiledAll(const QStringList& patterns)
{
    std::vector<IcuRegex> compiled;
    compiled.reserve(size_t(patterns.size()));
    for (const QString& pattern : patterns)
        compiled.push_back(IcuRegex::fixed(pattern));
    return compiled;
}

} // namespace

const std::vector<Source>& sources()
{
    static const std::vector<Source> all = [] {
        std::vector<Source> list{
            {u"leadingTags"_s, kLeadingTags},   {u"sentence"_s, kSentence},
            {u"clockTime"_s, kClockTime},       {u"leadingTime"_s, kLeadingTime},   {u"sentenceBreak"_s, kSentenceBreak},
            {u"notesPrefix"_s, kNotesPrefix},   {u"pollTask"_s, kPollTask},
        };
        for (qsizetype i = 0; i < generalAudienceSources().size(); ++i)
            list.push_back({u"generalAudience%1"_s.arg(i + 1), generalAudienceSources()[i]});
        for (qsizetype i = 0; i < presentationAudienceSources().size(); ++i)
            list.push_back({u"presentationAudience%1"_s.arg(i + 1), presentationAudienceSources()[i]});
        return list;
    }();
    return all;
}

const IcuRegex& leadingTags()
{
    static const IcuRegex regex = IcuRegex::fixed(kLeadingTags);
    return regex;
}

const IcuRegex& sentence()
{
    static const IcuRegex regex = IcuRegex::fixed(kSentence);
    return regex;
}

const IcuRegex& clockTime()
{
    static const IcuRegex regex = IcuRegex::fixed(kClockTime);
    return regex;
}

const IcuRegex& leadingTime()
{
    static const IcuRegex regex = IcuRegex::fixed(kLeadingTime);
    return regex;
}

const IcuRegex& sentenceBreak()
{
    static const IcuRegex regex = IcuRegex::fixed(kSentenceBreak);
    return regex;
}

const IcuRegex& notesPrefix()
{
    static const IcuRegex regex = IcuRegex::fixed(kNotesPrefix);
    return regex;
}

const std::vector<IcuRegex>& generalAudienceQuestions()
{
    static const std::vector<IcuRegex> regexes = compiledAll(generalAudienceSources());
    return regexes;
}

const std::vector<IcuRegex>& presentationAudienceQuestions()
{
    static const std::vector<IcuRegex> regexes = compiledAll(presentationAudienceSources());
    return regexes;
}

const IcuRegex& pollTask()
{
    static const IcuRegex regex = IcuRegex::fixed(kPollTask);
    return regex;
}

} // namespace tessaro::GroundingPatterns
