#include "questions/MeetingQAContext.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tessaro::MeetingQAContext {

namespace {

const QString pagedReferencePattern =
    uR"re(^(.*?)(?:[,;]\s*|\s+)(?:p|pp|pg|pag|pág|page|pagina|página)\.?\s*(\d{1,5})$)re"_s;
const QString documentCitationPattern = uR"re(\[\s*[Dd][Oo][Cc]\s*:\s*([^\[\]\n]{1,160})\])re"_s;

const IcuRegex& pagedReference()
{
    static const IcuRegex regex = IcuRegex::fixed(pagedReferencePattern, IcuRegex::Case::insensitive);
    return regex;
}

const IcuRegex& documentCitation()
{
    static const IcuRegex regex = IcuRegex::fixed(documentCitationPattern);
    return regex;
}

bool isAsciiDigits(const QString& text)
{
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString trimmedName(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto trimmable = [](QChar c) { return c.isSpace() || c == u',' || c == u';'; };
    while (start < end && trimmable(text[start]))
        ++start;
    while (end > start && trimmable(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

} // namespace

DocumentReference documentReference(QStringView inside)
{
    const QString trimmed = inside.trimmed().toString();
    const std::optional<RegexMatch> match = pagedReference().find(trimmed);
    // A page in digits of another script is no page number: the whole text names the document.
    if (match && isAsciiDigits(match->captured(2)))
        return {trimmedName(match->captured(1)), match->captured(2).toInt()};
    return {trimmed, std::nullopt};
}

std::vector<DocumentCitationGroup> documentSegments(const QString& answer)
{
    std::vector<DocumentCitationGroup> groups;
    qsizetype previousEnd = 0;
    for (const RegexMatch& match : documentCitation().findAll(answer)) {
        const DocumentReference reference = documentReference(match.captured(1));
        if (reference.name.isEmpty())
            continue;
        groups.push_back(DocumentCitationGroup::plain(answer.mid(previousEnd, match.start - previousEnd)));
        groups.push_back(DocumentCitationGroup::citation(match.captured(), reference.name, reference.page));
        previousEnd = match.end;
    }
    groups.push_back(DocumentCitationGroup::plain(answer.mid(previousEnd)));
    return groups;
}

std::vector<QAAnswerFormatter::PatternSource> patternSources()
{
    return {
        {u"pagedReference"_s, pagedReferencePattern, IcuRegex::Case::insensitive},
        {u"documentCitation"_s, documentCitationPattern},
    };
}

} // namespace tessaro::MeetingQAContext
