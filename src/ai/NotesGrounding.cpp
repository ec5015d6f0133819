#include "ai/TranscriptGrounding.h"

#include "ai/MentionedTimes.h"
#include "ai/TranscriptText.h"
#include "ai/internal/GroundingPatterns.h"
#include "ai/internal/GroundingSupport.h"
#include "ai/internal/TextTrimming.h"
#include "transcription/SearchTokens.h"

namespace tessaro::TranscriptGrounding {

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxTitleWords = 6;
constexpr int kMomentCharacters = 320;
constexpr double kRestatementShare = 0.8;
constexpr double kRepeatedSentenceShare = 0.6;
constexpr qsizetype kMaxMentionedTimes = 2;

QSet<QString> sourceTokens(const QStringList& sources)
{
    QSet<QString> tokens;
    for (const QString& source : sources) {
        for (const QString& token : searchTokens(source))
            tokens.insert(token);
    }
    return tokens;
}

/// The share of `words` found (tolerantly) among `tokens`.
double foundShare(const QSet<QString>& words, const QSet<QString>& tokens)
{
    return double(TranscriptText::fuzzyIntersection(words, tokens).size()) / double(words.size());
}

} // namespace

QStringList minutesNotesSources(const MinutesDTO& minutes, const SummaryDTO& summary, const TakeawaysDTO& takeaways,
                                const std::vector<ValidTimelineEntry>& timeline)
{
    QStringList sources;
    for (const TopicDTO& topic : minutes.topics) {
        sources << topic.title;
        sources << topic.points;
    }
    sources << summary.tldr;
    sources << summary.bullets;
    sources << takeaways.keyIdeas;
    sources << takeaways.toApply;
    for (const ValidTimelineEntry& entry : timeline) {
        sources << entry.label;
        sources << entry.detail.value_or(QString());
    }
    return sources;
}

bool isRestatement(const QString& notes, const QStringList& sources)
{
    const QSet<QString> words = TranscriptText::contentWords(notes);
    if (words.isEmpty())
        return true;
    if (AIPrompts::mentionedTimes(notes).size() > kMaxMentionedTimes)
        return true;
    QString statement = notes;
    if (const auto leading = TranscriptText::splitLeadingTime(notes))
        statement = leading->rest;
    statement = GroundingPatterns::notesPrefix().replacedAll(statement, QString());
    if (TranscriptText::looksTruncated(statement))
        return true;
    return foundShare(words, sourceTokens(sources)) >= kRestatementShare;
}

std::optional<QString> groundedNotes(const QString& notes, const QStringList& sources)
{
    if (isRestatement(notes, sources))
        return std::nullopt;
    const QSet<QString> tokens = sourceTokens(sources);
    QStringList lines;
    for (const QString& line : splitLines(notes)) {
        QStringList kept;
        for (const RegexMatch& match : GroundingPatterns::sentence().findAll(GroundingSupport::oneLine(line))) {
            const QString sentence = trimmedWhitespace(match.captured());
            const QSet<QString> words = TranscriptText::contentWords(sentence);
            if (!words.isEmpty() && foundShare(words, tokens) < kRepeatedSentenceShare)
                kept << sentence;
        }
        if (!kept.isEmpty())
            lines << kept.join(u' ');
    }
    if (lines.isEmpty())
        return std::nullopt;
    return lines.join(u'\n');
}

std::vector<MarkedMomentExplanationDTO> validMarkedMoments(const std::vector<MarkedMomentExplanationDTO>& moments)
{
    std::vector<MarkedMomentExplanationDTO> valid;
    for (const MarkedMomentExplanationDTO& moment : moments) {
        MarkedMomentExplanationDTO shortened{
            moment.offsets,
            TranscriptText::cleanedItemText(moment.title),
            TranscriptText::firstSentences(moment.said, 2, kMomentCharacters),
            TranscriptText::firstSentences(moment.why, 1, kMomentCharacters),
        };
        if (!shortened.offsets.empty() && !shortened.title.isEmpty() && !shortened.said.isEmpty()
            && !shortened.why.isEmpty())
            valid.push_back(std::move(shortened));
    }
    return valid;
}

std::optional<QString> cleanedTitle(const std::optional<QString>& title)
{
    if (!title)
        return std::nullopt;
    QString text = GroundingSupport::oneLine(*title);
    text.removeIf([](QChar c) { return QStringView(u"\"'“”«»‘’`*#").contains(c); });
    const QStringList words = splitAtWhitespace(text);
    const QString cleaned = trimmedTitleEnd(words.mid(0, kMaxTitleWords).join(u' '));
    if (cleaned.isEmpty())
        return std::nullopt;
    return cleaned;
}

} // namespace tessaro::TranscriptGrounding
