#include "teams/api/MemberDisplayNames.h"

namespace tessaro::teams {

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> nonBlank(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

bool isPendingInvitation(const Member& member)
{
    return member.invitationId && member.userId.startsWith(u"invitation:"_s);
}

} // namespace

QHash<QString, QString> memberDisplayNames(const std::vector<Member>& members)
{
    QHash<QString, QString> names;
    for (const Member& member : members) {
        if (isPendingInvitation(member))
            continue;
        names.insert(member.userId, nonBlank(member.displayName).value_or(nonBlank(member.email).value_or(member.userId)));
    }
    return names;
}

} // namespace tessaro::teams
