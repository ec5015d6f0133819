#include "ai/internal/MeetingLanguage.h"

#include "ai/PromptLanguage.h"
#include "ai/TranscriptText.h"
#include "ai/WeightedLength.h"
#include "ai/internal/AILogging.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <QRegularExpression>

#include <memory>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// Texts with fewer words say too little for the recognizer to be trusted on their own.
constexpr int judgedWordCount = 4;
/// The share of judged texts that may read as another language before the result does.
constexpr double tolerableMismatchShare = 0.25;

QStringList whitespacePieces(const QString& text)
{
    static const QRegularExpression whitespace(u"\\s+"_s);
    return text.split(whitespace, Qt::SkipEmptyParts);
}

// Chinese and Japanese leave no spaces between words: their words come from ICU's dictionary.
int wordTokenCount(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return int(whitespacePieces(text).size());
    const icu::UnicodeString unicode(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    words->setText(unicode);
    int count = 0;
    for (int32_t end = words->next(); end != icu::BreakIterator::DONE; end = words->next()) {
        if (words->getRuleStatus() >= UBRK_WORD_NONE_LIMIT)
            ++count;
    }
    return count;
}

int wordCount(const QString& text)
{
    const bool hasWideScript = weightedLength(text) > characterCount(text);
    return hasWideScript ? wordTokenCount(text) : int(whitespacePieces(text).size());
}

bool hasContent(const QString& text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

QStringList meetingLanguageTexts(const MinutesDTO& minutes)
{
    QStringList texts;
    for (const TopicDTO& topic : minutes.topics) {
        texts.append(topic.title);
        texts.append(topic.points);
    }
    return texts;
}

QStringList meetingLanguageTexts(const std::vector<TimelineEntryDTO>& chapters)
{
    QStringList texts;
    for (const TimelineEntryDTO& chapter : chapters)
        texts.append(chapter.label + u": "_s + chapter.detail.value_or(QString()));
    return texts;
}

QStringList meetingLanguageTexts(const TakeawaysDTO& takeaways)
{
    return takeaways.keyIdeas + takeaways.toApply;
}

QStringList meetingLanguageTexts(const GenTakeaways& takeaways)
{
    return takeaways.keyIdeas + takeaways.toApply;
}

bool isInMeetingLanguage(const QStringList& texts, const std::optional<QString>& languageCode)
{
    QStringList kept;
    for (const QString& text : texts) {
        if (hasContent(text))
            kept.append(text);
    }
    if (kept.isEmpty())
        return true;
    if (!TranscriptText::isInLanguage(kept.join(u". "_s), languageCode))
        return false;
    int mismatches = 0;
    for (const QString& text : kept) {
        if (wordCount(text) >= judgedWordCount && !TranscriptText::isInLanguage(text, languageCode))
            ++mismatches;
    }
    return mismatches <= tolerableMismatchShare * double(kept.size());
}

int meetingLanguageScore(const QStringList& texts, const std::optional<QString>& languageCode)
{
    int score = 0;
    for (const QString& text : texts) {
        if (hasContent(text) && TranscriptText::isInLanguage(text, languageCode)
            && !TranscriptText::looksTruncated(text))
            ++score;
    }
    return score;
}

QString meetingLanguageReminder(const std::optional<QString>& languageCode)
{
    return u"\n\nImportant: write every title, sentence and point in "_s + AIPrompts::languageName(languageCode)
           + u", even if the notes above are in another language; keep only the names of products and "
             u"technologies as they are."_s;
}

void logMeetingLanguageRetryFailed(const ModelRequestError& error)
{
    const AIProcessingError* processing = processingError(error);
    qCInfo(lcAI, "El reintento en el idioma de la reunión falló: %s",
           qUtf8Printable(processing ? processing->errorDescription() : QString()));
}

void logMeetingLanguageRetryNotBetter()
{
    qCInfo(lcAI, "El reintento en el idioma de la reunión no salió mejor; queda lo primero.");
}

} // namespace tessaro
