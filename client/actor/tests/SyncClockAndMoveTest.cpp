/*
 * Tests a clock that keeps server time running between answers, and a move that walks an actor to
 * a prepared action's point and then hands that action over. Time is set by hand: the clock tests
 * set ticks on a manual clock, the move tests set the world's accumTime. The move tests read their
 * results from a fake actor, which records the actions it processed, released and reserved.
 */
#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/actor/QdActorSyncClock.h"
#include "client/actor/QdActorSyncMove.h"
#include "client/actor/tests/FakeActor.h"
#include "client/world/objects/tests/FakeWorld.h"

namespace {

void ExpectNearPoint(const NiPoint3& actual, const NiPoint3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class SyncClockTest : public ::testing::Test {
 protected:
  // The clock's state is static and would leak from one test into the next, so it is reset before
  // and after each one.
  SyncClockTest() { QdActorSyncClock::Reset(); }
  ~SyncClockTest() override { QdActorSyncClock::Reset(); }

  // A request sent at `sent` answered at `answered` with the server time.
  void Exchange(uint32_t sent, uint32_t answered, uint32_t serverTime) {
    clock.SetTick(sent);
    // The packet is the same two bytes for each send time used here, so the send time stays on the
    // client.
    EXPECT_EQ(QdActorSyncClock::MakeSyncRequest(sent).Data(), (std::vector<uint8_t>{0x3E, 0x33}));
    clock.SetTick(answered);
    QdActorSyncClock::OnSyncAnswer(serverTime);
  }

  Kt::ManualClock clock;
};

TEST_F(SyncClockTest, LatencyAveragesOverAnswers) {
  clock.SetTick(700);
  EXPECT_EQ(QdActorSyncClock::GetSynchronizedTime(), 700u);  // before any answer: the timer itself
  Exchange(1000, 1080, 50000);
  // Half of the round trip: (1080 - 1000) / 2 = 40.
  EXPECT_EQ(QdActorSyncClock::GetAverageLatency(), 40u);
  Exchange(2000, 2120, 60000);
  // The second answer alone gives 60; the mean of 40 and 60 is 50.
  EXPECT_EQ(QdActorSyncClock::GetAverageLatency(), 50u);
  EXPECT_EQ(QdActorSyncClock::GetSyncRequestTime(), 2000u);
}

TEST_F(SyncClockTest, TheServerTimeGoesOnWithTheLocalTimer) {
  Exchange(4920, 5000, 1000000);
  clock.SetTick(5100);
  // Server time 1000000, plus latency 40, plus the 100 ticks since the answer.
  EXPECT_EQ(QdActorSyncClock::GetSynchronizedTime(), 1000140u);
  // Across the timer's wrap the difference stays right.
  QdActorSyncClock::Reset();
  clock.SetTick(0xFFFFFFF0u);
  QdActorSyncClock::SynchronizeTime(10);
  clock.SetTick(0x10);
  // From 0xFFFFFFF0 to 0x10 is 32 ticks in unsigned arithmetic, so 10 becomes 42. No latency is
  // added after the reset.
  EXPECT_EQ(QdActorSyncClock::GetSynchronizedTime(), 42u);
}

class SyncMoveTest : public ::testing::Test {
 protected:
  SyncMoveTest() {
    actor.position = NiPoint3(0, 0, 5);
    prepared.SetID("a_next");
    // The target lies 50 away at the actor's own height, in the direction (0.6, 0.8).
    SetActionPoint(prepared, NiPoint3(30, 40, 5));
  }

  FakeWorld world;
  FakeActor actor;
  QdAction prepared;
  QdActorSyncMove move;
};

TEST_F(SyncMoveTest, MovesAtTheSpeedAndGoesOnWithThePreparedAction) {
  // A start time other than zero shows that the move counts from Start and not from the world's
  // beginning.
  world.accumTime = 10.0f;
  ASSERT_TRUE(move.Start(actor, &prepared));
  ASSERT_EQ(actor.processed.size(), 1u);
  EXPECT_EQ(actor.processed[0]->GetID(), "a_sync_move");
  EXPECT_EQ(actor.processed[0]->GetParam(0), "30.000000");
  EXPECT_EQ(actor.processed[0]->GetParam(1), "40.000000");
  EXPECT_TRUE(actor.processedAsMine);

  world.accumTime = 11.0f;
  EXPECT_TRUE(move.Update(actor, 20.0f));
  // One time unit at speed 20 covers 20 of the 50: 0.6 * 20 = 12 and 0.8 * 20 = 16.
  ExpectNearPoint(actor.position, NiPoint3(12, 16, 5));
  ExpectNearPoint(actor.movingDir, NiPoint3(0.6f, 0.8f, 0));
  world.accumTime = 13.5f;
  EXPECT_FALSE(move.Update(actor, 20.0f));
  // 3.5 time units would cover 70, past the 50 needed; the position stops exactly on the target.
  EXPECT_EQ(actor.position, NiPoint3(30, 40, 5));
  EXPECT_EQ(actor.reservedAction, &prepared);
  EXPECT_FALSE(move.IsMoving());
  // A finished move stays finished: a further Update returns false again.
  EXPECT_FALSE(move.Update(actor, 20.0f));
}

TEST_F(SyncMoveTest, SpeedZeroNeverArrivesATargetAtTheStartArrivesAtOnce) {
  ASSERT_TRUE(move.Start(actor, &prepared));
  world.accumTime = 100.0f;
  EXPECT_TRUE(move.Update(actor, 0.0f));
  EXPECT_EQ(actor.position, NiPoint3(0, 0, 5));

  QdAction here;
  here.SetID("a_here");
  SetActionPoint(here, NiPoint3(0, 0, 5));
  ASSERT_TRUE(move.Start(actor, &here));
  EXPECT_EQ(actor.released, std::vector<QdAction*>{&prepared});  // the running move gives its action back
  // With no distance left the move arrives even at speed 0.
  EXPECT_FALSE(move.Update(actor, 0.0f));
  EXPECT_EQ(actor.reservedAction, &here);
}

TEST_F(SyncMoveTest, KeepingTheHeight) {
  actor.abils[3053] = 1;
  SetActionPoint(prepared, NiPoint3(3, 4, 500));
  ASSERT_TRUE(move.Start(actor, &prepared));
  world.accumTime = 1.0f;
  EXPECT_FALSE(move.Update(actor, 100.0f));
  // x and y reach the target, while z keeps the actor's 5 and ignores the target's 500.
  EXPECT_EQ(actor.position, NiPoint3(3, 4, 5));
}

TEST_F(SyncMoveTest, NothingStartsWithoutWorldActionOrNativeMove) {
  EXPECT_FALSE(move.Start(actor, nullptr));
  actor.hasNativeActions = false;
  EXPECT_FALSE(move.Start(actor, &prepared));
  // Each case switches off one condition alone, so the flag is restored before the next.
  actor.hasNativeActions = true;
  actor.acceptActions = false;
  EXPECT_FALSE(move.Start(actor, &prepared));
  EXPECT_FALSE(move.IsMoving());
}

// This test stands outside the fixture because that creates a FakeWorld; here Start must fail
// before the actor is given an action.
TEST(SyncMoveWithoutWorld, DoesNothing) {
  FakeActor actor;
  QdAction prepared;
  prepared.SetID("a_next");
  QdActorSyncMove move;
  EXPECT_FALSE(move.Start(actor, &prepared));
  EXPECT_TRUE(actor.processed.empty());
}

}  // namespace
