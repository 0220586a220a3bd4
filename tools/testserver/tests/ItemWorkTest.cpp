// The item work against the test server over the loopback address: the
// starting bag of bag.xml arrives with the map ready, a plus upgrade of the
// weapon (bytes written by hand) is answered with the success code and the
// item change that raises its plus level, a binding with its result and
// the change that sets the bound bit; a request for an empty position, or
// an upgrade past +31, is refused, logged and answered with the failure's
// code; a truncated one closes the session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/testserver/tests/FightTestSupport.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kBagXml =
    "<BAG>\n<ITEM NO=\"30001\" KIND=\"1\" SLOT=\"10\" COUNT=\"1\"/>\n<ITEM NO=\"30002\" KIND=\"3\" SLOT=\"11\" "
    "COUNT=\"1\"/>\n</BAG>\n";

// Where the item's GUID and creation date lie in an event's item after
// and item before (the item before follows an item after without an
// enchant block, 33 bytes, or with one, 65).
constexpr size_t kAfterGuidAt = 4 + 44;
constexpr size_t kAfterDateAt = kAfterGuidAt + 23;

// 13001: the NPC's GUID 00..0F, the source (1, 10), no protection, no
// success-rate items, count 0.
const Bytes kUpgradeWeapon = {0xc9, 0x32, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a,
                              0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x01, 0x0a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
// 16261: the binding item at (3, 11), the bound item at (1, 10).
const Bytes kBindWeapon = {0x85, 0x3f, 0x03, 0x0b, 0x01, 0x0a};

// The 28 bytes of an item after its GUID: number, count 1, state 0, the
// creation date (put in by the test), then the write flag.
Bytes ItemTail(uint32_t itemNo, uint8_t flag) {
  return {static_cast<uint8_t>(itemNo), static_cast<uint8_t>(itemNo >> 8), 0x00, 0x00, 0x01, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x00, flag};
}

// One event changing the weapon at (1, 10): kind 2, no flags, null GUIDs,
// the item after with the enchant block, the item before as given.
Bytes WeaponChange(const Bytes& guid, const Bytes& date, const Bytes& enchantAfter, const Bytes& before) {
  Bytes event = {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
  event = Join(event, Bytes(8 + 32, 0x00));
  Bytes after = Join(guid, ItemTail(30001, 0x01));
  CopyInto(after, 16 + 7, date, 0, 4);
  event = Join(Join(event, after), Join(enchantAfter, Bytes{0x01, 0x0a, 0x00, 0x00, 0x00}));
  return Join(Join(event, before), Bytes{0x00, 0x00, 0x00, 0x00});
}

class ItemWorkTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    ASSERT_TRUE(m_kClient.Next(m_kSession, m_kStart));
  }

  // The log lines so far that hold the text, without waiting.
  size_t LinesWith(const std::string& text) const {
    const std::vector<std::string> lines = m_kServer.LogLines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    }));
  }

  Bytes ChangeHead(uint8_t cause) const {
    return Join(Bytes{0x3c, 0x30, cause, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer));
  }

  RoadServer m_kServer{kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                       &testserver::SteadyMilliseconds, {{"bag.xml", kBagXml}}};
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  Bytes m_kStart;  // the starting bag's item change
};

TEST_F(ItemWorkTest, TheStartingBagArrivesWithTheMapReady) {
  // Two events of kind 1 with the count-change flag 0x8: the weapon into
  // (1, 10), the stone into (3, 11), each with an empty item before.
  const size_t eventsAt = 6 + 16;
  ASSERT_EQ(m_kStart.size(), eventsAt + 4 + 2 * (44 + 33 + 33 + 4));
  Bytes events = {0x02, 0x00, 0x00, 0x00};
  for (const auto& [itemNo, pos] : {std::pair<uint32_t, Bytes>{30001, {0x01, 0x0a}}, {30002, {0x03, 0x0b}}}) {
    const size_t at = eventsAt + events.size();
    Bytes event = Join(Bytes{0x01, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}, Bytes(4 + 32, 0x00));
    event = Join(event, Join(Slice(m_kStart, at + 44, 16), ItemTail(itemNo, 0x00)));
    CopyInto(event, 44 + 23, m_kStart, at + 44 + 23, 4);
    event = Join(Join(event, pos), Bytes{0x00, 0x00, 0x00});
    events = Join(Join(events, event), Join(Bytes(33, 0x00), Bytes(4, 0x00)));
  }
  EXPECT_EQ(m_kStart, Join(ChangeHead(0), events));
  EXPECT_TRUE(m_kServer.Logged("the starting bag holds item 30001 at (1, 10)"));
  EXPECT_TRUE(m_kServer.Logged("the starting bag holds item 30002 at (3, 11)"));
  // The map ready of a second entry gives nothing again, even after the
  // stone moved from (3, 11) to (3, 12) (12347, the NPC's GUID 00..0F).
  Bytes move = {0x3b, 0x30, 0x03, 0x0b, 0x03, 0x0c, 0x00, 0x10, 0x00, 0x00};
  for (uint8_t i = 0; i < 16; ++i) move.push_back(i);
  ASSERT_TRUE(m_kClient.Send(m_kSession, move));
  Bytes moved;
  ASSERT_TRUE(m_kClient.Next(m_kSession, moved));
  ASSERT_TRUE(m_kServer.Logged("the player moves item 30002 from (3, 11) to (3, 12)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x0e, 0x53}));
  EXPECT_TRUE(m_kServer.Logged(" 21262: map ready", 2));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  EXPECT_EQ(LinesWith("the starting bag holds item 30002 at (3, 11)"), 1u);
}

TEST_F(ItemWorkTest, AnUpgradeRaisesThePlusLevelAndABindingSetsTheBoundBit) {
  const Bytes guid = Slice(m_kStart, 6 + 16 + kAfterGuidAt, 16);
  const Bytes date = Slice(m_kStart, 6 + 16 + kAfterDateAt, 4);
  ASSERT_TRUE(m_kClient.Send(m_kSession, kUpgradeWeapon));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xca, 0x32, 0x01, 0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // Plus level 1 (bit 17 of the enchant block's first word) of plus kind 1
  // (bits 10 to 16). The change's cause is the plus upgrade's, 53.
  Bytes plusOne(32, 0x00);
  plusOne[1] = 0x04;
  plusOne[2] = 0x02;
  Bytes before = Join(guid, ItemTail(30001, 0x00));
  CopyInto(before, 16 + 7, date, 0, 4);
  before = Join(before, Bytes{0x01, 0x0a, 0x00, 0x00, 0x00});
  EXPECT_EQ(change, Join(ChangeHead(53), WeaponChange(guid, date, plusOne, before)));
  EXPECT_TRUE(m_kServer.Logged("plus upgrade of item 30001 at (1, 10) to +1 (13002, 12348)"));

  // The binding keeps the plus level and sets bit 60 of the same word.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kBindWeapon));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0x86, 0x3f, 0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  Bytes bound = plusOne;
  bound[7] = 0x10;
  Bytes upgraded = Join(guid, ItemTail(30001, 0x01));
  CopyInto(upgraded, 16 + 7, date, 0, 4);
  upgraded = Join(Join(upgraded, plusOne), Bytes{0x01, 0x0a, 0x00, 0x00, 0x00});
  EXPECT_EQ(change, Join(ChangeHead(0), WeaponChange(guid, date, bound, upgraded)));
  EXPECT_TRUE(m_kServer.Logged("binding of item 30001 at (1, 10) with (3, 11) (16262, 12348)"));
}

TEST_F(ItemWorkTest, AnUpgradePastPlusThirtyOneIsRefusedWithTheHighestLevelsCode) {
  Bytes result, change;
  for (int level = 1; level <= 31; ++level) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, kUpgradeWeapon));
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    ASSERT_EQ(result, (Bytes{0xca, 0x32, 0x01, 0x00, 0x00, 0x00, 0x00})) << "+" << level;
    ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  }
  EXPECT_TRUE(m_kServer.Logged("to +31 (13002, 12348)"));
  // Code 8: the item is at its highest level; the level is not wrapped to 0.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kUpgradeWeapon));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xca, 0x32, 0x08, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("plus upgrade at (1, 10) refused: item 30001 is at +31"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  EXPECT_EQ(LinesWith("to +0 (13002"), 0u);
}

TEST_F(ItemWorkTest, WorkOnAnEmptyPlaceIsRefusedAndAShortBodyClosesTheSession) {
  Bytes emptyUpgrade = kUpgradeWeapon;
  emptyUpgrade[19] = 0x00;
  Bytes emptyBinding = kBindWeapon;
  emptyBinding[5] = 0x00;
  Bytes answer;
  // Code 7 (the item cannot be upgraded), flag 0; 0x8000400E (not found).
  ASSERT_TRUE(m_kClient.Send(m_kSession, emptyUpgrade));
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(answer, (Bytes{0xca, 0x32, 0x07, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("plus upgrade at (1, 0) refused: nothing lies there"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, emptyBinding));
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(answer, (Bytes{0x86, 0x3f, 0x0e, 0x40, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("binding at (1, 0) refused: nothing lies there"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal changes no item";
  for (Bytes cut : {kUpgradeWeapon, kBindWeapon}) {
    cut.pop_back();
    RoadClient other;
    Tesk::SESSION_KEY session;
    Kt::GUID player;
    Bytes entry;
    // The character's starting bag was given in the first session: this
    // one's record carries it, and no item change comes.
    ASSERT_TRUE(WalkToDemoMap(other, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), session, player, entry));
    ASSERT_TRUE(other.Send(session, cut));
    EXPECT_TRUE(other.WaitClosed(session));
  }
  EXPECT_TRUE(m_kServer.Logged(" 13001: closed: malformed body"));
  EXPECT_TRUE(m_kServer.Logged(" 16261: closed: malformed body"));
}

}  // namespace
}  // namespace roadtest
