// The bag's item moves against the test server over the loopback address:
// after the slime's jelly is picked up into the first slot of the other
// items, its move to the third slot (bytes written by hand) is answered
// with the item change that empties the first slot and fills the third;
// a move from or into another inventory, onto its own slot or from an empty
// slot is refused and logged, a truncated one closes the session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// Where the moved item's GUID and date lie in the move's events.
constexpr size_t kMovedFromGuidAt = 81;
constexpr size_t kMovedFromDateAt = 104;
constexpr size_t kMovedToGuidAt = 162;
constexpr size_t kMovedToDateAt = 185;
// The change's cause and the player's GUID come before the events.
constexpr size_t kEventsAt = 2 + 4 + 16;

// 12347: source (kind, slot), target, the time 0x1000, the safe NPC's
// GUID 00..0F.
Bytes Move(uint8_t fromKind, uint8_t fromSlot, uint8_t toKind, uint8_t toSlot) {
  return {0x3B, 0x30, fromKind, fromSlot, toKind, toSlot, 0x00, 0x10, 0x00, 0x00, 0x00, 0x01, 0x02,
          0x03, 0x04, 0x05,     0x06,     0x07,   0x08,   0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};
}

class ItemMovesTest : public FightTest {
 protected:
  // Kills the slime and picks its box up; keeps the gained item's events.
  void PickUpTheJelly() {
    KillTheSlime(1000);
    Bytes experience, kills, levelUp, box, removal, answer;
    ASSERT_TRUE(m_kClient.Next(m_kSession, experience));
    ASSERT_TRUE(m_kClient.Next(m_kSession, kills));
    ASSERT_TRUE(m_kClient.Next(m_kSession, levelUp));
    ASSERT_TRUE(m_kClient.Next(m_kSession, box));
    Pass(50);  // the body lies its time
    ASSERT_TRUE(m_kClient.Next(m_kSession, removal));
    ASSERT_EQ(TypeOf(box), 60);
    const Bytes boxGuid = Slice(box, 2 + 8, 16);
    ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join(Bytes{0x50, 0x30}, GuidBytes(m_kPlayer)), boxGuid)));
    ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
    ASSERT_TRUE(m_kClient.Next(m_kSession, m_kGain));
    ASSERT_EQ(TypeOf(m_kGain), 12348);
    m_kGain = Slice(m_kGain, kEventsAt, m_kGain.size() - kEventsAt);
  }

  Bytes m_kGain;
};

TEST_F(ItemMovesTest, AMoveToAnEmptySlotEmptiesTheSourceAndFillsTheTarget) {
  PickUpTheJelly();
  ASSERT_TRUE(m_kClient.Send(m_kSession, Move(3, 0, 3, 2)));
  Bytes change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  Bytes events = RoadFixture("item_move_events.hex");
  CopyInto(events, kMovedFromGuidAt, m_kGain, kGainedGuidAt, 16);
  CopyInto(events, kMovedFromDateAt, m_kGain, kGainedDateAt, 4);
  CopyInto(events, kMovedToGuidAt, m_kGain, kGainedGuidAt, 16);
  CopyInto(events, kMovedToDateAt, m_kGain, kGainedDateAt, 4);
  EXPECT_EQ(change, Join(Join(Bytes{0x3c, 0x30, 0, 0, 0, 0}, GuidBytes(m_kPlayer)), events));
  EXPECT_TRUE(m_kServer.Logged("the player moves item 20001 from (3, 0) to (3, 2) (12348)"));
  // The first slot is empty now: a move from it is refused, one back from
  // the third is taken.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Move(3, 0, 3, 1)));
  EXPECT_TRUE(m_kServer.Logged("item move (3, 0) -> (3, 1) refused: nothing lies there"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Move(3, 2, 3, 0)));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  EXPECT_EQ(TypeOf(change), 12348);
  EXPECT_TRUE(m_kServer.Logged("the player moves item 20001 from (3, 2) to (3, 0) (12348)"));
}

TEST_F(ItemMovesTest, BadPositionsAreRefusedAndAShortBodyClosesTheSession) {
  PickUpTheJelly();
  struct Refused {
    const char* what;
    Bytes body;
    std::string logged;
  };
  const std::vector<Refused> cases = {
      {"onto a worn slot", Move(3, 0, 7, 26), "item move (3, 0) -> (7, 26) refused: item 20001 is no equipment"},
      {"out of the safe", Move(5, 0, 3, 1), "item move (5, 0) -> (3, 1) refused: only the bags and the worn items are kept"},
      {"into the house items", Move(3, 0, 8, 1), "item move (3, 0) -> (8, 1) refused: only the bags and the worn items are kept"},
      {"out of the consumables' empty slot", Move(2, 5, 3, 1), "item move (2, 5) -> (3, 1) refused: nothing lies there"},
      {"onto its own slot", Move(3, 0, 3, 0), "item move (3, 0) -> (3, 0) refused: the item is already there"},
      {"from past the bag", Move(3, 200, 3, 1), "item move (3, 200) -> (3, 1) refused: the slot lies past its bag"},
  };
  for (const Refused& refused : cases) {
    SCOPED_TRACE(refused.what);
    ASSERT_TRUE(m_kClient.Send(m_kSession, refused.body));
    EXPECT_TRUE(m_kServer.Logged(refused.logged));
    EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal is not answered";
  }
  Bytes longer = Move(3, 0, 3, 1);
  longer.push_back(0);
  Bytes cut = Move(3, 0, 3, 1);
  cut.pop_back();
  for (const Bytes& body : {longer, cut}) {
    RoadClient other;
    Tesk::SESSION_KEY session;
    Kt::GUID player;
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(other, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), session, player, entry));
    ASSERT_TRUE(other.Send(session, body));
    EXPECT_TRUE(other.WaitClosed(session));
  }
  EXPECT_TRUE(m_kServer.Logged(" 12347: closed: malformed body", 2));
}

}  // namespace
}  // namespace roadtest
