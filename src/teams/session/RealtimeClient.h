#pragma once

#include "teams/session/RealtimeEvent.h"

#include <QObject>
#include <QString>

namespace tessaro::teams {

/// The client of the realtime channel. Its events arrive through eventReceived() until the
/// stream ends; a consumer checks isFinished() first, since a stream may end before anyone listens.
class RealtimeClient : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~RealtimeClient() override = default;

    /// Whether the event stream has ended; no event follows once it is true.
    virtual bool isFinished() const = 0;

    /// Connects the channel to the workspace `workspaceId`; returns at once.
    virtual void connectToWorkspace(const QString& workspaceId) = 0;

    /// Closes the channel; returns at once.
    virtual void disconnectFromWorkspace() = 0;

    /// Tells the others in `channelId` that the user is typing; returns at once.
    virtual void sendTyping(const QString& channelId) = 0;

    /// Drops the connection and connects again to the same workspace; returns at once.
    virtual void reconnect() = 0;

Q_SIGNALS:
    /// One event of the channel, in the order the server sent them.
    void eventReceived(const tessaro::teams::RealtimeEvent& event);

    /// The event stream has ended.
    void finished();
};

} // namespace tessaro::teams
