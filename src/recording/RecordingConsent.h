#pragma once

#include "store/RawValue.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

class Meeting;

/// How the participants were told that the meeting is recorded.
enum class RecordingConsentMethod { spoken, email, both };
template <>
struct EnumNames<RecordingConsentMethod> {
    static constexpr auto names = storedNames("spoken", "email", "both");
};

/// The option label of a method in the consent sheet ("I said it out loud", …).
QString consentMethodLabel(RecordingConsentMethod method);

/// The consent given before a recording: the notice that was shown and how it was passed on.
struct MeetingConsent {
    QString noticeText;
    QString method; ///< raw value of a `RecordingConsentMethod`
    std::optional<QDateTime> at;

    bool operator==(const MeetingConsent&) const = default;
};

/// What a workspace's policy says about recording consent.
struct WorkspaceConsentSettings {
    bool consentRequired = false;
    std::optional<QString> recordingNotice; ///< the workspace's own notice, as its admin wrote it

    bool operator==(const WorkspaceConsentSettings&) const = default;
};

/// The team connection as the consent decision sees it, filled by the caller from the team
/// meeting publisher and the teams session.
struct ConsentTeamState {
    bool isTeamReady = false;            ///< the session is ready and a workspace is loaded
    WorkspaceConsentSettings settings;   ///< the loaded workspace's settings
    bool hasCurrentWorkspace = false;
    bool isPersonalWorkspace = false;
};

/// The workspace's notice, trimmed, when it has a non-blank one; otherwise the built-in notice.
QString recordingNoticeText(const std::optional<WorkspaceConsentSettings>& settings);

/// Attendee strings reduced to e-mail recipients: trimmed, only those with "@", each address
/// once ignoring letter case, in order of first appearance.
QStringList consentInviteeEmails(const QStringList& attendees);

/// Whether and how to ask for consent before recording, and what to tell the participants.
struct RecordingConsentContext {
    bool shouldAsk = false;
    bool isRequired = false; ///< the user may not record without notice
    QString noticeText;
    QStringList inviteeEmails;

    bool operator==(const RecordingConsentContext&) const = default;

    /// The decision before a new recording: forced consent first, then the team's policy.
    static RecordingConsentContext forNewRecording(const ConsentTeamState& team, const QStringList& attendees,
                                                   bool forceConsent);
    /// For a stored meeting whose upload needs consent: always asked and required, with the
    /// notice of an earlier consent when there is one.
    static RecordingConsentContext forExistingMeeting(const Meeting& meeting,
                                                      const std::optional<MeetingConsent>& storedConsent,
                                                      const WorkspaceConsentSettings& publisherSettings);
};

} // namespace tessaro
