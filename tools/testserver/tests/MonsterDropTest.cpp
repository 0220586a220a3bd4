// The slime's drop box against the test server over the loopback address:
// the kill adds the box holding the demo item beside the body (bytes
// written by hand), the player's pick-up is answered with the pick-up
// answer, the item change that puts the box's item into the inventory and
// the box's removal; a
// pick-up for another looter, for another session's box, for a box that is
// gone or never lay there is refused and logged, a truncated one closes the
// session.
#include <gtest/gtest.h>


#include "base/text/TextConvert.h"
#include "base/util/POINT3.h"
#include "tools/testserver/MonsterDrop.h"
#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// Where the server's fresh values lie in the box's notice (behind its type).
constexpr size_t kBoxGuidAt = 8;
constexpr size_t kSeedAt = 30;
constexpr size_t kOwnerAt = 42;
constexpr size_t kCreatedAt = 70;
constexpr size_t kItemGuidAt = 78;
constexpr size_t kItemDateAt = 101;

class MonsterDropTest : public FightTest {
 protected:
  // Kills the slime and reads what follows the kill up to the box's notice
  // and the body's removal; the box's notice behind its type.
  void KillAndReadTheBox() {
    KillTheSlime(1000);
    Bytes experience, kills, levelUp, box, removal;
    ASSERT_TRUE(m_kClient.Next(m_kSession, experience));
    ASSERT_TRUE(m_kClient.Next(m_kSession, kills));
    ASSERT_TRUE(m_kClient.Next(m_kSession, levelUp));
    ASSERT_TRUE(m_kClient.Next(m_kSession, box));
    Pass(50);  // the body lies its time
    ASSERT_TRUE(m_kClient.Next(m_kSession, removal));
    ASSERT_EQ(TypeOf(box), 60);
    m_kBox = Slice(box, 2, box.size() - 2);
    m_kBoxGuid = Slice(m_kBox, kBoxGuidAt, 16);
    ASSERT_EQ(m_kBoxGuid.size(), 16u);
  }
  Bytes PickUp(const Bytes& looter, const Bytes& box) const { return Join(Join(Bytes{0x50, 0x30}, looter), box); }

  Bytes m_kBox;
  Bytes m_kBoxGuid;
};

TEST_F(MonsterDropTest, TheKillDropsABoxAndItsPickUpPutsTheItemIntoTheInventory) {
  KillAndReadTheBox();
  Bytes expected = RoadFixture("drop_box_record.hex");
  ASSERT_EQ(m_kBox.size(), expected.size());
  CopyInto(expected, kBoxGuidAt, m_kBox, kBoxGuidAt, 16);
  CopyInto(expected, kSeedAt, m_kBox, kSeedAt, 4);
  CopyInto(expected, kOwnerAt, GuidBytes(m_kPlayer), 0, 16);
  CopyInto(expected, kCreatedAt, m_kBox, kCreatedAt, 4);
  CopyInto(expected, kItemGuidAt, m_kBox, kItemGuidAt, 16);
  CopyInto(expected, kItemDateAt, m_kBox, kItemDateAt, 4);
  EXPECT_EQ(m_kBox, expected);
  EXPECT_NE(Slice(m_kBox, kItemGuidAt, 16), Bytes(16, 0)) << "the item has a GUID of its own";
  EXPECT_TRUE(m_kServer.Logged("the monster drops the box " + MB(GuidOf(m_kBoxGuid).str()) + " holding item 20001 (60)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, PickUp(GuidBytes(m_kPlayer), m_kBoxGuid)));
  Bytes answer, change, removal;
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(answer, Join(Join(Bytes{0x51, 0x30}, GuidBytes(m_kPlayer)), m_kBoxGuid));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // The box's own item goes into the inventory: its GUID and date.
  Bytes events = RoadFixture("item_gain_events.hex");
  CopyInto(events, kGainedGuidAt, m_kBox, kItemGuidAt, 16);
  CopyInto(events, kGainedDateAt, m_kBox, kItemDateAt, 4);
  EXPECT_EQ(change, Join(Join(Bytes{0x3c, 0x30, 0, 0, 0, 0}, GuidBytes(m_kPlayer)), events));
  // The box goes a second after the pick-up on the server's clock.
  Pass(999);
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  Pass(1);
  ASSERT_TRUE(m_kClient.Next(m_kSession, removal));
  EXPECT_EQ(removal, Join(Bytes{0x30, 0x30, 0x01, 0, 0, 0}, m_kBoxGuid));
  EXPECT_TRUE(m_kServer.Logged("the player picks up the box " + MB(GuidOf(m_kBoxGuid).str()) +
                               ": item 20001 into the inventory (12369, 12348); the box goes in 1000 ms (12336)"));
}

TEST_F(MonsterDropTest, APickUpOfAnotherLooterOrOfABoxNotLyingThereIsRefused) {
  KillAndReadTheBox();
  Kt::GUID stranger;
  stranger.Generate();
  // The same character on a second session sees a box of its own session only.
  RoadClient second;
  Tesk::SESSION_KEY secondSession;
  Kt::GUID secondPlayer;
  Bytes entry;
  ASSERT_TRUE(WalkToDemoMap(second, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), secondSession, secondPlayer,
                            entry));
  ASSERT_TRUE(second.Send(secondSession, PickUp(GuidBytes(secondPlayer), m_kBoxGuid)));
  EXPECT_TRUE(m_kServer.Logged("pick-up of " + MB(GuidOf(m_kBoxGuid).str()) + " refused: the box is another player's"));
  struct Hostile {
    const char* what;
    Bytes body;
    std::string logged;
  };
  const std::vector<Hostile> cases = {
      {"another looter", PickUp(GuidBytes(stranger), m_kBoxGuid),
       "refused: the looter " + MB(stranger.str()) + " is not the player"},
      {"a box never dropped", PickUp(GuidBytes(m_kPlayer), GuidBytes(stranger)),
       "pick-up of " + MB(stranger.str()) + " refused: no such box lies on the map"},
  };
  for (const Hostile& hostile : cases) {
    SCOPED_TRACE(hostile.what);
    ASSERT_TRUE(m_kClient.Send(m_kSession, hostile.body));
    EXPECT_TRUE(m_kServer.Logged(hostile.logged));
    EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal is not answered";
  }
  // None of them took the box; once taken it is gone.
  Bytes answer;
  ASSERT_TRUE(m_kClient.Send(m_kSession, PickUp(GuidBytes(m_kPlayer), m_kBoxGuid)));
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(TypeOf(answer), 12369);
  ASSERT_TRUE(m_kClient.Send(m_kSession, PickUp(GuidBytes(m_kPlayer), m_kBoxGuid)));
  EXPECT_TRUE(m_kServer.Logged("pick-up of " + MB(GuidOf(m_kBoxGuid).str()) + " refused: no such box lies on the map"));
  // A body cut short closes the session; the other one goes on.
  Bytes cut = PickUp(GuidBytes(m_kPlayer), m_kBoxGuid);
  cut.pop_back();
  ASSERT_TRUE(m_kClient.Send(m_kSession, cut));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 12368: closed: malformed body"));
  ASSERT_TRUE(second.Send(secondSession, PickUp(GuidBytes(secondPlayer), m_kBoxGuid)));
  EXPECT_TRUE(m_kServer.Logged("refused: no such box lies on the map", 3)) << "the left session's boxes are gone";
}

// The box lies 50 from where the monster fell, the way to the striker
// turned clockwise by (0.6, 0.8): clear of the body (25 about its middle)
// that stands there again, out of the striker's walking reach of 30 and
// within the pick-up key's 70.
TEST(MonsterDropPlaceTest, TheBoxLiesBesideTheBodyOffTheWayToTheStriker) {
  struct PlaceCase {
    const char* what;
    POINT3 striker;
    POINT3 box;
  };
  const POINT3 fell(-100.0f, 200.0f, 26.0f);
  const PlaceCase cases[] = {
      // The way (-1, 0) turned: (-0.6, 0.8).
      {"from the left, 70 away", POINT3(-170.0f, 200.0f, 1.0f), POINT3(-130.0f, 240.0f, 26.0f)},
      // (0.6, -0.8): (0.36 - 0.64, -0.48 - 0.48).
      {"from down the right, 80 away", POINT3(-52.0f, 136.0f, 1.0f), POINT3(-114.0f, 152.0f, 26.0f)},
      // (0, 1): (0.8, 0.6), 40 from the striker 30 away.
      {"from above, 30 away", POINT3(-100.0f, 230.0f, 1.0f), POINT3(-60.0f, 230.0f, 26.0f)},
      // Along x: (0.6, -0.8).
      {"on the place itself", POINT3(-100.0f, 200.0f, 1.0f), POINT3(-70.0f, 160.0f, 26.0f)},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const POINT3 box = testserver::MonsterDrop::BoxPlace(fell, c.striker);
    EXPECT_NEAR(box.x, c.box.x, 1e-3);
    EXPECT_NEAR(box.y, c.box.y, 1e-3);
    EXPECT_EQ(box.z, c.box.z);
  }
}

}  // namespace
}  // namespace roadtest
