#pragma once

#include <QString>

#include <optional>

namespace tessaro::teams {

/// A member of a workspace as the teams backend lists it, or a pending invitation.
struct Member {
    /// The member's user id; "invitation:<id>" while the invitation is pending.
    QString userId;
    /// Set for a member that came from an invitation.
    std::optional<QString> invitationId;
    std::optional<QString> displayName;
    std::optional<QString> email;

    bool operator==(const Member&) const = default;
};

} // namespace tessaro::teams
