#include "ai/OpenQuestionCheckPrompt.h"

#include "ai/AIPrompts.h"
#include "ai/TranscriptChunking.h"
#include "ai/internal/PromptTexts.h"
#include "store/ClockText.h"
#include "transcription/SearchTokens.h"

#include <QStringList>

#include <algorithm>

namespace tessaro::AIPrompts {

using namespace Qt::StringLiterals;

namespace {

constexpr double secondsBefore = 30;
constexpr double secondsAfter = 120;
constexpr qsizetype excerptLimit = 2400;

/// Each segment's text with its neighbours', so that a question asked across two lines is found.
QStringList neighbourhoods(const std::vector<TranscriptSegmentDTO>& segments)
{
    QStringList documents;
    documents.reserve(static_cast<qsizetype>(segments.size()));
    for (size_t i = 0; i < segments.size(); ++i) {
        QStringList texts;
        if (i > 0)
            texts << segments[i - 1].text;
        texts << segments[i].text;
        if (i + 1 < segments.size())
            texts << segments[i + 1].text;
        documents << texts.join(u' ');
    }
    return documents;
}

} // namespace

std::optional<QString> openQuestionExcerpt(const QString& question, const std::vector<TranscriptSegmentDTO>& segments)
{
    if (segments.empty())
        return std::nullopt;
    const QList<double> scores = bm25Scores(question, neighbourhoods(segments));
    // max_element gives the first of equal best scores, which anchors the window.
    const auto best = std::ranges::max_element(scores);
    if (*best <= 0)
        return std::nullopt;
    const double anchor = segments[static_cast<size_t>(std::distance(scores.begin(), best))].start;
    QStringList lines;
    for (const TranscriptSegmentDTO& segment : segments) {
        if (segment.end >= anchor - secondsBefore && segment.start <= anchor + secondsAfter)
            lines << u"["_s + clockText(segment.start) + u"] "_s + segment.text;
    }
    return truncatedToWeightedLength(lines.join(u'\n'), excerptLimit);
}

QString openQuestionCheckPrompt(const QString& question, const QString& excerpt, RecordingKind kind)
{
    return filledPrompt(promptText(u"open-question-check"), {{u"kind"_s, promptPhrase(kind)},
                                                              {u"question"_s, question},
                                                              {u"excerpt"_s, excerpt}});
}

} // namespace tessaro::AIPrompts
