#pragma once

#include "teams/session/RealtimeClient.h"

namespace tessaro::teams {

/// The realtime client when no server may be contacted: its stream has ended before anyone can
/// listen, and every operation returns at once without doing anything.
class DisconnectedRealtimeClient final : public RealtimeClient {
    Q_OBJECT

public:
    using RealtimeClient::RealtimeClient;

    bool isFinished() const override;
    void connectToWorkspace(const QString& workspaceId) override;
    void disconnectFromWorkspace() override;
    void sendTyping(const QString& channelId) override;
    void reconnect() override;
};

} // namespace tessaro::teams
