// The item making against the test server over the loopback address: the
// making window's short request (bytes written by hand) is answered with
// the copper ring made (14503, of no mixer's kind) and the item change that
// puts it at (3, 15); a second making adds to it, another item there stays
// and the making is refused with an empty result (the failure window). The
// long form of the demo's definition (the shine stone's request) makes its
// count of rings, the lottery's (naming none) one ring; one of another
// definition or count is refused so too and
// logged, a truncated short form closes the session. The use of the ring
// recipe is logged and unanswered (the client's cooking window makes).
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

class DemoMakingTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
  }

  // The item change's head: type 12348, the neutral cause, the player, one event.
  Bytes ChangeHead() const {
    return Join(Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)), Bytes{0x01, 0x00, 0x00, 0x00});
  }

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

TEST_F(DemoMakingTest, TheShortRequestMakesTheCopperRingAtSlotFifteen) {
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
  // Inserted (kind 1) with the count-change flag 0x8, no GUIDs; the ring at
  // (3, 15), the empty item before.
  const Bytes event = Join(Bytes{0x01, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}, Bytes(4 + 32, 0x00));
  const Bytes at = {0x03, 0x0f, 0x00, 0x00, 0x00};
  EXPECT_EQ(change, Join(Join(ChangeHead(), event), Join(Join(Ring(guid, date, 1), at), Bytes(33 + 4, 0x00))));
  EXPECT_TRUE(m_kServer.Logged("item making makes item 30502 at (3, 15) (14503, 12348)"));

  // The second ring joins the first: changed (kind 2) from one to two.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kShortMaking));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result));
  EXPECT_EQ(Slice(result, kResultGuidAt, 28), Ring(guid, date, 2));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, change));
  const Bytes changed = Join(Bytes{0x02, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}, Bytes(4 + 32, 0x00));
  EXPECT_EQ(change, Join(Join(ChangeHead(), changed),
                         Join(Join(Join(Ring(guid, date, 2), at), Join(Ring(guid, date, 1), at)), Bytes(4, 0x00))));
  EXPECT_EQ(Slice(change, kChangeGuidAt, 16), guid);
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

TEST_F(DemoMakingTest, TheLongFormOfTheDemoDefinitionMakesItsCountOfRingsAndTheLotteryOne) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, DemoLongMaking(1)));
  Bytes result;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result));
  ASSERT_EQ(result.size(), 42u);
  const Bytes guid = Slice(result, kResultGuidAt, 16);
  const Bytes date = Slice(result, kResultGuidAt + kDateAfterGuid, 4);
  EXPECT_EQ(result, Join(Join(Bytes{0xa7, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, Ring(guid, date, 1)),
                         Bytes{0x00, 0x00, 0x00, 0x00}));
  Bytes change;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, change));
  EXPECT_TRUE(m_kServer.Logged("item making makes item 30502 at (3, 15) (14503, 12348)"));

  // Two more makings in one request: the stack grows from one to three.
  ASSERT_TRUE(m_kClient.Send(m_kSession, DemoLongMaking(2)));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result));
  EXPECT_EQ(Slice(result, kResultGuidAt, 28), Ring(guid, date, 3));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, change));

  // The lottery's request, the long form naming nothing: one more ring.
  Bytes lottery = {0xa5, 0x38, 0x01, 0x00, 0x00, 0x00};
  lottery.resize(6 + 17, 0x00);
  ASSERT_TRUE(m_kClient.Send(m_kSession, lottery));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 14503, result));
  EXPECT_EQ(Slice(result, kResultGuidAt, 28), Ring(guid, date, 4));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, change));
  EXPECT_TRUE(m_kServer.Logged("item lottery draws the demo definition's ring"));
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
