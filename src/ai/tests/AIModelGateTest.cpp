#include "ai/AIModelGate.h"

#include <qcoro/qcorotask.h>

#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace tessaro;

namespace {

/// One caller of the gate: starts acquiring and notes when (and how) it got an answer.
struct Caller {
    QUuid id = QUuid::createUuid();
    std::stop_source stop;
    std::optional<std::expected<void, AIModelGate::Refusal>> outcome;

    void acquire(AIModelGate& gate, std::vector<QUuid>* grantOrder = nullptr)
    {
        QCoro::connect(gate.acquire(id, stop.get_token()), &m_context,
                       [this, grantOrder](std::expected<void, AIModelGate::Refusal> result) {
                           outcome = result;
                           if (result && grantOrder)
                               grantOrder->push_back(id);
                       });
    }
    bool granted() const { return outcome && outcome->has_value(); }
    bool refused(AIModelGate::Refusal refusal) const
    {
        return outcome && !outcome->has_value() && outcome->error() == refusal;
    }

private:
    QObject m_context;
};

class AIModelGateTest : public ::testing::Test {
protected:
    AIModelGate m_gate;
};

TEST_F(AIModelGateTest, Acquire_FreeGate_GrantsAtOnce)
{
    // Given / When
    Caller a;
    a.acquire(m_gate);

    // Then
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.granted(); }));
    const auto state = m_gate.state();
    EXPECT_TRUE(state.busy);
    EXPECT_EQ(state.running, 1);
    EXPECT_EQ(state.granted, 1);
    EXPECT_EQ(state.peakRunning, 1);
}

TEST_F(AIModelGateTest, Release_HandsThePermitToWaitersInArrivalOrder)
{
    // Given: the gate held, and A, B, C waiting in that order
    Caller holder, a, b, c;
    std::vector<QUuid> order;
    holder.acquire(m_gate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return holder.granted(); }));
    a.acquire(m_gate, &order);
    b.acquire(m_gate, &order);
    c.acquire(m_gate, &order);
    EXPECT_EQ(m_gate.state().waiting, 3);

    // When: one release
    m_gate.release(holder.id);

    // Then: A only; B and C still wait, the gate stays busy
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.granted(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.outcome.has_value());
    EXPECT_FALSE(c.outcome.has_value());
    EXPECT_TRUE(m_gate.state().busy);
    EXPECT_EQ(m_gate.state().granted, 2);

    m_gate.release(a.id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.granted(); }));
    m_gate.release(b.id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.granted(); }));
    m_gate.release(c.id);
    EXPECT_EQ(order, (std::vector<QUuid>{a.id, b.id, c.id}));
    const auto state = m_gate.state();
    EXPECT_FALSE(state.busy);
    EXPECT_EQ(state.running, 0);
    EXPECT_EQ(state.peakRunning, 1);
    EXPECT_EQ(state.granted, 4);
}

TEST_F(AIModelGateTest, Acquire_StoppedWhileQueued_LeavesTheQueueAndTheNextGetsThePermit)
{
    // Given
    Caller holder, b, c;
    holder.acquire(m_gate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return holder.granted(); }));
    b.acquire(m_gate);
    c.acquire(m_gate);

    // When: B stops waiting
    b.stop.request_stop();

    // Then
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.refused(AIModelGate::Refusal::cancelled); }));
    EXPECT_EQ(m_gate.state().waiting, 1);
    EXPECT_TRUE(m_gate.state().busy);
    m_gate.release(holder.id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.granted(); }));
    m_gate.release(c.id);
    EXPECT_FALSE(m_gate.state().busy);
}

TEST_F(AIModelGateTest, Acquire_AlreadyStopped_FailsAndLeavesTheGateFree)
{
    Caller a;
    a.stop.request_stop();
    a.acquire(m_gate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.refused(AIModelGate::Refusal::cancelled); }));
    EXPECT_FALSE(m_gate.state().busy);
    EXPECT_EQ(m_gate.state().granted, 0);
}

TEST_F(AIModelGateTest, Acquire_StoppedAfterTheGrant_KeepsThePermitUntilReleased)
{
    Caller a, b;
    a.acquire(m_gate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.granted(); }));
    a.stop.request_stop();
    b.acquire(m_gate);
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.outcome.has_value());
    m_gate.release(a.id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.granted(); }));
    m_gate.release(b.id);
}

TEST_F(AIModelGateTest, Release_EmptyQueue_FreesTheGateForTheNextCaller)
{
    Caller a, b;
    a.acquire(m_gate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.granted(); }));
    m_gate.release(a.id);
    EXPECT_FALSE(m_gate.state().busy);
    b.acquire(m_gate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.granted(); }));
    m_gate.release(b.id);
}

TEST_F(AIModelGateTest, Acquire_HolderAsksAgain_FailsFastInsteadOfWaitingBehindItself)
{
    // Given: A holds the permit
    Caller a;
    a.acquire(m_gate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.granted(); }));

    // When: A asks again under the same identity
    std::optional<std::expected<void, AIModelGate::Refusal>> again;
    QObject context;
    QCoro::connect(m_gate.acquire(a.id, {}), &context, [&](auto result) { again = result; });

    // Then: refused at once, nothing queued, A still holds it
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.has_value(); }));
    ASSERT_FALSE(again->has_value());
    EXPECT_EQ(again->error(), AIModelGate::Refusal::reentered);
    EXPECT_EQ(m_gate.state().waiting, 0);
    EXPECT_EQ(m_gate.state().granted, 1);
    m_gate.release(a.id);
    EXPECT_FALSE(m_gate.state().busy);
}

#ifdef QT_NO_DEBUG
TEST_F(AIModelGateTest, Release_ByANonHolder_IsIgnored)
{
    // Given: A holds, B waits
    Caller a, b;
    a.acquire(m_gate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.granted(); }));
    b.acquire(m_gate);

    // When: someone else, then B itself, gives back a permit they do not hold
    m_gate.release(QUuid::createUuid());
    m_gate.release(b.id);

    // Then: A still holds it and B still waits
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.outcome.has_value());
    EXPECT_EQ(m_gate.state().running, 1);
    EXPECT_EQ(m_gate.state().waiting, 1);
    m_gate.release(a.id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.granted(); }));
    m_gate.release(b.id);
}
#else
TEST_F(AIModelGateTest, Release_ByANonHolder_AssertsInDebugBuilds)
{
    EXPECT_DEATH(m_gate.release(QUuid::createUuid()), "does not hold it");
}
#endif

} // namespace
