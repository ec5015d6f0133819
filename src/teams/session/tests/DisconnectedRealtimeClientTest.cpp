#include "teams/session/DisconnectedRealtimeClient.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tessaro::teams::DisconnectedRealtimeClient;
using tessaro::teams::RealtimeClient;

namespace {

TEST(DisconnectedRealtimeClient, DisconnectedRealtimeClient_Stream_IsFinishedAtConstruction)
{
    // Given a new client
    DisconnectedRealtimeClient client;

    // Then its stream has already ended
    EXPECT_TRUE(client.isFinished());
}

TEST(DisconnectedRealtimeClient, DisconnectedRealtimeClient_Operations_DoNothing)
{
    // Given a client whose signals are watched
    DisconnectedRealtimeClient client;
    RealtimeClient& realtime = client;
    QSignalSpy events(&realtime, &RealtimeClient::eventReceived);
    QSignalSpy finished(&realtime, &RealtimeClient::finished);

    // When every operation is called and the event loop has run
    realtime.connectToWorkspace(u"workspace-1"_s);
    realtime.sendTyping(u"channel-1"_s);
    realtime.reconnect();
    realtime.disconnectFromWorkspace();
    QCoreApplication::processEvents();

    // Then no event was produced and the stream is still finished
    EXPECT_EQ(events.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(realtime.isFinished());
}

} // namespace
