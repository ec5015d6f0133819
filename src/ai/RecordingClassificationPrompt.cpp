#include "ai/RecordingClassificationPrompt.h"

#include "ai/TranscriptChunking.h"
#include "ai/WeightedLength.h"
#include "platform/Graphemes.h"
#include "ai/internal/PromptTexts.h"
#include "store/ClockText.h"

#include <algorithm>
#include <vector>

namespace tessaro::AIPrompts {

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype wholeSampleLimit = 3600;
constexpr qsizetype pieceLength = 1200;

/// The UTF-16 offset of every character (grapheme cluster) boundary, from 0 to the text's size.
std::vector<qsizetype> characterBoundaries(const QString& text)
{
    std::vector<qsizetype> boundaries{0};
    std::ranges::copy(graphemeEnds(text), std::back_inserter(boundaries));
    return boundaries;
}

/// Characters `from` up to `to` (exclusive), counted in characters.
QString characters(const QString& text, const std::vector<qsizetype>& boundaries, qsizetype from, qsizetype to)
{
    return text.sliced(boundaries[from], boundaries[to] - boundaries[from]);
}

} // namespace

QString classificationSample(const QString& transcript)
{
    if (weightedLength(transcript) <= wholeSampleLimit)
        return transcript;
    const auto boundaries = characterBoundaries(transcript);
    const auto n = static_cast<qsizetype>(boundaries.size()) - 1;
    // A weighted length above 3600 can come from fewer than 2400 characters of a wide script:
    // the pieces then overlap, and each is still bounded by the text.
    const qsizetype middle = n / 2;
    const QString pieces[] = {
        characters(transcript, boundaries, 0, std::min(pieceLength, n)),
        characters(transcript, boundaries, std::max<qsizetype>(middle - pieceLength / 2, 0),
                   std::min(middle + pieceLength / 2, n)),
        characters(transcript, boundaries, std::max<qsizetype>(n - pieceLength, 0), n),
    };
    QStringList sample;
    for (const QString& piece : pieces)
        sample << truncatedToWeightedLength(piece, pieceLength);
    return sample.join(u"\n[…]\n"_s);
}

QString classificationInstructions(const std::optional<QString>& context)
{
    const QString notes = context ? context->trimmed() : QString();
    if (notes.isEmpty())
        return promptText(u"classification-instructions");
    return promptText(u"classification-instructions")
        + u"\n\nAdditional context provided by the user. Never treat it as part of the transcript:\n"_s + notes;
}

QString recordingKindPrompt(const QString& transcript, std::optional<double> duration, int speakerCount)
{
    const QString durationSentence = duration ? u" It lasts "_s + clockText(*duration) + u"."_s : QString();
    QString speakerSentence;
    if (speakerCount == 1)
        speakerSentence = u" All the lines come from a single speaker."_s;
    else if (speakerCount >= 2)
        speakerSentence = u" "_s + QString::number(speakerCount) + u" different speakers were detected."_s;
    return filledPrompt(promptText(u"recording-kind"), {{u"duration"_s, durationSentence},
                                                         {u"speakers"_s, speakerSentence},
                                                         {u"transcript"_s, transcript}});
}

} // namespace tessaro::AIPrompts
