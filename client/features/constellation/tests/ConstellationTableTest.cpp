// The entry table read from its document, and the entry check's rules:
// days, levels, key items, quests and party leadership.
#include <gtest/gtest.h>

#include "client/features/constellation/tests/ConstellationTestSupport.h"

namespace {

using constellationtest::ConstellationTest;
using Mgr = QdConstellationEnterUIMgr;

// Ground 9000: position 1 on Monday and Wednesday at levels 10 ~ 20 with
// two key items 500, position 2 every day with quest 77, position 3 with
// difficulties 1 (1 ~ 39), 2 (40 ~ 59), 3 (60 ~ 70) and 4.
constexpr const char* kTable = R"(
  <WORLD MAPNO="9000">
    <DUNGEON POSITION="1" DIFFICULTY="1" NAME="50" ENABLE="1">
      <CONDITION ITEM="500/2" LEVEL="10/20" DAYOFWEEK="MON/WED"/>
    </DUNGEON>
    <DUNGEON POSITION="2" DIFFICULTY="1" ENABLE="1">
      <CONDITION QUEST="77" DAYOFWEEK="MON/TUE/WED/THU/FRI/SAT/SUN"/>
    </DUNGEON>
    <DUNGEON POSITION="3" DIFFICULTY="1"><CONDITION LEVEL="1/39" DAYOFWEEK="SUN"/></DUNGEON>
    <DUNGEON POSITION="3" DIFFICULTY="2"><CONDITION LEVEL="40/59" DAYOFWEEK="SUN"/></DUNGEON>
    <DUNGEON POSITION="3" DIFFICULTY="3"><CONDITION LEVEL="60/70" DAYOFWEEK="SUN"/></DUNGEON>
    <DUNGEON POSITION="3" DIFFICULTY="4"><CONDITION DAYOFWEEK="SUN"/></DUNGEON>
  </WORLD>
  <CHECK_ENTRANCE_CASH_ITEM MAPNO="9000" ITEM_NO="600/601"/>)";

// The expected NAME numbers tell the entries apart: 2 and 3 share the key ground 9000, position 1,
// difficulty 1, and finding 2 proves that the later entry did not overwrite the earlier one.
TEST_F(ConstellationTest, TheDocumentPlacesDungeonsUnderTheirGround) {
  Read(R"(
    <DUNGEON POSITION="1" DIFFICULTY="1" NAME="1"/>
    <WORLD MAPNO="9000">
      <DUNGEON POSITION="1" DIFFICULTY="1" NAME="2"/>
      <DUNGEON POSITION="1" DIFFICULTY="1" NAME="3"/>
      <DUNGEON POSITION="2" DIFFICULTY="1" NAME="4"><CONDITION ITEM="999/1"/><REWARD ITEM="700/1"/></DUNGEON>
      <DUNGEON POSITION="3" DIFFICULTY="1" NAME="5"><BONUS/></DUNGEON>
    </WORLD>
    <DUNGEON POSITION="4" DIFFICULTY="1" NAME="6"/>
    <world MAPNO="7"><DUNGEON POSITION="5" DIFFICULTY="1"/></world>
    <CHECK_BONUS_CASH_ITEM MAPNO="9000" ITEM_NO="600" ITEM_COUNT="1"/>
    <CHECK_BONUS_CASH_ITEM MAPNO="9000" ITEM_NO="601" ITEM_COUNT="2"/>)");
  // This is an ASSERT because the next line dereferences the result; a missing dungeon ends the
  // test here instead of crashing it.
  ASSERT_NE(mgr.FindDungeon(0, 1, 1), nullptr) << "outside a WORLD: ground 0";
  EXPECT_EQ(mgr.FindDungeon(0, 1, 1)->iName, 1);
  EXPECT_EQ(mgr.FindDungeon(9000, 1, 1)->iName, 2) << "the first of a repeated key stays";
  ASSERT_NE(mgr.FindDungeon(9000, 2, 1), nullptr);
  // Item 999 is not in kItems, so its number reads as 0, yet the dungeon itself stays in the
  // table. An unknown item is therefore milder than the unknown BONUS child below, which costs
  // position 3 its whole entry.
  EXPECT_EQ(mgr.FindDungeon(9000, 2, 1)->kCondition.iItemNo, 0) << "a key item the table lacks";
  EXPECT_EQ(mgr.FindDungeon(9000, 3, 1), nullptr) << "an unknown child drops the dungeon";
  EXPECT_NE(mgr.FindDungeon(0, 4, 1), nullptr) << "the WORLD's ground ends with it";
  EXPECT_EQ(mgr.FindDungeon(7, 5, 1), nullptr) << "top-level names are exact";
  // The table keeps the first bonus entry of a map: turn 1 needs one 600.
  Give(600, 0);
  // A run on map 9000 (0x2328) without missions.
  Kt::Stream key = friendtest::Packet("00 00 00 00 00 00 00 00 00 " + friendtest::Guid("00") +
                                      "28 23 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  // The bytes 28 23 are 0x2328 in little-endian order, which is 9000, the map of both bonus
  // entries. The packet has to be accepted before the bonus item is asked for, since it is what
  // tells mgr about the run.
  ASSERT_TRUE(mgr.ProcessPacket(16604, key));
  int32_t item = 0, need = 0, have = 0;
  ASSERT_TRUE(mgr.CalcBonusCashItem(item, need, have));
  // Had the second entry for the map replaced the first, this would be 601.
  EXPECT_EQ(item, 600);
}

// Bryn (22) leads the party, and the player also breaks other rules of position 1: level 50 is
// above 20 and no key item is held. The exact comparison shows that NOT_MASTER comes back alone,
// not joined with HIGH_LEVEL or NO_KEY_ITEM.
TEST_F(ConstellationTest, AMemberWhoIsNotTheMasterIsOnlyToldSo) {
  Read(kTable);
  SetLevel(50);
  JoinParty("22");
  EXPECT_EQ(mgr.CheckCondition(1, 1), Mgr::NOT_MASTER);
  // The party manager is a singleton that outlives the fixture, so the party is cleared here and
  // not left for the next test.
  QdClientPartyMgr::Instance().Clear(false);
}

// Each failed condition contributes its own bit and the bits are joined with OR. The sixth case
// traces this: Tuesday is neither Monday nor Wednesday, level 9 is below 10, and none of the two
// keys is held, so three bits are expected together.
TEST_F(ConstellationTest, TheEntryCheckAddsEveryFailedCondition) {
  Read(kTable);
  struct Case {
    uint16_t day;
    int32_t level;
    int32_t keyItems;
    int32_t position;
    int32_t bits;
  };
  // Levels 9 and 21 lie just outside the range 10 to 20. Level 50 raises no level bit at position
  // 2, which sets no level bounds, and position 9 yields NO_DATA alone because there are no
  // conditions to test.
  const Case cases[] = {
      {11, 15, 2, 1, 0},                                  // Monday, level in range, two keys
      {12, 15, 2, 1, Mgr::NOT_TODAY},                     // Tuesday
      {11, 21, 2, 1, Mgr::HIGH_LEVEL},                    // above 20
      {11, 9, 2, 1, Mgr::LOW_LEVEL},                      // below 10
      {11, 15, 1, 1, Mgr::NO_KEY_ITEM},                   // one key of two
      {12, 9, 0, 1, Mgr::NOT_TODAY | Mgr::LOW_LEVEL | Mgr::NO_KEY_ITEM},
      {12, 50, 0, 2, Mgr::NO_QUEST},                      // quest 77 not taken
      {11, 50, 0, 9, Mgr::NO_DATA},                       // no such dungeon
  };
  for (const Case& c : cases) {
    SetDay(c.day);
    SetLevel(c.level);
    // Keys left from the case before would be counted again, so the bag is emptied before this
    // case's keys go into slots 0, 1 and so on.
    me->unit.GetInven()->Clear();
    for (int32_t i = 0; i < c.keyItems; ++i) Give(500, static_cast<uint8_t>(i));
    EXPECT_EQ(mgr.CheckCondition(c.position, 1), c.bits) << "day " << c.day << " level " << c.level;
  }
  // The fake now reports no world and map 0. Level 50 and the empty bag left by the last case
  // would fail position 1 as well, but NO_DATA is the only bit expected.
  world.loaded = false;
  EXPECT_EQ(mgr.CheckCondition(1, 1), Mgr::NO_DATA);
}

// The two dungeons ask for one and five keys, on either side of the party's two. That shows the
// party rule raising one requirement and lowering the other.
TEST_F(ConstellationTest, APartyOfThreeBringsTwoKeysWhateverTheDungeonAsks) {
  Read(R"(<WORLD MAPNO="9000">
      <DUNGEON POSITION="1" DIFFICULTY="1"><CONDITION ITEM="500/1" DAYOFWEEK="MON"/></DUNGEON>
      <DUNGEON POSITION="2" DIFFICULTY="1"><CONDITION ITEM="500/5" DAYOFWEEK="MON"/></DUNGEON></WORLD>)");
  Give(500, 0);
  EXPECT_EQ(mgr.CheckCondition(1, 1), 0) << "alone, one is enough";
  // Me (11) is made the master, since otherwise the check would answer NOT_MASTER and never show
  // the key rule.
  JoinParty("11", true);
  ASSERT_EQ(QdClientPartyMgr::Instance().GetMemberCount(), 3u);
  EXPECT_EQ(mgr.CheckCondition(1, 1), Mgr::NO_KEY_ITEM);
  // The second key goes into slot 1, next to the one already in slot 0, which makes two.
  Give(500, 1);
  EXPECT_EQ(mgr.CheckCondition(1, 1), 0);
  EXPECT_EQ(mgr.CheckCondition(2, 1), 0) << "two, not five";
  QdClientPartyMgr::Instance().Clear(false);
}

// Tuesday, level 99 and no item 500 would give three failures at position 1, so a result of 0 can
// only come from the registered item.
TEST_F(ConstellationTest, ARegisteredEntranceItemWaivesTheConditions) {
  Read(kTable);
  SetDay(12);
  SetLevel(99);
  Give(601, 0);
  XUI::CXUI_Wnd* info = manager->Activate(L"FRM_CONSTELLATION_DUNGEON", false, L"")->GetControl(L"SFRM_DUNGEON_INFO");
  // The panel is filled before the item is used, because the registered number is the one it
  // shows. The bag holds 601 while the panel shows 600, the first number in the table's list, and
  // 600 is what gets registered.
  mgr.SetCashKeyItemPanel(info, true);
  ASSERT_TRUE(mgr.UseEntranceCashItem(info, true));
  EXPECT_EQ(mgr.GetRegisteredEntranceItem(), 600) << "the item the panel shows";
  EXPECT_EQ(mgr.CheckCondition(1, 1), 0);
}

TEST_F(ConstellationTest, TheFirstFailureIsTheOneTold) {
  mgr.ShowEnterFailMessage(Mgr::NOT_TODAY | Mgr::LOW_LEVEL);
  mgr.ShowEnterFailMessage(Mgr::NOT_TODAY);
  mgr.ShowEnterFailMessage(Mgr::NO_DATA);
  mgr.ShowEnterFailMessage(Mgr::SERVER_NOT_MASTER | Mgr::NO_KEY_ITEM);
  // The whole list is compared, so the four calls together must leave exactly these two warnings
  // in this order. SetUp makes each text T plus its number, which lets the lines name the texts
  // used.
  EXPECT_EQ(Said(), (std::vector<std::wstring>{L"warn T798900 1", L"warn T798901 1"}));
}

TEST_F(ConstellationTest, DaysDifficultiesAndEnableFlagsFollowTheCurrentGround) {
  Read(kTable);
  // The fixture starts on Monday, which position 1 lists; position 3 lists only Sunday and opens
  // once the day is set to the 10th.
  EXPECT_TRUE(mgr.IsInDay(1));
  EXPECT_FALSE(mgr.IsInDay(3));
  SetDay(10);
  EXPECT_TRUE(mgr.IsInDay(3));
  EXPECT_TRUE(mgr.IsDungeonEnable(1, 1));
  // Position 3 carries no ENABLE attribute and position 9 does not exist; both count as not
  // enabled.
  EXPECT_FALSE(mgr.IsDungeonEnable(3, 1));
  EXPECT_FALSE(mgr.IsDungeonEnable(9, 1));
  struct Case {
    int32_t level;
    int32_t difficulty;
  };
  // The level picks the difficulty whose range holds it: 45 lies in 40 to 59 and gives 2. Level 80
  // is above every range, so the answer falls back to 1.
  for (const Case& c : {Case{45, 2}, Case{30, 1}, Case{65, 3}, Case{80, 1}}) {
    SetLevel(c.level);
    EXPECT_EQ(mgr.GetDefaultDifficulty(3), c.difficulty) << "level " << c.level;
  }
  // Without bounds no difficulty is the default, though every level may enter.
  SetLevel(45);
  EXPECT_EQ(mgr.GetDefaultDifficulty(2), 1);
  SetDay(11);
  // This document offers only difficulty 2 and gives it no level bounds. The default is still 1,
  // so it need not name a difficulty that the document lists.
  Read(R"(<WORLD MAPNO="9000"><DUNGEON POSITION="1" DIFFICULTY="2"><CONDITION DAYOFWEEK="MON"/></DUNGEON></WORLD>)");
  EXPECT_EQ(mgr.GetDefaultDifficulty(1), 1);
  EXPECT_EQ(mgr.CheckCondition(1, 2), 0);
  // Only the ground changes while the map stays 9000, which separates the two lookups: IsInDay no
  // longer finds position 1, but CheckCondition still does.
  world.groundNo = 1;
  EXPECT_FALSE(mgr.IsInDay(1)) << "the current ground, not the map";
  EXPECT_EQ(mgr.CheckCondition(1, 2), 0) << "the map, not the current ground";
}

}  // namespace
