#include "recording/RecordingConsent.h"

#include "store/Meeting.h"

#include <QCoreApplication>

namespace tessaro {

using namespace Qt::StringLiterals;

QString consentMethodLabel(RecordingConsentMethod method)
{
    switch (method) {
    case RecordingConsentMethod::spoken:
        return QCoreApplication::translate("RecordingConsent", "I said it out loud");
    case RecordingConsentMethod::email:
        return QCoreApplication::translate("RecordingConsent", "I sent it by email");
    case RecordingConsentMethod::both:
        return QCoreApplication::translate("RecordingConsent", "Both");
    }
    return {};
}

QString recordingNoticeText(const std::optional<WorkspaceConsentSettings>& settings)
{
    if (settings && settings->recordingNotice) {
        const QString notice = settings->recordingNotice->trimmed();
        if (!notice.isEmpty())
            return notice;
    }
    return QCoreApplication::translate("RecordingConsent",
                                       "This meeting is transcribed on the host's computer to produce the minutes. "
                                       "The AI never leaves this computer.");
}

QStringList consentInviteeEmails(const QStringList& attendees)
{
    QStringList emails;
    for (const QString& attendee : attendees) {
        const QString email = attendee.trimmed();
        if (email.contains(u'@') && !emails.contains(email, Qt::CaseInsensitive))
            emails << email;
    }
    return emails;
}

RecordingConsentContext RecordingConsentContext::forNewRecording(const ConsentTeamState& team,
                                                                 const QStringList& attendees, bool forceConsent)
{
    RecordingConsentContext context;
    if (forceConsent) {
        context.shouldAsk = context.isRequired = true;
    } else if (!team.isTeamReady) {
        context.shouldAsk = context.isRequired = false;
    } else if (team.settings.consentRequired) {
        context.shouldAsk = context.isRequired = true;
    } else if (!team.hasCurrentWorkspace) {
        context.shouldAsk = true;
    } else if (!team.isPersonalWorkspace) {
        context.shouldAsk = true;
    }
    context.noticeText = recordingNoticeText(team.isTeamReady ? std::optional(team.settings) : std::nullopt);
    context.inviteeEmails = consentInviteeEmails(attendees);
    return context;
}

RecordingConsentContext RecordingConsentContext::forExistingMeeting(const Meeting& meeting,
                                                                    const std::optional<MeetingConsent>& storedConsent,
                                                                    const WorkspaceConsentSettings& publisherSettings)
{
    RecordingConsentContext context;
    context.shouldAsk = context.isRequired = true;
    context.noticeText = storedConsent ? storedConsent->noticeText : recordingNoticeText(publisherSettings);
    if (const auto calendarRef = meeting.calendarRef.get())
        context.inviteeEmails = consentInviteeEmails(calendarRef->attendees);
    return context;
}

} // namespace tessaro
