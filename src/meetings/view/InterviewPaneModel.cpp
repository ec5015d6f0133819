#include "meetings/view/InterviewPaneModel.h"

#include "ai/InterviewDocumentService.h"
#include "meetings/view/DetailTabsLogging.h"
#include "store/ClockText.h"
#include "store/InterviewDocument.h"
#include "store/InterviewRoles.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

#include <qcoro/qcorotask.h>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString outcomeMessage(const InterviewDocumentService::Outcome& outcome)
{
    using Kind = InterviewDocumentService::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::generated:
        return {};
    case Kind::failed:
        //: %1 is why the on-device model could not write the interview summary
        return InterviewPaneModel::tr("Couldn't generate the summary: %1").arg(outcome.reason);
    case Kind::unavailable:
        return InterviewPaneModel::tr("The on-device language model isn't available right now. Install or choose "
                                      "a model in Settings › On-device AI and try again.");
    case Kind::nothingToSummarize:
        return InterviewPaneModel::tr("There are no answers from the interviewee to summarize yet.");
    }
    return {};
}

} // namespace

InterviewPaneModel::InterviewPaneModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                       InterviewDocumentService* documents, std::function<QDateTime()> now,
                                       QObject* parent)
    : QObject(parent)
    , m_meeting(std::move(meeting))
    , m_store(store)
    , m_documents(documents)
    , m_now(std::move(now))
    , m_options({"label", "value"}, this)
    , m_quotes({"text", "hasStart", "start", "timeText"}, this)
    , m_exchanges({"heading", "hasQuestion", "answer", "hasAnswer", "hasTime", "time", "timeText"}, this)
{
    connect(&m_store.context(), &ModelContext::meetingChanged, this, [this](const QUuid& id) {
        if (id == m_meeting->id)
            reload();
    });
    reload();
}

QString InterviewPaneModel::generateTitle() const
{
    return m_hasDocument ? tr("Regenerate") : tr("Generate");
}

void InterviewPaneModel::setCanPlay(bool canPlay)
{
    if (m_canPlay == canPlay)
        return;
    m_canPlay = canPlay;
    Q_EMIT changed();
}

void InterviewPaneModel::reload()
{
    const Meeting& meeting = *m_meeting;
    const auto lines = InterviewRoles::inputs(meeting);
    const auto keys = InterviewRoles::candidateKeys(lines);

    std::vector<KeyedRowsModel::Row> options{{u"auto"_s, {tr("Automatic"), QString()}}};
    for (const auto& key : keys)
        options.push_back({key.storageValue(), {InterviewRoles::assignmentLabel(key, meeting), key.storageValue()}});
    const auto turns = InterviewRoles::SpeakerKey::turns();
    options.push_back({turns.storageValue(), {InterviewRoles::assignmentLabel(turns, meeting), turns.storageValue()}});
    m_interviewerIndex = 0;
    for (std::size_t i = 1; i < options.size(); ++i) {
        if (options[i].key == meeting.interviewerKey)
            m_interviewerIndex = int(i);
    }
    m_options.show(std::move(options));
    m_rolesCaption = keys.size() < 2
        ? tr("There are no separate speakers: roles alternate by turns (a line with a question is the "
             "interviewer). Right-click a line in the Transcript to fix it by hand.")
        : tr("Roles come from the detected speakers. Right-click a line in the Transcript to fix it by hand.");

    const auto exchanges = InterviewRoles::exchanges(meeting);
    const auto document = InterviewDocument::load(meeting);
    m_hasDocument = document.has_value();
    m_isStale = document && document->sourceSignature != InterviewDocument::signatureOf(exchanges);
    m_summaryText = document ? document->summary.join(u' ') : QString();
    std::vector<KeyedRowsModel::Row> quoteRows;
    if (document) {
        int index = 0;
        for (const auto& quote : document->quotes) {
            quoteRows.push_back({QString::number(index++),
                                 {QString(u"\u201C"_s + quote.text + u"\u201D"_s), quote.start.has_value(),
                                  quote.start.value_or(0), quote.start ? clockText(*quote.start) : QString()}});
        }
    }
    m_quotes.show(std::move(quoteRows));

    std::vector<KeyedRowsModel::Row> exchangeRows;
    int number = 0;
    for (const auto& exchange : exchanges) {
        const bool hasQuestion = !exchange.question.isEmpty();
        const QString heading = hasQuestion ? QString(u"%1. "_s.arg(++number) + exchange.question) : tr("Opening");
        const auto time = exchange.questionStart ? exchange.questionStart : exchange.answerStart;
        exchangeRows.push_back({exchange.id.toString(QUuid::WithoutBraces),
                                {heading, hasQuestion, exchange.answer, !exchange.answer.isEmpty(), time.has_value(),
                                 time.value_or(0), time ? clockText(*time) : QString()}});
    }
    m_exchanges.show(std::move(exchangeRows));
    m_canGenerate = m_documents && !meeting.segments().empty();
    Q_EMIT changed();
}

void InterviewPaneModel::chooseInterviewer(int index)
{
    if (index < 0 || index >= m_options.count())
        return;
    const QString value = m_options.data(m_options.index(index), Qt::UserRole + 2).toString();
    InterviewRoles::setInterviewer(InterviewRoles::speakerKey(value), *m_meeting, m_now());
    // The choice stays on the meeting and goes with the next successful save.
    if (const auto saved = m_store.save(); !saved)
        qCWarning(lcDetailTabs) << u"No se pudo guardar el entrevistador: %1"_s.arg(saved.error().description());
    reload();
}

void InterviewPaneModel::generate()
{
    if (!m_canGenerate || m_generating)
        return;
    m_generating = true;
    m_message.clear();
    Q_EMIT changed();
    QCoro::connect(m_documents->generateAndStore(m_meeting, m_store), this,
                   [this](const InterviewDocumentService::Outcome& outcome) {
                       m_generating = false;
                       m_message = outcomeMessage(outcome);
                       reload();
                   });
}

void InterviewPaneModel::play(double seconds)
{
    if (m_canPlay)
        Q_EMIT playRequested(seconds);
}

} // namespace tessaro
