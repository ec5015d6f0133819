#include "ai/InterviewDocumentService.h"
#include "ai/tests/doubles/ScriptedGenerationEngine.h"
#include "store/Meeting.h"
#include "store/ModelContainerStore.h"

#include <qcoro/qcorotask.h>

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using InterviewRoles::Exchange;
using Outcome = InterviewDocumentService::Outcome;

std::shared_ptr<Meeting> newMeeting()
{
    auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Interview"_s, QDateTime::currentDateTimeUtc(),
                                             std::nullopt, MeetingMode::inPerson, MeetingStatus::ready, std::nullopt,
                                             std::nullopt, std::nullopt, false);
    meeting->isInterview = true;
    return meeting;
}

std::shared_ptr<TranscriptSegment> addLine(Meeting& meeting, qint64 speaker, const QString& text, double start)
{
    auto segment = std::make_shared<TranscriptSegment>(QUuid::createUuid(), text, start, start + 1, Speaker::unknown,
                                                       speaker, false);
    meeting.segmentsStorage.append(segment);
    return segment;
}

Exchange exchange(const QString& question, const QString& answer)
{
    return Exchange{QUuid::createUuid(), question, question.isEmpty() ? std::nullopt : std::optional(0.0), answer,
                    answer.isEmpty() ? std::nullopt : std::optional(1.0)};
}

QString partJson(const QStringList& points, const QStringList& quotes)
{
    const auto list = [](const QStringList& items) -> QString {
        QStringList quoted;
        for (const QString& item : items)
            quoted.append(u"\""_s + item + u"\""_s);
        return u"["_s + quoted.join(u',') + u"]"_s;
    };
    return u"{\"points\":%1,\"quotes\":%2}"_s.arg(list(points), list(quotes));
}

QString summaryJson(const QString& sentences)
{
    return u"{\"sentences\":[%1]}"_s.arg(sentences);
}

class InterviewDocumentServiceTest : public testing::Test {
protected:
    InterviewDocumentService::Environment environment()
    {
        InterviewDocumentService::Environment env;
        env.engine = &m_engine;
        env.gate = &m_gate;
        env.isAvailable = [this] { return m_available; };
        env.writesLanguage = [this](const QString& code) { return m_languages.contains(code); };
        env.contextSize = [this] { return m_contextSize; };
        env.preferredLanguages = [] { return QStringList{u"en-US"_s}; };
        env.now = [this] { return m_now; };
        return env;
    }

    /// An interview: speaker 1 asks two questions, speaker 2 answers both.
    std::shared_ptr<Meeting> interview()
    {
        auto meeting = newMeeting();
        addLine(*meeting, 1, u"What do you build?"_s, 1);
        addLine(*meeting, 2, u"We build \u00ABquiet\u00BB tools for small teams every single day."_s, 4);
        addLine(*meeting, 1, u"And why?"_s, 10);
        addLine(*meeting, 2, u"Because nobody else"_s, 12);
        addLine(*meeting, 2, u"wanted to do it."_s, 14);
        return meeting;
    }

    ScriptedGenerationEngine m_engine;
    AIModelGate m_gate;
    bool m_available = true;
    QStringList m_languages{u"en"_s, u"es"_s};
    std::optional<int> m_contextSize;
    QDateTime m_now = QDateTime(QDate(2026, 5, 1), QTime(10, 0), QTimeZone::utc());
};

// Budgets and excerpts.

TEST(InterviewDocumentService_Budget, ThreeCharactersPerTokenAfterTheReserve)
{
    EXPECT_EQ(InterviewDocumentService::excerptBudget(4096), 9588);
    EXPECT_EQ(InterviewDocumentService::excerptBudget(1401), 1503);
    EXPECT_EQ(InterviewDocumentService::excerptBudget(1400), 1500);
    EXPECT_EQ(InterviewDocumentService::excerptBudget(100), 1500);
}

TEST(InterviewDocumentService_Excerpts, CutsALongBlockToTheBudget)
{
    // Given one answer of 20,000 characters
    const std::vector<Exchange> exchanges{exchange(u""_s, QString(20000, u'x'))};

    // When
    const QStringList excerpts = InterviewDocumentService::excerpts(exchanges, 9588);

    // Then
    ASSERT_EQ(excerpts.size(), 1);
    EXPECT_EQ(excerpts[0].size(), 9588);
    EXPECT_TRUE(excerpts[0].startsWith(u"A: xxx"_s));
    EXPECT_TRUE(excerpts[0].endsWith(u"x\u2026\n"_s));
}

TEST(InterviewDocumentService_Excerpts, StartsANewExcerptWhenTheNextBlockDoesNotFit)
{
    // Given three blocks of 4,000 characters each ("Q: " + 1,995 + "\n", "A: " + 1,996 + "\n", "\n")
    const std::vector<Exchange> exchanges(3, exchange(QString(1995, u'q'), QString(1996, u'a')));

    // When
    const QStringList excerpts = InterviewDocumentService::excerpts(exchanges, 9588);

    // Then
    ASSERT_EQ(excerpts.size(), 2);
    EXPECT_EQ(excerpts[0].size(), 8000);
    EXPECT_EQ(excerpts[1].size(), 4000);
    EXPECT_TRUE(excerpts[1].startsWith(u"Q: qqq"_s));
}

TEST(InterviewDocumentService_Excerpts, WritesQuestionAndAnswerLinesAndNeverGoesBelowFourHundred)
{
    // Given
    const std::vector<Exchange> exchanges{exchange(u"Why?"_s, u"Because."_s), exchange(u"Then?"_s, u""_s),
                                          exchange(u""_s, QString(500, u'a'))};

    // When
    const QStringList excerpts = InterviewDocumentService::excerpts(exchanges, 10);

    // Then the budget counts as 400 characters
    ASSERT_EQ(excerpts.size(), 2);
    EXPECT_EQ(excerpts[0], u"Q: Why?\nA: Because.\n\nQ: Then?\n\n"_s);
    EXPECT_EQ(excerpts[1].size(), 400);
    EXPECT_TRUE(InterviewDocumentService::excerpts({}, 9588).isEmpty());
}

TEST(InterviewDocumentService_Excerpts, CountsUserPerceivedCharacters)
{
    // Given an answer of 600 accented letters written as letter and combining mark
    QString answer;
    for (int i = 0; i < 600; ++i)
        answer += u"e\u0301"_s;

    // When
    const QStringList excerpts = InterviewDocumentService::excerpts({exchange(u""_s, answer)}, 400);

    // Then the cut keeps whole characters
    ASSERT_EQ(excerpts.size(), 1);
    EXPECT_EQ(excerpts[0].size(), 3 + (400 - 5) * 2 + 2);
    EXPECT_TRUE(excerpts[0].endsWith(u"e\u0301\u2026\n"_s));
}

// The texts the model reads.

TEST_F(InterviewDocumentServiceTest, LanguageName_MeetingLanguageWhenTheModelWritesItElseTheInterface)
{
    InterviewDocumentService service(environment());
    EXPECT_EQ(service.languageName(u"es-ES"_s), u"Spanish"_s);
    EXPECT_EQ(service.languageName(u"es"_s), u"Spanish"_s);
    EXPECT_EQ(service.languageName(u"ja"_s), u"English"_s);
    EXPECT_EQ(service.languageName(std::nullopt), u"English"_s);
    EXPECT_TRUE(InterviewDocumentService::instructions(u"Spanish"_s).contains(u"Write in Spanish. Use only"_s));
}

TEST_F(InterviewDocumentServiceTest, LanguageName_FallsBackToTheFirstPreferredLanguage)
{
    auto env = environment();
    env.preferredLanguages = [] { return QStringList{u"de-DE"_s, u"en"_s}; };
    InterviewDocumentService service(env);
    EXPECT_EQ(service.languageName(u"ja-JP"_s), u"German"_s);
    env.preferredLanguages = [] { return QStringList{}; };
    EXPECT_EQ(InterviewDocumentService(env).languageName(std::nullopt), u"English"_s);
}

TEST(InterviewDocumentService_Prompts, HeadingsAndOneLinePerPoint)
{
    EXPECT_EQ(InterviewDocumentService::partPrompt(u"Q: a\n"_s), u"Interview excerpt:\n\nQ: a\n"_s);
    EXPECT_EQ(InterviewDocumentService::summaryPrompt({u"One"_s, u"Two"_s}),
              u"Notes taken along the interview:\n\n- One\n- Two"_s);
    EXPECT_EQ(InterviewDocumentService::summaryPrompt({}), u"Notes taken along the interview:\n\n"_s);
}

// The emotion filter.

struct SentenceCase {
    const char* name;
    QString sentence;
    bool kept;
};

class InterviewDocumentService_Emotions : public testing::TestWithParam<SentenceCase> {};

TEST_P(InterviewDocumentService_Emotions, DropsSentencesThatMentionAnEmotion)
{
    const QStringList kept = InterviewDocumentService::filteredSummary({GetParam().sentence});
    EXPECT_EQ(!kept.isEmpty(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InterviewDocumentService_Emotions,
    testing::Values(SentenceCase{"stressedInCapitals", u"The team was STRESSED by the launch."_s, false},
                    SentenceCase{"animoAccentedInCapitals", u"Habl\u00F3 del \u00C1NIMO del equipo."_s, false},
                    SentenceCase{"estresadaAccented", u"Estaba estr\u00E9sada."_s, false},
                    SentenceCase{"happy", u"Customers are happy with it."_s, false},
                    SentenceCase{"sadAtTheEnd", u"It was sad"_s, false},
                    SentenceCase{"sadFollowedBySpace", u"A sad story about budgets."_s, false},
                    SentenceCase{"sadly", u"Sadly the budget was cut."_s, true},
                    SentenceCase{"sadness", u"Sadness was not discussed."_s, true},
                    SentenceCase{"facts", u"She leads a team of twelve."_s, true},
                    SentenceCase{"spacesOnly", u"   "_s, false}),
    [](const testing::TestParamInfo<SentenceCase>& info) { return info.param.name; });

TEST(InterviewDocumentService_Emotions, StoresKeptSentencesTrimmedInOrder)
{
    EXPECT_EQ(InterviewDocumentService::filteredSummary({u"\n First.\n"_s, u""_s, u"He feels fine."_s, u"Last."_s}),
              (QStringList{u"First."_s, u"Last."_s}));
    EXPECT_EQ(InterviewDocumentService::emotionWords().size(), 34);
}

// Quotes checked against the interviewee's lines.

TEST(InterviewDocumentService_Matching, FoldsCaseAccentsWidthAndPunctuation)
{
    EXPECT_EQ(InterviewDocumentService::normalizedForMatching(u"  \u00C9l dijo: \u00ABS\u00ED, \uFF21\uFF22!\u00BB "_s),
              u"el dijo si ab"_s);
    EXPECT_EQ(InterviewDocumentService::normalizedForMatching(u"--"_s), u""_s);
}

TEST_F(InterviewDocumentServiceTest, MatchQuotes_AcceptsOnlyTheIntervieweesOwnWords)
{
    // Given
    auto meeting = interview();
    const QStringList candidates{
        u"\u00AB We build quiet tools for small teams \u00BB"_s, // guillemets trimmed, found in one line
        u"tools for small"_s,                                  // three words
        u"Quiet tools for small teams?"_s,                     // a question
        u"What do you build"_s,                                // the interviewer's words
        u"WE BUILD QUI\u00C9T TOOLS for small teams"_s,         // the first one again
        u"nobody else wanted to do it"_s,                      // across two lines
    };

    // When
    const auto quotes = InterviewDocumentService::matchQuotes(candidates, *meeting);

    // Then
    ASSERT_EQ(quotes.size(), 2u);
    EXPECT_EQ(quotes[0], (InterviewDocument::Quote{u"We build quiet tools for small teams"_s, 4.0}));
    EXPECT_EQ(quotes[1], (InterviewDocument::Quote{u"nobody else wanted to do it"_s, std::nullopt}));
}

TEST_F(InterviewDocumentServiceTest, MatchQuotes_StopsAtSix)
{
    // Given seven valid candidates
    auto meeting = newMeeting();
    addLine(*meeting, 1, u"Tell me?"_s, 0);
    QStringList candidates;
    for (int i = 1; i <= 7; ++i) {
        addLine(*meeting, 2, u"answer number %1 is right here"_s.arg(i), i);
        candidates.append(u"answer number %1 is right"_s.arg(i));
    }

    // When
    const auto quotes = InterviewDocumentService::matchQuotes(candidates, *meeting);

    // Then
    ASSERT_EQ(quotes.size(), 6u);
    EXPECT_EQ(quotes.back().text, u"answer number 6 is right"_s);
    EXPECT_EQ(quotes.back().start, 6.0);
}

// Generation.

TEST_F(InterviewDocumentServiceTest, Generate_WritesTheDocumentFromPartsAndSummary)
{
    // Given
    auto meeting = interview();
    meeting->language = u"es"_s;
    m_engine.setScript({QString(partJson({u"Builds tools"_s}, {u"We build quiet tools for small teams"_s})),
                        QString(summaryJson(u"\"She builds tools.\",\"She is happy.\""_s))});
    InterviewDocumentService service(environment());

    // When
    const Outcome outcome = QCoro::waitFor(service.generate(meeting, m_now));

    // Then
    ASSERT_EQ(outcome.kind, Outcome::Kind::generated);
    const InterviewDocument& document = *outcome.document;
    EXPECT_EQ(document.summary, QStringList{u"She builds tools."_s});
    ASSERT_EQ(document.quotes.size(), 1u);
    EXPECT_EQ(document.quotes[0].start, 4.0);
    EXPECT_EQ(document.generatedAt, m_now);
    EXPECT_EQ(document.sourceSignature, InterviewDocument::signatureOf(InterviewRoles::exchanges(*meeting)));
    ASSERT_EQ(m_engine.requests().size(), 2u);
    const GenerationRequest& part = m_engine.requests()[0];
    EXPECT_TRUE(part.instructions.contains(u"Write in Spanish."_s));
    EXPECT_TRUE(part.prompt.startsWith(u"Interview excerpt:\n\nQ: What do you build?\nA: We build"_s));
    EXPECT_EQ(part.maximumResponseTokens, 600);
    EXPECT_EQ(part.schemaName, u"GenInterviewPart"_s);
    EXPECT_FALSE(part.grammar.isEmpty());
    const GenerationRequest& summary = m_engine.requests()[1];
    EXPECT_TRUE(summary.prompt.startsWith(u"Notes taken along the interview:\n\n- Builds tools\n\n"_s));
    EXPECT_EQ(summary.maximumResponseTokens, 500);
    EXPECT_EQ(summary.schemaName, u"GenInterviewSummary"_s);
    EXPECT_TRUE(meeting->interviewDocumentStorage.isEmpty());
}

TEST_F(InterviewDocumentServiceTest, Generate_OneRequestPerExcerptInOrder)
{
    // Given three long answers and a small context: each exchange is an excerpt of its own
    auto meeting = newMeeting();
    for (int i = 0; i < 3; ++i) {
        addLine(*meeting, 1, u"Question %1?"_s.arg(i), i * 10);
        addLine(*meeting, 2, QString(1000, QChar(u'a' + i)), i * 10 + 1);
    }
    m_contextSize = 1000;
    m_engine.setScript({QString(partJson({u"P0"_s}, {})), QString(partJson({u"P1"_s}, {})),
                        QString(partJson({u"P2"_s, u"P3"_s}, {})), QString(summaryJson(u"\"Done.\""_s))});
    InterviewDocumentService service(environment());

    // When
    const Outcome outcome = QCoro::waitFor(service.generate(meeting, m_now));

    // Then
    ASSERT_EQ(outcome.kind, Outcome::Kind::generated);
    ASSERT_EQ(m_engine.requests().size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(m_engine.requests()[std::size_t(i)].prompt.contains(u"Q: Question %1?"_s.arg(i)));
    EXPECT_TRUE(m_engine.requests()[3].prompt.contains(u"- P0\n- P1\n- P2\n- P3\n"_s));
}

TEST_F(InterviewDocumentServiceTest, Generate_NothingToSummarizeComesFirst)
{
    // Given only questions, and the model unavailable too
    auto meeting = newMeeting();
    addLine(*meeting, 1, u"Anyone?"_s, 0);
    m_available = false;
    InterviewDocumentService service(environment());

    // Then
    EXPECT_EQ(QCoro::waitFor(service.generate(meeting, m_now)), Outcome::nothingToSummarize());
    EXPECT_EQ(QCoro::waitFor(service.generate(newMeeting(), m_now)), Outcome::nothingToSummarize());
    EXPECT_EQ(QCoro::waitFor(service.generate(interview(), m_now)), Outcome::unavailable());
    EXPECT_TRUE(m_engine.requests().empty());
}

TEST_F(InterviewDocumentServiceTest, Generate_TheFirstFailureEndsTheRun)
{
    // Given the second of three excerpts fails
    auto meeting = newMeeting();
    for (int i = 0; i < 3; ++i) {
        addLine(*meeting, 1, u"Question %1?"_s.arg(i), i * 10);
        addLine(*meeting, 2, QString(1000, u'a'), i * 10 + 1);
    }
    m_contextSize = 1000;
    m_engine.setScript({QString(partJson({u"P0"_s}, {})),
                        std::unexpected(GenerationFailure::failed(u"The model stopped."_s)),
                        QString(partJson({u"P2"_s}, {}))});
    InterviewDocumentService service(environment());

    // When
    const Outcome outcome = QCoro::waitFor(service.generate(meeting, m_now));

    // Then
    EXPECT_EQ(outcome.kind, Outcome::Kind::failed);
    EXPECT_TRUE(outcome.reason.contains(u"The model stopped."_s)) << outcome.reason.toStdString();
    EXPECT_EQ(m_engine.requests().size(), 2u);
}

TEST_F(InterviewDocumentServiceTest, Generate_AFailingSummaryOrAnUnreadableAnswerFails)
{
    auto meeting = interview();
    InterviewDocumentService service(environment());

    m_engine.setScript({QString(partJson({}, {})), std::unexpected(GenerationFailure::contextOverflow())});
    const Outcome overflow = QCoro::waitFor(service.generate(meeting, m_now));
    EXPECT_EQ(overflow.kind, Outcome::Kind::failed);
    EXPECT_FALSE(overflow.reason.isEmpty());

    m_engine.setScript({QString(u"{\"points\":"_s)});
    const Outcome unreadable = QCoro::waitFor(service.generate(meeting, m_now));
    EXPECT_EQ(unreadable.kind, Outcome::Kind::failed);
    EXPECT_FALSE(unreadable.reason.isEmpty());
}

TEST_F(InterviewDocumentServiceTest, Generate_WaitsForTheModelGate)
{
    // Given somebody else holds the model
    auto meeting = interview();
    m_engine.setScript({QString(partJson({u"P"_s}, {})), QString(summaryJson(u"\"S.\""_s))});
    InterviewDocumentService service(environment());
    const QUuid other = QUuid::createUuid();
    ASSERT_TRUE(QCoro::waitFor(m_gate.acquire(other, {})));

    // When generation starts
    auto task = service.generate(meeting, m_now);

    // Then no request reaches the model until the gate is given back
    EXPECT_TRUE(m_engine.requests().empty());
    m_gate.release(other);
    const Outcome outcome = QCoro::waitFor(std::move(task));
    EXPECT_EQ(outcome.kind, Outcome::Kind::generated);
    EXPECT_EQ(m_engine.requests().size(), 2u);
    EXPECT_FALSE(m_gate.state().busy);
    EXPECT_EQ(m_gate.state().peakRunning, 1);
}

// Generate and store.

class InterviewDocumentServiceStoreTest : public InterviewDocumentServiceTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        auto files = FileStore::create(m_folder.path());
        ASSERT_TRUE(files);
        m_store = ModelContainerStore::open(*files, {true, false, {}}).value();
    }

    std::shared_ptr<Meeting> storedInterview()
    {
        auto meeting = interview();
        m_store->context().insert(meeting);
        EXPECT_TRUE(m_store->save());
        return meeting;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<ModelContainerStore> m_store;
};

TEST_F(InterviewDocumentServiceStoreTest, StoresAGeneratedDocumentAndSaves)
{
    // Given
    auto meeting = storedInterview();
    m_engine.setScript({QString(partJson({u"P"_s}, {})), QString(summaryJson(u"\"S.\""_s))});
    InterviewDocumentService service(environment());

    // When
    const Outcome outcome = QCoro::waitFor(service.generateAndStore(meeting, *m_store));

    // Then
    ASSERT_EQ(outcome.kind, Outcome::Kind::generated);
    EXPECT_EQ(InterviewDocument::load(*meeting), outcome.document);
    EXPECT_EQ(meeting->updatedAt, m_now);
    EXPECT_FALSE(m_store->context().hasChanges());
}

TEST_F(InterviewDocumentServiceStoreTest, WritesNothingForOtherOutcomesOrADeletedMeeting)
{
    // Given
    auto meeting = storedInterview();
    const QDateTime updated = meeting->updatedAt;
    InterviewDocumentService service(environment());

    // When the model is unavailable
    m_available = false;
    EXPECT_EQ(QCoro::waitFor(service.generateAndStore(meeting, *m_store)), Outcome::unavailable());
    // Then
    EXPECT_EQ(meeting->interviewDocumentStorage, u""_s);
    EXPECT_EQ(meeting->updatedAt, updated);

    // When the meeting was deleted
    m_available = true;
    m_engine.setScript({QString(partJson({u"P"_s}, {})), QString(summaryJson(u"\"S.\""_s))});
    ASSERT_TRUE(m_store->deleteMeeting(meeting));
    const Outcome outcome = QCoro::waitFor(service.generateAndStore(meeting, *m_store));
    // Then
    EXPECT_EQ(outcome.kind, Outcome::Kind::generated);
    EXPECT_EQ(meeting->interviewDocumentStorage, u""_s);
}

TEST_F(InterviewDocumentServiceStoreTest, OneMeetingIsWrittenOnceAtATime)
{
    // Given a generation of one interview waiting for the model gate
    auto meeting = storedInterview();
    m_engine.setScript({QString(partJson({u"P"_s}, {})), QString(summaryJson(u"\"S.\""_s))});
    InterviewDocumentService service(environment());
    const QUuid other = QUuid::createUuid();
    ASSERT_TRUE(QCoro::waitFor(m_gate.acquire(other, {})));
    auto first = service.generateAndStore(meeting, *m_store);

    // When the same meeting is asked for again meanwhile
    const Outcome second = QCoro::waitFor(service.generateAndStore(meeting, *m_store));

    // Then the second request ends at once without a model request, the first one finishes, and
    // afterwards the meeting can be written again
    EXPECT_EQ(second.kind, Outcome::Kind::failed);
    EXPECT_TRUE(m_engine.requests().empty());
    m_gate.release(other);
    EXPECT_EQ(QCoro::waitFor(std::move(first)).kind, Outcome::Kind::generated);
    EXPECT_EQ(m_engine.requests().size(), 2u);
    m_engine.setScript({QString(partJson({u"Q"_s}, {})), QString(summaryJson(u"\"T.\""_s))});
    EXPECT_EQ(QCoro::waitFor(service.generateAndStore(meeting, *m_store)).kind, Outcome::Kind::generated);
}

TEST_F(InterviewDocumentServiceStoreTest, AfterProcessingOnlyAMissingOrStaleDocumentIsMade)
{
    // Given an interview with a current document
    auto meeting = storedInterview();
    InterviewDocument current{{u"Old."_s}, {}, m_now,
                              InterviewDocument::signatureOf(InterviewRoles::exchanges(*meeting))};
    InterviewDocument::save(current, *meeting);
    m_engine.setScript({QString(partJson({u"P"_s}, {})), QString(summaryJson(u"\"New.\""_s))});
    InterviewDocumentService service(environment());

    // When / Then nothing is asked while the document is current
    QCoro::waitFor(service.refreshAfterProcessing(meeting, *m_store));
    EXPECT_TRUE(m_engine.requests().empty());

    // When the pairing changes / Then a new document replaces it
    meeting->set(&Meeting::interviewerKey, u"speaker:2"_s);
    QCoro::waitFor(service.refreshAfterProcessing(meeting, *m_store));
    EXPECT_EQ(m_engine.requests().size(), 2u);
    EXPECT_EQ(InterviewDocument::load(*meeting)->summary, QStringList{u"New."_s});

    // When the meeting is no interview / Then nothing is asked
    meeting->set(&Meeting::isInterview, false);
    InterviewDocument::save(std::nullopt, *meeting);
    QCoro::waitFor(service.refreshAfterProcessing(meeting, *m_store));
    EXPECT_EQ(m_engine.requests().size(), 2u);
}

} // namespace
} // namespace tessaro
