#include "ai/internal/MergedNotes.h"

#include "ai/TranscriptChunking.h"
#include "ai/WeightedLength.h"

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

const QString& mergeIntroduction()
{
    static const QString text =
        u"The following are structured notes taken from consecutive parts of one long meeting. Treat them as a "
        "single meeting. Merge duplicates. Cover every part of the meeting, from the first to the last. Keep the "
        "names of the products, frameworks and technologies discussed in their original language and with their "
        "official spelling (for example Foundation Models, Private Cloud Compute, Liquid Glass, Xcode). If the "
        "meeting is organized in sections or parts, the topics follow those sections, in order.\n\nNotes:\n"_s;
    return text;
}

void appendListLine(QString& text, const QString& heading, const QStringList& items)
{
    if (!items.isEmpty())
        text += heading + items.join(u" | "_s) + u'\n';
}

} // namespace

QString renderedChunkNotes(const ChunkNotesDTO& notes, int partNumber)
{
    QString text = u"## Part %1\n"_s.arg(partNumber);
    for (const auto& topic : notes.topics) {
        QStringList points;
        for (const QString& point : topic.points)
            points.append(u"- "_s + point);
        text += u"Topic: "_s + topic.title + u'\n' + points.join(u'\n') + u'\n';
    }
    appendListLine(text, u"Decisions: "_s, notes.decisions);
    appendListLine(text, u"Action items: "_s, notes.actionItems);
    appendListLine(text, u"Follow-ups: "_s, notes.followUps);
    appendListLine(text, u"Open questions: "_s, notes.openQuestions);
    appendListLine(text, u"Risks: "_s, notes.risks);
    appendListLine(text, u"People mentioned: "_s, notes.peopleMentioned);
    appendListLine(text, u"Key points: "_s, notes.keyPoints);
    QStringList moments;
    for (const auto& entry : notes.timeline)
        moments.append(u"["_s + entry.timeText + u"] "_s + entry.label);
    appendListLine(text, u"Moments: "_s, moments);
    return text;
}

QString mergedNotesText(const QStringList& renderedParts, qsizetype notesBudget)
{
    QString notes = renderedParts.join(u'\n');
    if (!renderedParts.isEmpty() && weightedLength(notes) > notesBudget) {
        const qsizetype share = notesBudget / renderedParts.size();
        QStringList cut;
        for (const QString& part : renderedParts)
            cut.append(truncatedToWeightedLength(part, share));
        notes = cut.join(u'\n');
    }
    return mergeIntroduction() + notes;
}

} // namespace tessaro
