#include "questions/QAAnswerFormatter.h"

#include "questions/internal/CitationPatterns.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace tessaro::QAAnswerFormatter {

namespace {

// A bracketed time such as "[12:30]" or "[1:02:03]".
const QString timeLabel = uR"re(\[\d{1,3}:\d{2}(?::\d{2})?\])re"_s;
// A moment kind as the prompts write it, optionally marked as detected.
const QString momentKind = uR"re((?:Important|Decision|Task|Question|Follow-up|Note)(?:[ \t]*\(auto\))?)re"_s;

QString momentWithTranscriptPattern()
{
    return u"("_s + timeLabel + uR"re()[ \t]*)re"_s + momentKind
           + uR"re([ \t]*\|[ \t]*(?:Transcript[ \t]*[:：])?[ \t]*)re"_s;
}

QString momentWithSeparatorPattern()
{
    return u"(?m)("_s + timeLabel + uR"re()[ \t]*)re"_s + momentKind
           + uR"re((?:[ \t]*[—–:：\-][ \t]*|(?=[ \t]*[「『“"])[ \t]*|[ \t]*$))re"_s;
}

const QString barWithTranscriptPattern = uR"re([ \t]*\|[ \t]*Transcript[ \t]*[:：][ \t]*)re"_s;
const QString freeTranscriptPattern = uR"re((?<![\p{L}\p{N}])Transcript[ \t]*[:：][ \t]*)re"_s;
const QString barPattern = uR"re([ \t]*\|[ \t]*)re"_s;
const QString taskLabelPattern = uR"re((?<=—)[ \t]*(?:responsible|due)[ \t]*:[ \t]*)re"_s;
const QString cornerQuotedTimePattern = uR"re(「[ \t]*(\[\d{1,3}:\d{2}(?::\d{2})?\])[ \t]*「([^「」\n]*)」[ \t]*」)re"_s;
const QString emptyBracketsPattern = uR"re([ \t]*[(（\[「『“][ \t、,，]*[)）\]」』”])re"_s;
const QString spaceRunPattern = uR"re([ \t]{2,})re"_s;
const QString spaceBeforeClosingPattern = uR"re([ \t]+([。、，,.）)]))re"_s;
const QString spaceBeforeLineFeedPattern = uR"re([ \t]+\n)re"_s;

struct CleanUpPatterns {
    IcuRegex momentWithTranscript = IcuRegex::fixed(momentWithTranscriptPattern());
    IcuRegex momentWithSeparator = IcuRegex::fixed(momentWithSeparatorPattern());
    IcuRegex barWithTranscript = IcuRegex::fixed(barWithTranscriptPattern);
    IcuRegex freeTranscript = IcuRegex::fixed(freeTranscriptPattern);
    IcuRegex bar = IcuRegex::fixed(barPattern);
    IcuRegex taskLabel = IcuRegex::fixed(taskLabelPattern);
    IcuRegex cornerQuotedTime = IcuRegex::fixed(cornerQuotedTimePattern);
    IcuRegex emptyBrackets = IcuRegex::fixed(emptyBracketsPattern);
    IcuRegex spaceRun = IcuRegex::fixed(spaceRunPattern);
    IcuRegex spaceBeforeClosing = IcuRegex::fixed(spaceBeforeClosingPattern);
    IcuRegex spaceBeforeLineFeed = IcuRegex::fixed(spaceBeforeLineFeedPattern);
};

const CleanUpPatterns& cleanUpPatterns()
{
    static const CleanUpPatterns patterns;
    return patterns;
}

// Every match replaced by the template, in which "$1" to "$9" stand for the capture groups.
QString replaced(const IcuRegex& regex, const QString& text, const QString& replacement)
{
    const std::vector<RegexMatch> matches = regex.findAll(text);
    if (matches.empty())
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype previousEnd = 0;
    for (const RegexMatch& match : matches) {
        result += QStringView(text).sliced(previousEnd, match.start - previousEnd);
        for (qsizetype i = 0; i < replacement.size(); ++i) {
            const QChar c = replacement[i];
            if (c == u'$' && i + 1 < replacement.size() && replacement[i + 1].isDigit()
                && replacement[i + 1] != u'0') {
                result += match.captured(replacement[i + 1].digitValue());
                ++i;
            } else {
                result += c;
            }
        }
        previousEnd = match.end;
    }
    result += QStringView(text).sliced(previousEnd);
    return result;
}

} // namespace

QString cleanAnswer(const QString& answer, const std::optional<QString>& language)
{
    if (answer.isEmpty())
        return answer;
    const QString code = language.value_or(QString()).toLower();
    const bool english = language && code.startsWith(u"en"_s);
    const bool japanese = language && code.startsWith(u"ja"_s);
    const CleanUpPatterns& patterns = cleanUpPatterns();

    QString text = replaced(patterns.momentWithTranscript, answer, u"$1 "_s);
    if (!english)
        text = replaced(patterns.momentWithSeparator, text, u"$1 "_s);
    text = replaced(patterns.barWithTranscript, text, u" "_s);
    if (!english)
        text = replaced(patterns.freeTranscript, text, QString());
    text = replaced(patterns.bar, text, japanese ? u"："_s : u": "_s);
    if (!english)
        text = replaced(patterns.taskLabel, text, u" "_s);
    text = replaced(patterns.cornerQuotedTime, text, u"$1 「$2」"_s);
    text = replaced(patterns.emptyBrackets, text, QString());
    if (text == answer)
        return answer;

    text = replaced(patterns.spaceRun, text, u" "_s);
    text = replaced(patterns.spaceBeforeClosing, text, u"$1"_s);
    text = replaced(patterns.spaceBeforeLineFeed, text, u"\n"_s);
    return text.trimmed();
}

std::vector<PatternSource> patternSources()
{
    std::vector<PatternSource> sources = {
        {u"momentWithTranscript"_s, momentWithTranscriptPattern()},
        {u"momentWithSeparator"_s, momentWithSeparatorPattern()},
        {u"barWithTranscript"_s, barWithTranscriptPattern},
        {u"freeTranscript"_s, freeTranscriptPattern},
        {u"bar"_s, barPattern},
        {u"taskLabel"_s, taskLabelPattern},
        {u"cornerQuotedTime"_s, cornerQuotedTimePattern},
        {u"emptyBrackets"_s, emptyBracketsPattern},
        {u"spaceRun"_s, spaceRunPattern},
        {u"spaceBeforeClosing"_s, spaceBeforeClosingPattern},
        {u"spaceBeforeLineFeed"_s, spaceBeforeLineFeedPattern},
    };
    std::ranges::move(citationPatternSources(), std::back_inserter(sources));
    return sources;
}

} // namespace tessaro::QAAnswerFormatter
