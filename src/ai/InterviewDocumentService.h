#pragma once

#include "ai/AIModelGate.h"
#include "ai/GenerationEngine.h"
#include "ai/GuidedGeneration.h"
#include "store/InterviewDocument.h"
#include "store/InterviewRoles.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QStringList>
#include <QUuid>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tessaro {

class Meeting;
class PersistenceStore;

/// The points and candidate quotes the model gives for one excerpt of an interview.
struct GenInterviewPart {
    QStringList points;
    QStringList quotes;

    static constexpr const char* typeName = "GenInterviewPart";
    static auto fields()
    {
        return std::tuple{
            guidedField("points", &GenInterviewPart::points,
                        "Between 2 and 5 short points with what the interviewee said in this part: facts, opinions "
                        "and examples, in your own words. Never describe emotions, mood or personality.",
                        {GenerationGuide::maximumCount(5)}),
            guidedField("quotes", &GenInterviewPart::quotes,
                        "Up to 3 memorable sentences said by the interviewee (lines after 'A:'), copied word for "
                        "word from the material. Never a question. Empty if none.",
                        {GenerationGuide::maximumCount(3)}),
        };
    }
};

/// The summary the model writes from the points of all excerpts.
struct GenInterviewSummary {
    QStringList sentences;

    static constexpr const char* typeName = "GenInterviewSummary";
    static auto fields()
    {
        return std::tuple{guidedField(
            "sentences", &GenInterviewSummary::sentences,
            "Summary of the interview in 3 to 5 sentences: who was interviewed about what, the main answers and "
            "conclusions. Only facts from the notes. Never describe emotions, mood or personality.",
            {GenerationGuide::minimumCount(1), GenerationGuide::maximumCount(5)})};
    }
};

/// Writes the interview document of a meeting recorded as an interview, with the on-device
/// language model: the exchanges are cut into excerpts that fit the model's context, each excerpt
/// gives a few points and candidate quotes, one more request summarises the points, and the
/// quotes are checked word for word against the interviewee's own lines. Each request waits for
/// the process-wide model gate, so it never overlaps another use of the model, and is not
/// retried. The model works off the GUI thread; the meeting is read and written on the GUI thread.
class InterviewDocumentService {
public:
    /// How one generation ended.
    struct Outcome {
        enum class Kind {
            generated,          ///< `document` holds the new document
            failed,             ///< a model request failed; `reason` says why
            unavailable,        ///< the on-device model cannot be used now
            nothingToSummarize, ///< no exchange has an answer
        };
        Kind kind = Kind::nothingToSummarize;
        std::optional<InterviewDocument> document;
        QString reason;

        static Outcome generated(InterviewDocument document) { return {Kind::generated, std::move(document), {}}; }
        static Outcome failed(QString reason) { return {Kind::failed, std::nullopt, std::move(reason)}; }
        static Outcome unavailable() { return {Kind::unavailable, std::nullopt, {}}; }
        static Outcome nothingToSummarize() { return {Kind::nothingToSummarize, std::nullopt, {}}; }

        friend bool operator==(const Outcome&, const Outcome&) = default;
    };

    /// What generation runs on; the engine and the gate must outlive the service.
    struct Environment {
        GenerationEngine* engine = nullptr;
        AIModelGate* gate = nullptr;
        /// Whether the on-device model can be used now.
        std::function<bool()> isAvailable = [] { return true; };
        /// Whether the model in use writes the language with this ISO 639-1 code.
        std::function<bool(const QString& languageCode)> writesLanguage = [](const QString&) { return true; };
        /// The model's context in tokens, when known; 4096 otherwise.
        std::function<std::optional<int>()> contextSize = [] { return std::optional<int>(); };
        /// The interface languages in order of preference (locale names such as "es-ES").
        std::function<QStringList()> preferredLanguages;
        /// The clock that stamps a generation and the stored meeting.
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    };

    /// The context size assumed when the model reports none.
    static constexpr int fallbackContextSize = 4096;
    /// The 34 stems whose presence drops a summary sentence, lower case and without accents.
    static const QStringList& emotionWords();

    explicit InterviewDocumentService(Environment environment);

    /// Generates a document for the meeting as it is now, stamped `now`; changes nothing.
    QCoro::Task<Outcome> generate(std::shared_ptr<Meeting> meeting, QDateTime now);
    /// Generates with the current time and, when a document was generated and the meeting is
    /// still in the store, stores it on the meeting, stamps `updatedAt` and saves (a failed save
    /// is logged and otherwise ignored). Returns the outcome in every case.
    QCoro::Task<Outcome> generateAndStore(std::shared_ptr<Meeting> meeting, PersistenceStore& store);
    /// The step after processing: for an interview without a document, or with one made from
    /// other exchanges than the meeting's current ones, generates and stores a new one. Does
    /// nothing for other meetings. The outcome is only logged.
    QCoro::Task<void> refreshAfterProcessing(std::shared_ptr<Meeting> meeting, PersistenceStore& store);

    /// The budget in characters of one excerpt for a context of `contextSize` tokens:
    /// (context − 900) × 3, at least 1500.
    static int excerptBudget(int contextSize);
    /// The English name of the language to write in: the meeting's when the model writes it,
    /// else the first preferred interface language's, else "English".
    QString languageName(const std::optional<QString>& languageIdentifier) const;
    /// The exchanges as "Q: …" / "A: …" blocks cut into excerpts of at most `budget` characters
    /// (at least 400); a block longer than the budget is cut and ends with "…".
    static QStringList excerpts(const std::vector<InterviewRoles::Exchange>& exchanges, int budget);
    /// The instructions of every request, writing in `languageName`.
    static QString instructions(const QString& languageName);
    /// The prompt of one excerpt's request.
    static QString partPrompt(const QString& excerpt);
    /// The prompt of the summary request over the points of all excerpts.
    static QString summaryPrompt(const QStringList& notes);
    /// The trimmed, non-empty sentences that mention no emotion, in order.
    static QStringList filteredSummary(const QStringList& sentences);
    /// The candidates found word for word in the interviewee's lines, at most 6, each with the
    /// start of the line where it begins when one line holds its first four words.
    static std::vector<InterviewDocument::Quote> matchQuotes(const QStringList& candidates, const Meeting& meeting);
    /// The text folded for matching: no case, accents or width, every non-alphanumeric scalar a
    /// space, words joined by single spaces.
    static QString normalizedForMatching(const QString& text);

    /// The points and quotes of one excerpt; the failure's description when the request fails.
    QCoro::Task<std::expected<GenInterviewPart, QString>> generatePart(QString excerpt, QString languageName);
    /// The summary sentences of the points; the failure's description when the request fails.
    QCoro::Task<std::expected<QStringList, QString>> summarize(QStringList notes, QString languageName);

private:
    template <class T>
    QCoro::Task<std::expected<T, QString>> request(QString prompt, QString languageName, int responseTokens);

    Environment m_environment;
    /// The meetings whose document is being written and stored now: one generation per meeting.
    std::set<QUuid> m_storing;
};

} // namespace tessaro
