// Equipping and taking off through the item moves against the test server
// over the loopback address, bytes written by hand, with the client's table
// dump beside the server's files. Aldric (class 1, male, level 3) holds
// the weapon 30001 (worn at slot 6, no limits) and four more items: 30002
// worn at slot 6 from level 5, 30003 for class 2 only, 30004 for women only
// and 30005, no equipment. The weapon moved onto the worn slot is told as
// equipped, moved back into the bag as taken off; the others are refused
// onto the worn slot with their reasons and answered with nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/tables/tests/TableSlotsUtil.h"
#include "tools/testserver/tests/ItemDumpFiles.h"
#include "tools/testserver/tests/MapFilesTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kEquipBagXml =
    "<BAG>\n<ITEM NO=\"30001\" KIND=\"1\" SLOT=\"10\" COUNT=\"1\"/>\n"
    "<ITEM NO=\"30002\" KIND=\"1\" SLOT=\"11\" COUNT=\"1\"/>\n"
    "<ITEM NO=\"30003\" KIND=\"1\" SLOT=\"12\" COUNT=\"1\"/>\n"
    "<ITEM NO=\"30004\" KIND=\"1\" SLOT=\"13\" COUNT=\"1\"/>\n"
    "<ITEM NO=\"30005\" KIND=\"3\" SLOT=\"0\" COUNT=\"1\"/>\n</BAG>\n";

// 12347: source (kind, slot), target, the time 0x1000, a null safe NPC.
Bytes EquipMove(uint8_t fromKind, uint8_t fromSlot, uint8_t toKind, uint8_t toSlot) {
  Bytes move = {0x3B, 0x30, fromKind, fromSlot, toKind, toSlot, 0x00, 0x10, 0x00, 0x00};
  move.resize(move.size() + 16, 0);
  return move;
}

// The weapon slot's equipment: type 2, equip-limit bit 0x40 (slot 6);
// 30002 with level limit 5, 30003 with class mask 4, 30004 with gender 2;
// 30005 of type 1.
MapFiles EquipFiles() {
  MapFiles files = ItemDumpFiles(30001, {{5002, 0x40}}, [](DefTables& tables) {
    auto& items = tabletest::At<11>(tables);
    for (int32_t itemNo = 30002; itemNo <= 30005; ++itemNo) {
      tagTblDefItem item;
      item.m0[0] = itemNo;
      item.m0[1] = itemNo;
      item.abilRows[0] = 30001;
      items[tagTBL_KEY<int>(itemNo)] = item;
    }
    for (int32_t itemNo = 30001; itemNo <= 30004; ++itemNo) items[tagTBL_KEY<int>(itemNo)].m12 = 2;
    items[tagTBL_KEY<int>(30005)].m12 = 1;
    items[tagTBL_KEY<int>(30002)].m43 = 5;
    items[tagTBL_KEY<int>(30003)].m45[0] = 4;
    items[tagTBL_KEY<int>(30004)].m42 = 2;
  });
  files.emplace_back("bag.xml", kEquipBagXml);
  return files;
}

// Where the events begin: the type, the cause and the player's GUID.
constexpr size_t kEquipEventsAt = 2 + 4 + 16;
// Where the weapon's GUID and date lie in the events: the first event's
// item before, the second's item after.
constexpr size_t kWeaponGuidBefore = 81, kWeaponDateBefore = 104;
constexpr size_t kWeaponGuidAfter = 162, kWeaponDateAfter = 185;
// The flags of the first and second event.
constexpr size_t kEquipFirstFlagsAt = kEquipEventsAt + 4 + 4;
constexpr size_t kEquipSecondFlagsAt = kEquipFirstFlagsAt + 114;

class ItemEquipMovesTest : public MapFilesTest {
 protected:
  ItemEquipMovesTest() : MapFilesTest(EquipFiles()) {}
};

TEST_F(ItemEquipMovesTest, TheWeaponIsEquippedOntoItsSlotAndTakenOffAgain) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, EquipMove(1, 10, 7, 6)));
  Bytes change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // The bag gives the weapon a GUID and date of its own: the same in both
  // events, put into the fixture's zeros.
  Bytes events = RoadFixture("item_equip_events.hex");
  ASSERT_EQ(change.size(), kEquipEventsAt + events.size());
  const Bytes guid = Slice(change, kEquipEventsAt + kWeaponGuidBefore, 16);
  const Bytes date = Slice(change, kEquipEventsAt + kWeaponDateBefore, 4);
  EXPECT_NE(guid, Bytes(16, 0));
  std::copy(guid.begin(), guid.end(), events.begin() + kWeaponGuidBefore);
  std::copy(guid.begin(), guid.end(), events.begin() + kWeaponGuidAfter);
  std::copy(date.begin(), date.end(), events.begin() + kWeaponDateBefore);
  std::copy(date.begin(), date.end(), events.begin() + kWeaponDateAfter);
  EXPECT_EQ(change, Join(Join(Bytes{0x3c, 0x30, 0, 0, 0, 0}, GuidBytes(m_kPlayer)), events));
  EXPECT_TRUE(m_kServer.Logged("the player moves item 30001 from (1, 10) to (7, 6) (12348)"));

  // Back into the bag's first slot: the worn slot's event, now first, is
  // told as taken off (flag 0x4, the weapon before, nothing after).
  ASSERT_TRUE(m_kClient.Send(m_kSession, EquipMove(7, 6, 1, 0)));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  ASSERT_GT(change.size(), kEquipSecondFlagsAt + 8);
  EXPECT_EQ(Slice(change, kEquipEventsAt, 8), (Bytes{0x02, 0, 0, 0, 0x03, 0, 0, 0}));
  EXPECT_EQ(Slice(change, kEquipFirstFlagsAt, 8), (Bytes{0x04, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Slice(change, kEquipSecondFlagsAt - 4, 12), (Bytes{0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged("the player moves item 30001 from (7, 6) to (1, 0) (12348)"));
}

TEST_F(ItemEquipMovesTest, ItemsThePlayerMayNotWearThereAreRefused) {
  struct Refused {
    const char* what;
    Bytes body;
    std::string logged;
  };
  const std::vector<Refused> cases = {
      {"another slot", EquipMove(1, 10, 7, 5), "item move (1, 10) -> (7, 5) refused: item 30001 is worn at slot 6"},
      {"a higher level", EquipMove(1, 11, 7, 6), "item move (1, 11) -> (7, 6) refused: item 30002 needs level 5"},
      {"another class", EquipMove(1, 12, 7, 6),
       "item move (1, 12) -> (7, 6) refused: item 30003 is not for the player's class"},
      {"the other gender", EquipMove(1, 13, 7, 6),
       "item move (1, 13) -> (7, 6) refused: item 30004 is not for the player's gender"},
      {"no equipment", EquipMove(3, 0, 7, 6), "item move (3, 0) -> (7, 6) refused: item 30005 is no equipment"},
  };
  for (const Refused& refused : cases) {
    SCOPED_TRACE(refused.what);
    ASSERT_TRUE(m_kClient.Send(m_kSession, refused.body));
    EXPECT_TRUE(m_kServer.Logged(refused.logged));
    EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal is not answered";
  }
  // Worn, the weapon may not swap places with what may not be worn.
  ASSERT_TRUE(m_kClient.Send(m_kSession, EquipMove(1, 10, 7, 6)));
  Bytes change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  ASSERT_TRUE(m_kClient.Send(m_kSession, EquipMove(7, 6, 3, 0)));
  EXPECT_TRUE(m_kServer.Logged("item move (7, 6) -> (3, 0) refused: item 30005 is no equipment"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

}  // namespace
}  // namespace roadtest
