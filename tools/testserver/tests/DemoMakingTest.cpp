// The item making against the test server over the loopback address: the
// making window's short request (bytes written by hand) takes the two
// copper ores of the demo's definition and is answered with the copper
// ring made (14503, of no mixer's kind) and the item change that takes the
// ores and puts the ring at (3, 15); with the ores gone the next making is
// refused with an empty result (the failure window), as it is when another
// item lies at (3, 15). The long form of the demo's definition (the shine
// stone's request) makes its count of rings for twice as many ores, taken
// from the first slots first, the lottery's (naming none) one ring; one of
// another definition or count is refused so too and logged, a truncated
// short form closes the session. The use of the ring recipe is logged and
// unanswered (the client's cooking window makes).
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/OneItemBagTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// 14501: the short form (0) and two empty positions.
const Bytes kShortMaking = {0xa5, 0x38, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
// 14501: the long form (1) of a mixer, which the demo has not.
const Bytes kLongMaking = {0xa5, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf4, 0x01,
                           0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x05, 0x01, 0x09};
// 14501: the long form, type 0, of the demo's definition 30501 (0x7725)
// for the count (the shine stone asks for one), no option, no rate-up or
// insurance item.
Bytes DemoLongMaking(uint8_t count) {
  return {0xa5, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x25, 0x77,
          0x00, 0x00, count, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
}

// Where the made item's GUID and creation date lie in the result and in
// the item change's item after (behind the head of 22 bytes, the event
// count and the event's kind, flags and two GUIDs).
constexpr size_t kResultGuidAt = 10;
constexpr size_t kChangeGuidAt = 22 + 4 + 44;
constexpr size_t kDateAfterGuid = 23;

// The copper ring (30502 = 0x7726) of the count: GUID, number, count,
// state 0, creation date, no further block.
Bytes Ring(const Bytes& guid, const Bytes& date, uint8_t count) {
  return Join(Join(guid, Bytes{0x26, 0x77, 0x00, 0x00, count, 0x00, 0x00}), Join(date, Bytes{0x00}));
}

// The copper ore (30501 = 0x7725) so.
Bytes Ore(const Bytes& guid, const Bytes& date, uint8_t count) {
  return Join(Join(guid, Bytes{0x25, 0x77, 0x00, 0x00, count, 0x00, 0x00}), Join(date, Bytes{0x00}));
}

// A place of the bag of other items (3) as an item's wrapper ends: the
// place, then the first-mark, changed and removed bytes, all 0.
Bytes Place(uint8_t slot) { return {0x03, slot, 0x00, 0x00, 0x00}; }

// The item change's head: type 12348, the neutral cause, the player, the
// event count.
Bytes ChangeHead(const Kt::GUID& player, uint8_t events) {
  return Join(Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(player)), Bytes{events, 0x00, 0x00, 0x00});
}

// An event's head of the kind and flags: no GUIDs.
Bytes EventHead(uint8_t kind, uint8_t flags) {
  return Join(Bytes{kind, 0x00, 0x00, 0x00, flags, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, Bytes(32, 0x00));
}

// Behind an event's head of 44 bytes: the item after (28 bytes), its place
// (5), the item before.
constexpr size_t kBeforeAt = 44 + 28 + 5;
// Behind the change's head of 22 bytes and the event count.
constexpr size_t kFirstEventAt = 22 + 4;
// An event of two items and no extra: 44 + 2 x 33 + 4 bytes.
constexpr size_t kEventSize = 44 + 66 + 4;

class DemoMakingTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
  }

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

// The starting bag's two copper ores at (3, 17).
class DemoMakingTwoOresTest : public OneItemBagTest {
 protected:
  DemoMakingTwoOresTest() : OneItemBagTest("<ITEM NO=\"30501\" KIND=\"3\" SLOT=\"17\" COUNT=\"2\"/>") {}
};

TEST_F(DemoMakingTwoOresTest, TheShortRequestTurnsTheTwoOresIntoTheCopperRingAtSlotFifteen) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kShortMaking));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result));
  ASSERT_EQ(result.size(), 42u);
  const Bytes guid = Slice(result, kResultGuidAt, 16);
  const Bytes date = Slice(result, kResultGuidAt + kDateAfterGuid, 4);
  // One entry (its unused value 0), the ring, kind bits 0.
  EXPECT_EQ(result, Join(Join(Bytes{0xa7, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, Ring(guid, date, 1)),
                         Bytes{0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, change));
  ASSERT_EQ(change.size(), kFirstEventAt + 2 * kEventSize);
  // The two ores at (3, 17) taken away (kind 3, no flag):
  // nothing there after, the ores before; then the ring inserted (kind 1)
  // with the count-change flag 0x8 at (3, 15), the empty item before.
  const Bytes oreGuid = Slice(change, kFirstEventAt + kBeforeAt, 16);
  const Bytes oreDate = Slice(change, kFirstEventAt + kBeforeAt + kDateAfterGuid, 4);
  EXPECT_NE(oreGuid, Bytes(16, 0x00));
  const Bytes taken =
      Join(Join(EventHead(3, 0x00), Join(Bytes(28, 0x00), Place(17))), Join(Ore(oreGuid, oreDate, 2), Place(17)));
  const Bytes made = Join(EventHead(1, 0x08), Join(Ring(guid, date, 1), Place(15)));
  EXPECT_EQ(change, Join(Join(ChangeHead(m_kPlayer, 2), Join(taken, Bytes(4, 0x00))),
                         Join(Join(made, Bytes(33, 0x00)), Bytes(4, 0x00))));
  EXPECT_TRUE(m_kServer.Logged("item making takes 2 of item 30501 from (3, 17)"));
  EXPECT_TRUE(m_kServer.Logged("item making makes item 30502 at (3, 15) (14503, 12348)"));

  // No ore is left: the second making is refused and the ring stays one.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kShortMaking));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result));
  EXPECT_EQ(result, (Bytes{0xa7, 0x38, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("item making refused: 0 of item 30501 held, 2 needed"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "nothing changed";
}

// The plus stone lies where the making puts its ring.
class DemoMakingFullSlotTest : public OneItemBagTest {
 protected:
  DemoMakingFullSlotTest() : OneItemBagTest("<ITEM NO=\"30002\" KIND=\"3\" SLOT=\"15\" COUNT=\"1\"/>") {}
};

TEST_F(DemoMakingFullSlotTest, AnotherItemAtSlotFifteenStaysAndTheMakingIsRefused) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kShortMaking));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  // 14503: no entries, kind bits 0.
  EXPECT_EQ(result, (Bytes{0xa7, 0x38, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("item making refused: (3, 15) holds item 30002"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "nothing changed";
}

// Three ores at (3, 17) and five at (3, 20).
class DemoMakingOresTest : public OneItemBagTest {
 protected:
  DemoMakingOresTest()
      : OneItemBagTest(
            "<ITEM NO=\"30501\" KIND=\"3\" SLOT=\"17\" COUNT=\"3\"/>\n"
            "<ITEM NO=\"30501\" KIND=\"3\" SLOT=\"20\" COUNT=\"5\"/>") {}
};

TEST_F(DemoMakingOresTest, TheLongFormTakesTwoOresAMakingFromTheFirstSlotsFirstAndTheLotteryTwo) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, DemoLongMaking(1)));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result));
  ASSERT_EQ(result.size(), 42u);
  const Bytes guid = Slice(result, kResultGuidAt, 16);
  const Bytes date = Slice(result, kResultGuidAt + kDateAfterGuid, 4);
  EXPECT_EQ(result, Join(Join(Bytes{0xa7, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, Ring(guid, date, 1)),
                         Bytes{0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, change));
  ASSERT_EQ(change.size(), kFirstEventAt + 2 * kEventSize);
  // Of the three ores at (3, 17) one is left (changed, kind 2, no flag).
  const Bytes firstGuid = Slice(change, kFirstEventAt + kBeforeAt, 16);
  const Bytes firstDate = Slice(change, kFirstEventAt + kBeforeAt + kDateAfterGuid, 4);
  EXPECT_EQ(Slice(change, kFirstEventAt, kEventSize),
            Join(Join(EventHead(2, 0x00), Join(Ore(firstGuid, firstDate, 1), Place(17))),
                 Join(Join(Ore(firstGuid, firstDate, 3), Place(17)), Bytes(4, 0x00))));
  EXPECT_TRUE(m_kServer.Logged("item making takes 2 of item 30501 from (3, 17)"));

  // Two makings take four: the last of (3, 17) (taken away) and three of
  // the five at (3, 20); the ring's stack grows from one to three.
  ASSERT_TRUE(m_kClient.Send(m_kSession, DemoLongMaking(2)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result));
  EXPECT_EQ(Slice(result, kResultGuidAt, 28), Ring(guid, date, 3));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, change));
  ASSERT_EQ(change.size(), kFirstEventAt + 3 * kEventSize);
  const Bytes secondGuid = Slice(change, kFirstEventAt + kEventSize + kBeforeAt, 16);
  const Bytes secondDate = Slice(change, kFirstEventAt + kEventSize + kBeforeAt + kDateAfterGuid, 4);
  EXPECT_NE(secondGuid, firstGuid);
  const Bytes lastTaken = Join(Join(EventHead(3, 0x00), Join(Bytes(28, 0x00), Place(17))),
                               Join(Join(Ore(firstGuid, firstDate, 1), Place(17)), Bytes(4, 0x00)));
  const Bytes threeTaken = Join(Join(EventHead(2, 0x00), Join(Ore(secondGuid, secondDate, 2), Place(20))),
                                Join(Join(Ore(secondGuid, secondDate, 5), Place(20)), Bytes(4, 0x00)));
  const Bytes grown = Join(Join(EventHead(2, 0x08), Join(Ring(guid, date, 3), Place(15))),
                           Join(Join(Ring(guid, date, 1), Place(15)), Bytes(4, 0x00)));
  EXPECT_EQ(change, Join(Join(ChangeHead(m_kPlayer, 3), lastTaken), Join(threeTaken, grown)));
  EXPECT_TRUE(m_kServer.Logged("item making takes 1 of item 30501 from (3, 17)"));
  EXPECT_TRUE(m_kServer.Logged("item making takes 3 of item 30501 from (3, 20)"));

  // The lottery's request, the long form naming nothing: the last two
  // ores make one more ring.
  Bytes lottery = {0xa5, 0x38, 0x01, 0x00, 0x00, 0x00};
  lottery.resize(6 + 17, 0x00);
  ASSERT_TRUE(m_kClient.Send(m_kSession, lottery));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result));
  EXPECT_EQ(Slice(result, kResultGuidAt, 28), Ring(guid, date, 4));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, change));
  ASSERT_EQ(change.size(), kFirstEventAt + 2 * kEventSize);
  EXPECT_EQ(Slice(change, kFirstEventAt, 44 + 33), Join(EventHead(3, 0x00), Join(Bytes(28, 0x00), Place(20))));
  EXPECT_TRUE(m_kServer.Logged("item lottery draws the demo definition's ring"));
  EXPECT_TRUE(m_kServer.Logged("item making takes 2 of item 30501 from (3, 20)"));

  // None left: one making more is refused, nothing taken or made.
  ASSERT_TRUE(m_kClient.Send(m_kSession, DemoLongMaking(1)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result));
  EXPECT_EQ(result, (Bytes{0xa7, 0x38, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("item making refused: 0 of item 30501 held, 2 needed"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "nothing changed";
}

// One ore short of two makings: nothing is taken, the one making after
// still finds both of its ores.
class DemoMakingThreeOresTest : public OneItemBagTest {
 protected:
  DemoMakingThreeOresTest() : OneItemBagTest("<ITEM NO=\"30501\" KIND=\"3\" SLOT=\"17\" COUNT=\"3\"/>") {}
};

TEST_F(DemoMakingThreeOresTest, TooFewOresRefuseTheWholeMakingAndTakeNone) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, DemoLongMaking(2)));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result));
  EXPECT_EQ(result, (Bytes{0xa7, 0x38, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("item making refused: 3 of item 30501 held, 4 needed"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "nothing changed";

  ASSERT_TRUE(m_kClient.Send(m_kSession, DemoLongMaking(1)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result));
  EXPECT_EQ(result.size(), 42u);
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, change));
  ASSERT_EQ(change.size(), kFirstEventAt + 2 * kEventSize);
  // Three before, one after.
  EXPECT_EQ(Slice(change, kFirstEventAt, 4), (Bytes{0x02, 0x00, 0x00, 0x00}));
  EXPECT_EQ(change[kFirstEventAt + 44 + 20], 0x01);
  EXPECT_EQ(change[kFirstEventAt + kBeforeAt + 20], 0x03);
}

TEST_F(DemoMakingTest, TheLongFormOfAnotherDefinitionOrCountIsRefusedAndATruncatedShortFormClosesTheSession) {
  const struct {
    Bytes request;
    const char* logged;
  } kRefused[] = {
      {kLongMaking, "item making of definition 500 times 1 refused: the demo makes definition 30501 up to 10 times"},
      {DemoLongMaking(0), "item making of definition 30501 times 0 refused"},
      {DemoLongMaking(11), "item making of definition 30501 times 11 refused"},
  };
  Bytes result;
  for (const auto& refused : kRefused) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, refused.request));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result)) << refused.logged;
    EXPECT_EQ(result, (Bytes{0xa7, 0x38, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})) << refused.logged;
    EXPECT_TRUE(m_kServer.Logged(refused.logged)) << refused.logged;
  }
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "nothing made";
  const Bytes truncated(kShortMaking.begin(), kShortMaking.end() - 1);
  ASSERT_TRUE(m_kClient.Send(m_kSession, truncated));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

// The ring recipe lies at (3, 18).
class DemoRecipeTest : public OneItemBagTest {
 protected:
  DemoRecipeTest() : OneItemBagTest("<ITEM NO=\"30503\" KIND=\"3\" SLOT=\"18\" COUNT=\"1\"/>") {}
};

TEST_F(DemoRecipeTest, TheRecipesUseIsLoggedUnansweredAndAnEmptyPlacesUseIsNotServed) {
  // 12422: the place (3, 18), the server time 0x4757.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x86, 0x30, 0x03, 0x12, 0x57, 0x47, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("item use of the recipe at (3, 18): the cooking window makes the request"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "the session stays, nothing is sent";
  // The empty place (3, 19): no module serves it.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x86, 0x30, 0x03, 0x13, 0x57, 0x47, 0x00, 0x00}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
