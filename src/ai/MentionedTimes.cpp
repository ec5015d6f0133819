#include "ai/MentionedTimes.h"

#include "ai/TranscriptText.h"
#include "ai/internal/GroundingPatterns.h"

#include <cmath>

namespace tessaro::AIPrompts {

QSet<qint64> mentionedTimes(const QString& text)
{
    QSet<qint64> seconds;
    for (const RegexMatch& match : GroundingPatterns::clockTime().findAll(text)) {
        if (const auto time = TranscriptText::parseClockTime(match.captured()))
            seconds.insert(qint64(std::trunc(*time)));
    }
    return seconds;
}

} // namespace tessaro::AIPrompts
