#include "recording/view/RecordingConsentModel.h"

#include "platform/MailLink.h"
#include "recording/NoticeSharing.h"

namespace tessaro {

RecordingConsentModel::RecordingConsentModel(RecordingConsentContext context, NoticeSharing& sharing, Clock now,
                                             QObject* parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_sharing(sharing)
    , m_now(std::move(now))
{
}

QString RecordingConsentModel::mailSubject()
{
    return tr("This meeting is being recorded");
}

QString RecordingConsentModel::noMailClientMessage()
{
    return tr("No email client is configured. The PDF was saved so you can share it another way.");
}

std::optional<MeetingConsent> RecordingConsentModel::consent() const
{
    if (!m_method)
        return std::nullopt;
    return MeetingConsent{m_context.noticeText, rawValue(*m_method), m_now()};
}

void RecordingConsentModel::chooseMethod(const QString& raw)
{
    setMethod(fromRawValue<RecordingConsentMethod>(raw));
}

void RecordingConsentModel::copyNotice()
{
    m_sharing.copyText(m_context.noticeText);
    setCopied(true);
}

void RecordingConsentModel::emailNotice()
{
    if (!m_sharing.composeMail(mailtoUrl(m_context.inviteeEmails, mailSubject(), m_context.noticeText))) {
        setMailError(noMailClientMessage());
        return;
    }
    setEmailed(true);
    const bool spokenToo = m_method == RecordingConsentMethod::spoken || m_method == RecordingConsentMethod::both;
    setMethod(spokenToo ? RecordingConsentMethod::both : RecordingConsentMethod::email);
}

void RecordingConsentModel::clearMailError()
{
    setMailError({});
}

void RecordingConsentModel::setMethod(std::optional<RecordingConsentMethod> method)
{
    if (m_method == method)
        return;
    m_method = method;
    Q_EMIT methodChanged();
}

void RecordingConsentModel::setCopied(bool copied)
{
    if (m_copied == copied)
        return;
    m_copied = copied;
    Q_EMIT copiedChanged();
}

void RecordingConsentModel::setEmailed(bool emailed)
{
    if (m_emailed == emailed)
        return;
    m_emailed = emailed;
    Q_EMIT emailedChanged();
}

void RecordingConsentModel::setMailError(const QString& message)
{
    if (m_mailError == message)
        return;
    m_mailError = message;
    Q_EMIT mailErrorChanged();
}

} // namespace tessaro
