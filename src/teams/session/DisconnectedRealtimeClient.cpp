#include "teams/session/DisconnectedRealtimeClient.h"

namespace tessaro::teams {

bool DisconnectedRealtimeClient::isFinished() const
{
    return true;
}

// With no server allowed there is nothing to connect to, and no "connected" or "disconnected"
// event may be invented for the screens that listen.
void DisconnectedRealtimeClient::connectToWorkspace(const QString&) {}

void DisconnectedRealtimeClient::disconnectFromWorkspace() {}

void DisconnectedRealtimeClient::sendTyping(const QString&) {}

void DisconnectedRealtimeClient::reconnect() {}

} // namespace tessaro::teams
