#include "ai/InterviewDocumentService.h"

#include "ai/SchemaConversion.h"
#include "ai/internal/AILogging.h"
#include "platform/Graphemes.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"
#include "transcription/TextFolding.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QScopeGuard>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// Tokens held back from the context for the instructions and the answer.
constexpr int reservedTokens = 900;
constexpr int charactersPerToken = 3;
constexpr int smallestBudget = 1500;
constexpr int smallestExcerpt = 400;
constexpr int partResponseTokens = 600;
constexpr int summaryResponseTokens = 500;
constexpr int quoteLimit = 6;
constexpr int quoteKeyWords = 4;
/// The longest text the model may write in one field; llama.cpp refuses longer repetitions.
constexpr TextBound fieldBound{1999};

bool isQuoteBoundary(QChar c)
{
    switch (c.unicode()) {
    case u'"':
    case 0x201C:
    case 0x201D:
    case 0x00AB:
    case 0x00BB:
    case u'\'':
    case 0x2018:
    case 0x2019:
        return true;
    default:
        return c.isSpace();
    }
}

QString trimmedQuote(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isQuoteBoundary(text[first]))
        ++first;
    while (last > first && isQuoteBoundary(text[last - 1]))
        --last;
    return text.sliced(first, last - first);
}

/// Full-width forms as their usual-width letters, digits, signs and space.
QString widthFolded(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            c = QChar(char16_t(c.unicode() - 0xFF01 + 0x21));
        else if (c.unicode() == 0x3000)
            c = QChar(u' ');
    }
    return result;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("InterviewDocumentService", text);
}

/// What the user reads when a request failed: the engine's own description when it gives one.
QString failureDescription(const GenerationFailure& failure)
{
    switch (failure.kind) {
    case GenerationFailure::Kind::cancelled:
        return translated("The request was cancelled.");
    case GenerationFailure::Kind::contextOverflow:
        return translated("The interview excerpt is too long for the on-device model.");
    case GenerationFailure::Kind::unavailable:
        return failure.detail.isEmpty() ? translated("The on-device model can't be used right now.")
                                        : failure.detail;
    case GenerationFailure::Kind::failed:
        break;
    }
    return failure.detail.isEmpty() ? translated("The on-device model could not write an answer.") : failure.detail;
}

// Logging lives outside the coroutines: the logging macros leave unnamed types in a coroutine's frame.
void logExcerpts(qsizetype count, int budget)
{
    qCInfo(lcAI, "Documento de entrevista: %lld fragmentos de hasta %d caracteres", qlonglong(count), budget);
}

void logFailedRequest(const char* what)
{
    qCWarning(lcAI, "Falló %s del documento de entrevista", what);
}

void logUndecodable(const char* typeName, const QString& message)
{
    qCWarning(lcAI, "La respuesta del modelo no forma un %s: %s", typeName, qUtf8Printable(message));
}

void logSaveFailure(const QString& description)
{
    qCWarning(lcAI) << u"No se pudo guardar el documento de entrevista: %1"_s.arg(description);
}

void logAfterProcessing(int outcome)
{
    qCInfo(lcAI, "Documento de entrevista tras el procesado: resultado %d", outcome);
}

QString englishLanguageName(const QLocale& locale)
{
    const QLocale::Language language = locale.language();
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return {};
    return QLocale::languageToString(language);
}

} // namespace

const QStringList& InterviewDocumentService::emotionWords()
{
    static const QStringList words{
        u"emocion"_s,   u"emotion"_s,   u"animo"_s,     u"mood"_s,      u"moral"_s,    u"estres"_s,
        u"stress"_s,    u"frustra"_s,   u"motivad"_s,   u"motivat"_s,   u"desmotiva"_s, u"demotivat"_s,
        u"agotad"_s,    u"exhausted"_s, u"burnout"_s,   u"quemad"_s,    u"cansad"_s,   u"tired"_s,
        u"triste"_s,    u"sad "_s,      u"feliz"_s,     u"happy"_s,     u"contento"_s, u"enojad"_s,
        u"angry"_s,     u"upset"_s,     u"ansios"_s,    u"anxious"_s,   u"preocupad"_s, u"worried"_s,
        u"se siente"_s, u"feels"_s,     u"feeling"_s,   u"sentimiento"_s,
    };
    return words;
}

InterviewDocumentService::InterviewDocumentService(Environment environment)
    : m_environment(std::move(environment))
{
    Q_ASSERT(m_environment.engine && m_environment.gate);
    if (!m_environment.preferredLanguages)
        m_environment.preferredLanguages = [] { return QLocale().uiLanguages(); };
}

int InterviewDocumentService::excerptBudget(int contextSize)
{
    const qint64 budget = (qint64(contextSize) - reservedTokens) * charactersPerToken;
    return budget <= smallestBudget ? smallestBudget : int(std::min<qint64>(budget, std::numeric_limits<int>::max()));
}

QString InterviewDocumentService::languageName(const std::optional<QString>& languageIdentifier) const
{
    if (languageIdentifier && !languageIdentifier->isEmpty()) {
        const QLocale locale(*languageIdentifier);
        const QString code = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
        const QString name = englishLanguageName(locale);
        if (!name.isEmpty() && !code.isEmpty() && m_environment.writesLanguage(code))
            return name;
    }
    const QStringList preferred = m_environment.preferredLanguages();
    const QString name = englishLanguageName(QLocale(preferred.isEmpty() ? u"en"_s : preferred.front()));
    return name.isEmpty() ? u"English"_s : name;
}

QStringList InterviewDocumentService::excerpts(const std::vector<InterviewRoles::Exchange>& exchanges, int budget)
{
    const qsizetype limit = std::max(budget, smallestExcerpt);
    QStringList result;
    QString current;
    qsizetype currentLength = 0;
    for (const auto& exchange : exchanges) {
        QString block;
        if (!exchange.question.isEmpty())
            block += u"Q: "_s + exchange.question + u'\n';
        if (!exchange.answer.isEmpty())
            block += u"A: "_s + exchange.answer + u'\n';
        block += u'\n';
        qsizetype blockLength = graphemeCount(block);
        if (blockLength > limit) {
            block = leftGraphemes(block, limit - 2) + u"\u2026\n"_s;
            blockLength = limit;
        }
        if (!current.isEmpty() && currentLength + blockLength > limit) {
            result.append(current);
            current.clear();
            currentLength = 0;
        }
        current += block;
        currentLength += blockLength;
    }
    if (!current.trimmed().isEmpty())
        result.append(current);
    return result;
}

QString InterviewDocumentService::instructions(const QString& languageName)
{
    return u"You help a journalist, recruiter or researcher review an interview. Lines starting with 'Q:' are the "
           "interviewer's questions and lines starting with 'A:' are the interviewee's answers. Write in "_s
        + languageName
        + u". Use only what is in the material; never invent names, numbers or facts. Never describe the emotions, "
          "mood or personality of anyone."_s;
}

QString InterviewDocumentService::partPrompt(const QString& excerpt)
{
    return u"Interview excerpt:\n\n"_s + excerpt;
}

QString InterviewDocumentService::summaryPrompt(const QStringList& notes)
{
    QStringList lines;
    lines.reserve(notes.size());
    for (const QString& note : notes)
        lines.append(u"- "_s + note);
    return u"Notes taken along the interview:\n\n"_s + lines.join(u'\n');
}

QStringList InterviewDocumentService::filteredSummary(const QStringList& sentences)
{
    QStringList kept;
    for (const QString& sentence : sentences) {
        const QString trimmed = sentence.trimmed();
        if (trimmed.isEmpty())
            continue;
        const QString padded = u' ' + foldedText(trimmed) + u' ';
        const auto& stems = emotionWords();
        if (std::none_of(stems.begin(), stems.end(), [&](const QString& stem) { return padded.contains(stem); }))
            kept.append(trimmed);
    }
    return kept;
}

QString InterviewDocumentService::normalizedForMatching(const QString& text)
{
    const QString folded = foldedText(widthFolded(text));
    QString spaced;
    spaced.reserve(folded.size());
    ScalarIterator it(folded);
    while (it.hasNext()) {
        const qsizetype from = it.index();
        const char32_t c = it.next();
        if (isAlphanumeric(c))
            spaced += QStringView(folded).sliced(from, it.index() - from);
        else
            spaced += u' ';
    }
    return spaced.split(u' ', Qt::SkipEmptyParts).join(u' ');
}

std::vector<InterviewDocument::Quote> InterviewDocumentService::matchQuotes(const QStringList& candidates,
                                                                             const Meeting& meeting)
{
    const auto roles = InterviewRoles::rolesBySegment(meeting);
    QStringList intervieweeTexts;
    std::vector<std::pair<QString, double>> intervieweeLines;
    for (const auto& segment : meeting.orderedSegments()) {
        if (roles.value(segment->id, InterviewRole::interviewer) != InterviewRole::interviewee)
            continue;
        intervieweeTexts.append(segment->text);
        intervieweeLines.emplace_back(normalizedForMatching(segment->text), segment->startTime);
    }
    const QString intervieweeText = normalizedForMatching(intervieweeTexts.join(u' '));

    std::vector<InterviewDocument::Quote> accepted;
    QStringList acceptedForms;
    for (const QString& candidate : candidates) {
        if (accepted.size() >= std::size_t(quoteLimit))
            break;
        const QString trimmed = trimmedQuote(candidate);
        const QString form = normalizedForMatching(trimmed);
        const QStringList words = form.split(u' ', Qt::SkipEmptyParts);
        if (words.size() < quoteKeyWords || InterviewRoles::isQuestion(trimmed) || !intervieweeText.contains(form)
            || acceptedForms.contains(form))
            continue;
        const QString key = words.first(quoteKeyWords).join(u' ');
        std::optional<double> start;
        for (const auto& [lineForm, lineStart] : intervieweeLines) {
            if (lineForm.contains(key)) {
                start = lineStart;
                break;
            }
        }
        accepted.push_back(InterviewDocument::Quote{trimmed, start});
        acceptedForms.append(form);
    }
    return accepted;
}

template <class T>
QCoro::Task<std::expected<T, QString>> InterviewDocumentService::request(QString prompt, QString languageName,
                                                                        int responseTokens)
{
    const auto schema = generationSchema<T>();
    GenerationRequest request;
    request.instructions = instructions(languageName);
    request.prompt = prompt + u"\n\n"_s + schemaPromptText(*schema);
    request.grammar = gbnfGrammar(*schema, fieldBound);
    request.jsonSchema = QJsonDocument::fromJson(jsonSchema(*schema, fieldBound).jsonText()).object();
    request.schemaName = schema->typeName;
    request.maximumResponseTokens = responseTokens;

    // One request at a time in the whole process: the pipeline's passes and this one never overlap.
    const QUuid holder = QUuid::createUuid();
    const auto acquired = co_await m_environment.gate->acquire(holder, {});
    if (!acquired)
        co_return std::unexpected(translated("The request was cancelled."));
    const GenerationResult answer = co_await m_environment.engine->generate(std::move(request));
    m_environment.gate->release(holder);

    if (!answer)
        co_return std::unexpected(failureDescription(answer.error()));
    const auto content = GeneratedContent::fromJsonText(answer->toUtf8());
    QString undecodable;
    if (content) {
        auto value = decodeGenerated<T>(*content);
        if (value)
            co_return std::move(*value);
        undecodable = value.error().message;
    } else {
        undecodable = content.error();
    }
    logUndecodable(T::typeName, undecodable);
    co_return std::unexpected(translated("The on-device model's answer could not be read."));
}

QCoro::Task<std::expected<GenInterviewPart, QString>> InterviewDocumentService::generatePart(QString excerpt,
                                                                                             QString languageName)
{
    co_return co_await request<GenInterviewPart>(partPrompt(excerpt), std::move(languageName), partResponseTokens);
}

QCoro::Task<std::expected<QStringList, QString>> InterviewDocumentService::summarize(QStringList notes,
                                                                                      QString languageName)
{
    auto result
        = co_await request<GenInterviewSummary>(summaryPrompt(notes), std::move(languageName), summaryResponseTokens);
    if (!result)
        co_return std::unexpected(result.error());
    co_return result->sentences;
}

QCoro::Task<InterviewDocumentService::Outcome> InterviewDocumentService::generate(std::shared_ptr<Meeting> meeting,
                                                                                  QDateTime now)
{
    const auto exchanges = InterviewRoles::exchanges(*meeting);
    if (std::none_of(exchanges.begin(), exchanges.end(), [](const auto& e) { return !e.answer.isEmpty(); }))
        co_return Outcome::nothingToSummarize();
    if (!m_environment.isAvailable())
        co_return Outcome::unavailable();

    const QString language = languageName(meeting->resolvedMinutesLanguage());
    const int budget = excerptBudget(m_environment.contextSize().value_or(fallbackContextSize));
    const QStringList parts = excerpts(exchanges, budget);
    logExcerpts(parts.size(), budget);

    QStringList notes;
    QStringList candidates;
    for (const QString& excerpt : parts) {
        const auto part = co_await generatePart(excerpt, language);
        if (!part) {
            logFailedRequest("un fragmento");
            co_return Outcome::failed(part.error());
        }
        notes += part->points;
        candidates += part->quotes;
    }
    const auto sentences = co_await summarize(notes, language);
    if (!sentences) {
        logFailedRequest("el resumen");
        co_return Outcome::failed(sentences.error());
    }

    InterviewDocument document;
    document.summary = filteredSummary(*sentences);
    document.quotes = matchQuotes(candidates, *meeting);
    document.generatedAt = now;
    document.sourceSignature = InterviewDocument::signatureOf(exchanges);
    co_return Outcome::generated(std::move(document));
}

QCoro::Task<InterviewDocumentService::Outcome>
InterviewDocumentService::generateAndStore(std::shared_ptr<Meeting> meeting, PersistenceStore& store)
{
    // The step after processing and the interview section may both ask for one meeting.
    const QUuid meetingID = meeting->id;
    if (!m_storing.insert(meetingID).second)
        co_return Outcome::failed(QCoreApplication::translate(
            "InterviewDocumentService", "The summary of this interview is already being written."));
    const auto release = qScopeGuard([this, meetingID] { m_storing.erase(meetingID); });
    Outcome outcome = co_await generate(meeting, m_environment.now());
    if (outcome.kind != Outcome::Kind::generated || !meeting->isInContext())
        co_return outcome;
    InterviewDocument::save(outcome.document, *meeting);
    meeting->set(&Meeting::updatedAt, m_environment.now());
    // The document stays on the meeting and goes with the next successful save.
    if (const auto saved = store.save(); !saved)
        logSaveFailure(saved.error().description());
    co_return outcome;
}

QCoro::Task<void> InterviewDocumentService::refreshAfterProcessing(std::shared_ptr<Meeting> meeting,
                                                                   PersistenceStore& store)
{
    if (!meeting || !meeting->isInterview)
        co_return;
    const auto stored = InterviewDocument::load(*meeting);
    if (stored && stored->isCurrent(*meeting))
        co_return;
    const Outcome outcome = co_await generateAndStore(meeting, store);
    logAfterProcessing(int(outcome.kind));
}

} // namespace tessaro
