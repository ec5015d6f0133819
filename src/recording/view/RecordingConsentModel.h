#pragma once

#include "recording/RecordingConsent.h"

#include <QObject>

#include <functional>

namespace tessaro {

class NoticeSharing;

/// The state of one presentation of the consent sheet: the chosen method and the results of
/// its copy and e-mail actions.
class RecordingConsentModel final : public QObject {
    Q_OBJECT
    /// The notice to tell the participants; fixed for the model's life.
    Q_PROPERTY(QString noticeText READ noticeText CONSTANT)
    /// True when the user may not record without notice.
    Q_PROPERTY(bool isRequired READ isRequired CONSTANT)
    /// Raw value of the chosen method ("spoken", "email", "both"); "" before one is chosen.
    Q_PROPERTY(QString method READ methodRaw NOTIFY methodChanged)
    /// True once the notice was put on the clipboard.
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    /// True once a message with the notice was handed to the mail application.
    Q_PROPERTY(bool emailed READ emailed NOTIFY emailedChanged)
    /// Message of the last failed e-mail attempt; "" when there is none to show.
    Q_PROPERTY(QString mailError READ mailError NOTIFY mailErrorChanged)

public:
    using Clock = std::function<QDateTime()>;

    RecordingConsentModel(RecordingConsentContext context, NoticeSharing& sharing, Clock now,
                          QObject* parent = nullptr);

    const RecordingConsentContext& context() const { return m_context; }
    QString noticeText() const { return m_context.noticeText; }
    bool isRequired() const { return m_context.isRequired; }
    std::optional<RecordingConsentMethod> method() const { return m_method; }
    QString methodRaw() const { return m_method ? rawValue(*m_method) : QString(); }
    bool copied() const { return m_copied; }
    bool emailed() const { return m_emailed; }
    QString mailError() const { return m_mailError; }

    /// The consent for the chosen method, stamped with the clock's time now; none without a method.
    std::optional<MeetingConsent> consent() const;

    /// Chooses the method by raw value; any other text clears the choice.
    Q_INVOKABLE void chooseMethod(const QString& raw);
    /// Copies the notice to the clipboard.
    Q_INVOKABLE void copyNotice();
    /// Opens a new e-mail to the invitees with the notice as its body; e-mailing adds "email"
    /// to the chosen method.
    Q_INVOKABLE void emailNotice();
    /// Dismisses the e-mail failure message.
    Q_INVOKABLE void clearMailError();

    /// The subject of the notice e-mail.
    static QString mailSubject();
    /// The message shown when no mail application opens the notice.
    static QString noMailClientMessage();

Q_SIGNALS:
    void methodChanged();
    void copiedChanged();
    void emailedChanged();
    void mailErrorChanged();

private:
    void setMethod(std::optional<RecordingConsentMethod> method);
    void setCopied(bool copied);
    void setEmailed(bool emailed);
    void setMailError(const QString& message);

    const RecordingConsentContext m_context;
    NoticeSharing& m_sharing;
    const Clock m_now;
    std::optional<RecordingConsentMethod> m_method;
    bool m_copied = false;
    bool m_emailed = false;
    QString m_mailError;
};

} // namespace tessaro
