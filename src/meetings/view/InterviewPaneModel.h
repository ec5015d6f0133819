#pragma once

#include "meetings/view/KeyedRowsModel.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tessaro {

class InterviewDocumentService;
class Meeting;
class PersistenceStore;

/// Rows of the interview pane: the interviewer choices, the quotes or the exchanges.
class InterviewRowsModel final : public KeyedRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the interview pane")

public:
    InterviewRowsModel(QList<QByteArray> roles, QObject* parent)
        : KeyedRowsModel(std::move(roles), parent)
    {
    }
    void show(std::vector<Row> rows) { setRows(std::move(rows)); }
};

/// The interview section of a meeting's detail screen: who the interviewer is, the generated
/// summary and highlighted quotes (and generating them on this computer), and the questions with
/// their answers. Everything shown is computed again from the meeting whenever it changes; the
/// generating flag and the message belong to this screen only.
class InterviewPaneModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting detail screen")

    /// The picker's options. Roles: label, value (the stored key, "" for automatic).
    Q_PROPERTY(tessaro::InterviewRowsModel* interviewerOptions READ interviewerOptions CONSTANT)
    /// The option of the stored choice; 0 ("Automatic") when the stored key is none of them.
    Q_PROPERTY(int interviewerIndex READ interviewerIndex NOTIFY changed)
    /// The caption under the picker: roles alternate by turns, or come from the speakers.
    Q_PROPERTY(QString rolesCaption READ rolesCaption NOTIFY changed)
    /// A generation started here is running.
    Q_PROPERTY(bool generating READ generating NOTIFY changed)
    /// What the last generation started here ended with; "" for nothing to say.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    /// "Generate" without a stored document, "Regenerate" with one.
    Q_PROPERTY(QString generateTitle READ generateTitle NOTIFY changed)
    /// The meeting has transcript segments and this build can generate.
    Q_PROPERTY(bool canGenerate READ canGenerate NOTIFY changed)
    /// The note that generation stays on this computer: no document, not generating, no message.
    Q_PROPERTY(bool showsOnDeviceNote READ showsOnDeviceNote NOTIFY changed)
    /// A document is stored (and readable).
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY changed)
    /// The stored document was made from other questions and answers than the current ones.
    Q_PROPERTY(bool isStale READ isStale NOTIFY changed)
    /// The summary sentences joined by one space; "" for none.
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    /// The stored quotes. Roles: text (in typographic quotes), hasStart, start (seconds), timeText.
    Q_PROPERTY(tessaro::InterviewRowsModel* quotes READ quotes CONSTANT)
    /// The exchanges. Roles: heading ("1. Why?" or "Opening"), hasQuestion, answer, hasAnswer,
    /// hasTime, time (seconds: the question's start, else the answer's), timeText.
    Q_PROPERTY(tessaro::InterviewRowsModel* exchanges READ exchanges CONSTANT)
    /// The meeting has at least one exchange.
    Q_PROPERTY(bool hasExchanges READ hasExchanges NOTIFY changed)
    /// Times can be played: the recording's audio is here.
    Q_PROPERTY(bool canPlay READ canPlay NOTIFY changed)

public:
    /// `documents` may be null (a build without the language model: nothing can be generated);
    /// `now` stamps the choice of interviewer.
    InterviewPaneModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store, InterviewDocumentService* documents,
                       std::function<QDateTime()> now, QObject* parent = nullptr);

    InterviewRowsModel* interviewerOptions() { return &m_options; }
    int interviewerIndex() const { return m_interviewerIndex; }
    QString rolesCaption() const { return m_rolesCaption; }
    bool generating() const { return m_generating; }
    QString message() const { return m_message; }
    QString generateTitle() const;
    bool canGenerate() const { return m_canGenerate; }
    bool showsOnDeviceNote() const { return !m_hasDocument && !m_generating && m_message.isEmpty(); }
    bool hasDocument() const { return m_hasDocument; }
    bool isStale() const { return m_isStale; }
    QString summaryText() const { return m_summaryText; }
    InterviewRowsModel* quotes() { return &m_quotes; }
    InterviewRowsModel* exchanges() { return &m_exchanges; }
    bool hasExchanges() const { return m_exchanges.count() > 0; }
    bool canPlay() const { return m_canPlay; }

    /// Whether the recording's audio is on this computer (decided by the screen's player).
    void setCanPlay(bool canPlay);
    /// Reads the meeting again.
    void reload();

    /// Stores the option at `index` as the interviewer and saves (a failed save is logged; the
    /// choice stays on the meeting).
    Q_INVOKABLE void chooseInterviewer(int index);
    /// Writes the summary and quotes on this computer and stores them; the outcome becomes the message.
    Q_INVOKABLE void generate();
    /// Plays the recording from `seconds`, when it can be played here.
    Q_INVOKABLE void play(double seconds);

Q_SIGNALS:
    void changed();
    /// The screen plays the recording from `seconds`.
    void playRequested(double seconds);

private:
    std::shared_ptr<Meeting> m_meeting;
    PersistenceStore& m_store;
    InterviewDocumentService* m_documents;
    const std::function<QDateTime()> m_now;
    InterviewRowsModel m_options;
    InterviewRowsModel m_quotes;
    InterviewRowsModel m_exchanges;
    int m_interviewerIndex = 0;
    QString m_rolesCaption;
    bool m_generating = false;
    QString m_message;
    bool m_canGenerate = false;
    bool m_hasDocument = false;
    bool m_isStale = false;
    QString m_summaryText;
    bool m_canPlay = false;
};

} // namespace tessaro
