#pragma once

#include "teams/api/Member.h"

#include <QHash>
#include <QString>

#include <vector>

namespace tessaro::teams {

/// The name to print for each member's user id: the display name, else the e-mail address,
/// else the id itself. Pending invitations are left out; a later member with the same id wins.
QHash<QString, QString> memberDisplayNames(const std::vector<Member>& members);

} // namespace tessaro::teams
