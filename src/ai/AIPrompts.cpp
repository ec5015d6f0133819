#include "ai/AIPrompts.h"

#include "ai/PromptContextBlocks.h"
#include "ai/TranscriptText.h"
#include "platform/Graphemes.h"
#include "ai/internal/PromptTexts.h"
#include "store/ClockText.h"

#include <QCoreApplication>

namespace tessaro::AIPrompts {

using namespace Qt::StringLiterals;

namespace {

constexpr int kQuoteCount = 5;
constexpr int kChapterTitleWords = 8;
constexpr qsizetype kMomentNoteCharacters = 60;
constexpr qsizetype kChapterDetailCharacters = 120;
constexpr qsizetype kChapterListCharacters = 2000;

/// The note of a presentation kind from its template; empty for any other kind.
QString presentationOnly(QStringView templateName, RecordingKind kind)
{
    if (!isPresentation(kind))
        return {};
    return filledPrompt(promptText(templateName), {{u"kind"_s, promptPhrase(kind)}});
}

} // namespace

void loadPromptTexts()
{
    promptTextNames();
}

const QString& groundingSentence()
{
    static const QString sentence =
        u"Only use information that is explicitly in the transcript. Never invent anything. Return an empty list if there is nothing."_s;
    return sentence;
}

const QString& spellingClause()
{
    static const QString clause = u", with the correct official spelling of products and technologies. "_s;
    return clause;
}

QString promptPhrase(RecordingKind kind)
{
    switch (kind) {
    case RecordingKind::workMeeting: return u"work meeting"_s;
    case RecordingKind::talk: return u"talk or presentation"_s;
    case RecordingKind::interview: return u"interview"_s;
    case RecordingKind::lecture: return u"class or lecture"_s;
    case RecordingKind::oneOnOne: return u"one-on-one call"_s;
    }
    return {};
}

QString defaultPrompt(PromptKind kind)
{
    // Translations are looked up by key; qtTrId answers the key itself when there is none, and
    // then the English text of the resources applies.
    const auto translatedOr = [](const char* key, QStringView english) {
        const QString translated = qtTrId(key);
        return translated.isEmpty() || translated == QLatin1StringView(key) ? promptText(english) : translated;
    };
    switch (kind) {
    case PromptKind::summary: return translatedOr(QT_TRID_NOOP("prompt.default.summary"), u"default-summary");
    case PromptKind::minutes: return translatedOr(QT_TRID_NOOP("prompt.default.minutes"), u"default-minutes");
    case PromptKind::actionItems:
        return translatedOr(QT_TRID_NOOP("prompt.default.actionItems"), u"default-action-items");
    case PromptKind::decisions:
        return translatedOr(QT_TRID_NOOP("prompt.default.decisions"), u"default-decisions");
    }
    return {};
}

QString chunkNotesPrompt(const QString& chunk, int index, int count)
{
    return filledPrompt(promptText(u"chunk-notes"),
                        {{u"number"_s, QString::number(index + 1)}, {u"count"_s, QString::number(count)}, {u"chunk"_s, chunk}});
}

QString insightsPrompt(const QString& transcript, const std::optional<QString>& language, RecordingKind kind)
{
    const QString questionsAndRisks = isPresentation(kind)
        ? filledPrompt(promptText(u"insights-questions-presentation"), {{u"kind"_s, promptPhrase(kind)}})
        : promptText(u"insights-questions-general");
    return filledPrompt(promptText(u"insights"), {{u"questionsAndRisks"_s, questionsAndRisks},
                                                  {u"audienceNote"_s, presentationOnly(u"insights-audience-note", kind)},
                                                  {u"language"_s, languageName(language)},
                                                  {u"grounding"_s, groundingSentence()},
                                                  {u"transcript"_s, transcript}});
}

QString minutesKindNote(RecordingKind kind)
{
    return presentationOnly(u"minutes-kind-note", kind);
}

QString presentationNote(RecordingKind kind)
{
    return presentationOnly(u"presentation-note", kind);
}

QString takeawaysPrompt(const QString& transcript, const std::optional<QString>& language, RecordingKind kind)
{
    return filledPrompt(promptText(u"takeaways"), {{u"kind"_s, promptPhrase(kind)},
                                                   {u"language"_s, languageName(language)},
                                                   {u"grounding"_s, groundingSentence()},
                                                   {u"transcript"_s, transcript}});
}

QString followUpsPrompt(const QString& transcript, const std::optional<QString>& language)
{
    return filledPrompt(promptText(u"follow-ups"), {{u"language"_s, languageName(language)},
                                                    {u"grounding"_s, groundingSentence()},
                                                    {u"transcript"_s, transcript}});
}

QString quotesPrompt(const QString& transcript)
{
    return filledPrompt(promptText(u"quotes"), {{u"count"_s, QString::number(kQuoteCount)},
                                                {u"grounding"_s, groundingSentence()},
                                                {u"transcript"_s, transcript}});
}

QString chaptersPrompt(const QString& transcript, const std::optional<QString>& language,
                       std::optional<double> duration, RecordingKind kind)
{
    const auto [lowest, highest] = TranscriptText::chapterCountRange(duration);
    const QString durationSentence = duration ? u" The recording lasts "_s + clockText(*duration) + u'.' : QString();
    return filledPrompt(promptText(u"chapters"), {{u"duration"_s, durationSentence},
                                                  {u"lowest"_s, QString::number(lowest)},
                                                  {u"highest"_s, QString::number(highest)},
                                                  {u"titleWords"_s, QString::number(kChapterTitleWords)},
                                                  {u"language"_s, languageName(language)},
                                                  {u"spelling"_s, spellingClause()},
                                                  {u"grounding"_s, groundingSentence()},
                                                  {u"presentationNote"_s, presentationNote(kind)},
                                                  {u"transcript"_s, transcript}});
}

QString chapterListBlock(const std::vector<ValidTimelineEntry>& chapters, const QString& transcript)
{
    if (chapters.empty())
        return transcript;
    QString block = u"Chapters of the meeting, in order, with the time where each one starts (use these times):"_s;
    qsizetype length = graphemeCount(block);
    for (const ValidTimelineEntry& chapter : chapters) {
        QString line = u"\n["_s + clockText(chapter.offsetSeconds) + u"] "_s + chapter.label;
        if (const auto detail = clipped(chapter.detail, kChapterDetailCharacters))
            line += u": "_s + *detail;
        const qsizetype lineLength = graphemeCount(line);
        // The list stops at the first chapter that does not fit, keeping the chapters contiguous.
        if (length + lineLength > kChapterListCharacters)
            break;
        block += line;
        length += lineLength;
    }
    return block + u"\n\n"_s + transcript;
}

QString keyPointsPrompt(const QString& transcript, const std::optional<QString>& language, RecordingKind kind)
{
    return filledPrompt(promptText(u"key-points"), {{u"language"_s, languageName(language)},
                                                    {u"grounding"_s, groundingSentence()},
                                                    {u"presentationNote"_s, presentationNote(kind)},
                                                    {u"transcript"_s, transcript}});
}

QString titlePrompt(const QString& transcript, const std::optional<QString>& language)
{
    return filledPrompt(promptText(u"title"), {{u"words"_s, QString::number(titleWordLimit)},
                                               {u"language"_s, languageName(language)},
                                               {u"transcript"_s, transcript}});
}

const QString& titleWordLimitReminder()
{
    static const QString reminder =
        filledPrompt(promptText(u"title-word-limit-reminder"), {{u"words"_s, QString::number(titleWordLimit)}});
    return reminder;
}

QString markedMomentBlock(int index, const std::vector<MarkerHint>& markers, const QString& excerpt, int firstNumber)
{
    QStringList items;
    for (const MarkerHint& marker : markers) {
        QString item = u'[' + clockText(marker.offsetSeconds) + u"] "_s + kindLabel(marker.kind);
        if (const auto note = clipped(marker.note, kMomentNoteCharacters))
            item += u" (note: "_s + *note + u')';
        items.append(item);
    }
    return u"Moment "_s + QString::number(firstNumber + index) + u" — marked at "_s + items.join(u", "_s)
        + u"\nTranscript around it:\n"_s + excerpt;
}

QString markedMomentsPrompt(const std::vector<MarkedMomentGroup>& groups, int firstNumber,
                            const std::optional<QString>& language)
{
    QStringList blocks;
    for (std::size_t i = 0; i < groups.size(); ++i)
        blocks.append(markedMomentBlock(int(i), groups[i].markers, groups[i].excerpt, firstNumber));
    return filledPrompt(promptText(u"marked-moments"), {{u"language"_s, languageName(language)},
                                                        {u"spelling"_s, spellingClause()},
                                                        {u"grounding"_s, groundingSentence()},
                                                        {u"moments"_s, blocks.join(u"\n\n"_s)}});
}

} // namespace tessaro::AIPrompts
