// Portal access: the trigger XML, the player test with its warnings and
// orders, and the per-condition report.
#include "rules/world/QdPortalAccess.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/EffectDefRows.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

// A player that records the warnings and packets it is sent.
class PortalPlayer : public BaseUnit {
 public:
  PortalPlayer() : BaseUnit(UT_PLAYER) {
    // The tests count on ability 1 being 20: it is the level that a minimum of 25 and a mode
    // maximum of 15 refuse. Ability 2 is the class that the quest reward masks are tested with,
    // here class 1.
    CUnit::SetAbil(1, 20, false, false);
    CUnit::SetAbil(2, 1, false, false);
  }
  const QdMyQuest* GetMyQuest() const override { return &quests; }
  // All three warning calls land in one list, so warnings.back() is the latest of any form. Forms
  // without a number store 0 as the value, and the stream form also keeps its bytes in argBytes.
  void SendWarnMessage(int32_t textNo, uint8_t level) override { warnings.push_back({textNo, 0, level}); }
  void SendWarnMessage2(int32_t textNo, int32_t value, uint8_t level) override {
    warnings.push_back({textNo, value, level});
  }
  void SendWarnMessage3(int32_t textNo, const Kt::Stream& args, uint8_t level) override {
    warnings.push_back({textNo, 0, level});
    argBytes.push_back(WrittenBytes(args));
  }
  void Send(const Kt::Stream& stream, uint32_t) override { packets.push_back(WrittenBytes(stream)); }

  struct Warning {
    int32_t text;
    int32_t value;
    uint8_t level;
  };
  // GetMyQuest hands out the address of this member, so a test that adds a quest here changes what
  // the next IsAccess call sees.
  QdMyQuest quests;
  std::vector<Warning> warnings;
  std::vector<vtest::Bytes> argBytes;
  std::vector<vtest::Bytes> packets;
};

class PortalAccess : public ::testing::Test {
 protected:
  // The grounds differ in their attribute alone, and that decides what a portal to them becomes:
  // 10 gives move type 1, 12 gives 8, 13 gives 3, 14 gives 5, and 11 is refused. Changing an
  // attribute here changes the expectations of several tests.
  PortalAccess() {
    AddGround(10, 0);
    AddGround(11, 0x4);
    AddGround(12, 0x10000);
    AddGround(13, 0x1);
    AddGround(14, 0x400);
    tagTblDefQuestReward quest;
    // The casts to int64_t are needed because bit 55 lies outside a 32-bit int. The second mask
    // starts at class 50, so its bit 1 stands for class 51.
    quest.f20[0] = int64_t{1} << 1 | int64_t{1} << 55;  // classes 1 and 55
    quest.f20[1] = int64_t{1} << 1;   // class 51
    quests[tagTBL_KEY<int>(300)] = quest;
    // Wednesday noon is minute 3 * 1440 + 720 = 5040 of a week that starts on Sunday. The time
    // window tests rely on this minute lying outside their windows.
    SetClock(2024, 1, 3, 12, 0);  // a Wednesday

    CItemDefMgr::CONT_ROW items;
    CItemDefMgr::CONT_ABIL_ROW abils;
    tagTblDefItem row;
    row.m0[0] = 60;
    row.abilRows[0] = 60;
    items[tagTBL_KEY<int>(60)] = row;
    abils[tagTBL_KEY<int>(60)] = AbilRowOf<tagTblDefItemAbil>(60, {{5014, 100000000}, {5010, 100}, {5015, 3}});
    defs().GetItemDefMgr().Build(items, abils);
    UnitEffectDefRows effects;
    effects.Add(100, 1, {});
    effects.Add(200, 2, {});
    effects.Add(300, 3, {});
    defs().GetEffectDefMgr().Build(effects.rows, effects.abilRows);
  }
  // The definition managers hang on a singleton that outlives the fixture, so the rows built in
  // the constructor have to be cleared here or they would stay for whatever test runs next in the
  // process.
  ~PortalAccess() override {
    defs().GetItemDefMgr().Clear();
    defs().GetEffectDefMgr().Clear();
  }
  static QdControlDefMgr& defs() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  void AddGround(int32_t groundNo, int32_t attr) {
    tagTblDefMap row;
    row.mapNo = groundNo;
    row.f2[1] = attr;
    maps[tagTBL_KEY<int>(groundNo)] = row;
  }
  // The game clock is a singleton too. A test that moves it needs no reset, since the constructor
  // sets it again before the next test of this fixture.
  void SetClock(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute) {
    clock.SetLocalTime(year, month, day, hour, minute);
    const win32::SYSTEMTIME now = clock.LocalTime();
    Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now);
  }
  // The document lives only for this call, so the element passed to access.Build is gone once it
  // returns. The root is checked with EXPECT because ASSERT cannot be used in a function that
  // returns a value; the null test in the return keeps broken XML from being dereferenced.
  bool Build(QdPortalAccess& access, const std::string& xml) {
    TiXmlDocument document;
    document.Parse(xml.c_str());
    const TiXmlElement* root = document.RootElement();
    EXPECT_NE(root, nullptr) << xml;
    return root != nullptr && access.Build(*root, maps, quests);
  }
  void PutItem(int32_t itemNo, uint16_t count, uint8_t type, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    Kt::GUID guid;
    // Each place gets its own id: type 3, slot 0 gives 3000. A slot is at most 255, so ids of two
    // types cannot meet.
    guid.Data1 = static_cast<uint32_t>(type * 1000 + slot);
    item.Guid(guid);
    // A failing ASSERT leaves this helper only, and the calling test goes on.
    ASSERT_EQ(player.GetInven()->AddItemDirect(item, SItemPos(type, slot)), 0);
  }

  Kt::ManualClock clock;
  CONT_DEFMAP maps;
  CONT_DEF_QUEST_REWARD quests;
  PortalPlayer player;
};

TEST_F(PortalAccess, TheTargetGroundDecidesWhetherTheRecordIsUsed) {
  RuleLogCapture log;
  QdPortalAccess none, zero, missing, refused, eight, given;
  // No PARAM and PARAM 0 both mean there is no target, so Build returns false. Ground 99 has no
  // map row and ground 11 has attribute 4; these two are refused with a log line as well.
  EXPECT_FALSE(Build(none, "<TRIGGER NAME='5'/>"));
  EXPECT_FALSE(Build(zero, "<TRIGGER PARAM='0'/>"));
  EXPECT_FALSE(Build(missing, "<TRIGGER PARAM='99'/>"));
  EXPECT_TRUE(log.Saw(L"Bad TargetGoundNo=99"));
  EXPECT_FALSE(Build(refused, "<TRIGGER PARAM='11'/>"));
  EXPECT_TRUE(log.Saw(L" TargetGoundNo=11 GroundAttribute=4"));
  EXPECT_TRUE(Build(eight, "<TRIGGER PARAM='12' PARAM2='3' NAME='77' IS_BOSS_TRIGGER='1'/>"));
  EXPECT_EQ(eight.GetMoveType(), 8);
  EXPECT_EQ(eight.GetSpawnNo(), 3);
  EXPECT_EQ(eight.GetName(), 77);
  EXPECT_TRUE(eight.IsBossPortal());
  // The same ground gave 8 above, so a written MOVETYPE takes precedence over the type derived
  // from the ground's attribute.
  EXPECT_TRUE(Build(given, "<TRIGGER PARAM='12' MOVETYPE='6'/>"));
  EXPECT_EQ(given.GetMoveType(), 6);
  const std::pair<int32_t, uint8_t> kinds[] = {{10, 1}, {13, 3}, {14, 5}};
  for (const auto& [ground, type] : kinds) {
    QdPortalAccess access;
    ASSERT_TRUE(Build(access, "<T PARAM='" + std::to_string(ground) + "'/>"));
    EXPECT_EQ(access.GetMoveType(), type) << ground;
  }
}

// The LEVEL elements with 50 and 90 stand before and after ACCESS and must leave no trace in the
// bounds 5 to 30. With no ACCESS at all the bounds stay at 0 and the largest 32-bit int, and the
// QUEST element is not collected, so a player without quests gets in.
TEST_F(PortalAccess, ConditionsCountOnlyInsideTheFirstAccessElement) {
  QdPortalAccess access;
  ASSERT_TRUE(Build(access,
                    "<T PARAM='10'><LEVEL MIN='50'/><ACCESS ERROR_MSG='9'><LEVEL MIN='5' MAX='30'/></ACCESS>"
                    "<LEVEL MIN='90'/></T>"));
  EXPECT_EQ(access.GetLevelMin(), 5);
  EXPECT_EQ(access.GetLevelMax(), 30);
  QdPortalAccess without;
  ASSERT_TRUE(Build(without, "<T PARAM='10'><LEVEL MIN='50'/><QUEST NO='300' CHECK='4'/></T>"));
  EXPECT_EQ(without.GetLevelMin(), 0);
  EXPECT_EQ(without.GetLevelMax(), 2147483647);
  EXPECT_TRUE(without.GetQuestConds().empty());
  EXPECT_TRUE(without.IsAccess(&player, true, nullptr));
}

// A written move type of 0 closes the portal, which warns with text 99. In the second portal level
// 20 is below 25, and the warning carries the minimum as its value. PARTY='1' limits the level
// test to the party master, so the same player passes when the second argument is false. A null
// player is refused.
TEST_F(PortalAccess, AClosedPortalAndTheLevelBounds) {
  QdPortalAccess closed;
  ASSERT_TRUE(Build(closed, "<T PARAM='10' MOVETYPE='0'/>"));
  EXPECT_FALSE(closed.IsAccess(&player, true, nullptr));
  EXPECT_EQ(closed.GetLastResult(), QdPortalAccess::PA_CLOSED);
  ASSERT_EQ(player.warnings.size(), 1u);
  EXPECT_EQ(player.warnings[0].text, 99);

  QdPortalAccess level;
  ASSERT_TRUE(Build(level, "<T PARAM='10'><ACCESS><LEVEL MIN='25' MAX='0' PARTY='1'/></ACCESS></T>"));
  EXPECT_FALSE(level.IsAccess(&player, true, nullptr));
  EXPECT_EQ(level.GetLastResult(), QdPortalAccess::PA_LEVEL_LOW);
  EXPECT_EQ(player.warnings.back().text, 800);
  EXPECT_EQ(player.warnings.back().value, 25);
  EXPECT_TRUE(level.IsAccess(&player, false, nullptr)) << "the level is the master's only";
  EXPECT_FALSE(level.IsAccess(nullptr, true, nullptr));
}

// With USE_MODE_LEVEL the bounds come from the element of the current mode. Mode 0 accepts level
// 20, because 10 is reached and a maximum of 0 sets no limit; mode 1 refuses it, because 20 is
// above 15.
TEST_F(PortalAccess, ModeLevelsHaveNoMaximumAtZero) {
  QdPortalAccess mode;
  ASSERT_TRUE(Build(mode,
                    "<T PARAM='10'><ACCESS><LEVEL USE_MODE_LEVEL='1'/><MODE1_LEVEL MIN='10' MAX='0' GROUND_NO='13'/>"
                    "<MODE2_LEVEL MIN='1' MAX='15' GROUND_NO='14'/></ACCESS></T>"));
  EXPECT_TRUE(mode.IsAccess(&player, true, nullptr));
  mode.SetModeIndex(1);
  EXPECT_FALSE(mode.IsAccess(&player, true, nullptr));
  EXPECT_EQ(mode.GetLastResult(), QdPortalAccess::PA_LEVEL_HIGH);
  EXPECT_EQ(player.warnings.back().value, 15);
  // The target follows the index given to SetModeTarget and not the mode index set just before:
  // index 1 picks ground 14 from MODE2_LEVEL. An index of -1 leaves the target as it was.
  mode.SetModeIndex(3);
  mode.SetModeTarget(1);
  EXPECT_EQ(mode.GetTarget().iIndex, 14);
  mode.SetModeTarget(-1);
  EXPECT_EQ(mode.GetTarget().iIndex, 14);
}

TEST_F(PortalAccess, TimeWindowsAreReadAsWritten) {
  QdPortalAccess access;
  ASSERT_TRUE(Build(access,
                    "<T PARAM='10'><ACCESS><TIME DAYOFWEEK='2' HOUR='20' VALIDITY_MIN='60'/>"
                    "<TIME DAYOFWEEK='1' HOUR='30' MIN='75' VALIDITY_MIN='10'/>"
                    "<TIME DAYOFWEEK='3' VALIDITY_MIN='0'/></ACCESS></T>"));
  const std::vector<SPortalTimeWindow>& windows = access.GetTimeWindows();
  // Three elements leave two windows, since one with a validity of 0 is dropped. They are ordered
  // by start and not as written: the day 1 window begins at 2880 and precedes the day 2 window,
  // which runs from 2 * 1440 + 20 * 60 = 4080 to 4140.
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0].iStart, 1440u + 23 * 60 + 60) << "hour 30 counts as 23, minute 75 as an hour";
  EXPECT_EQ(windows[1].iStart, 4080u);
  EXPECT_EQ(windows[1].iEnd, 4140u);

  QdPortalAccess daily;
  // Day 7 stands for every day and expands into seven windows, one for each of the days 0 to 6.
  ASSERT_TRUE(Build(daily, "<T PARAM='10'><ACCESS><TIME DAYOFWEEK='7' HOUR='20' VALIDITY_MIN='60'/></ACCESS></T>"));
  ASSERT_EQ(daily.GetTimeWindows().size(), 7u);
  EXPECT_EQ(daily.GetTimeWindows()[6].iStart, 6u * 1440 + 1200);
  EXPECT_FALSE(daily.IsAccess(&player, true, nullptr));
  EXPECT_EQ(daily.GetLastResult(), QdPortalAccess::PA_TIME);
  EXPECT_EQ(player.warnings.back().text, 803);
  EXPECT_TRUE(daily.IsAccess(&player, false, nullptr)) << "time is the master's only";
  // Wednesday's window runs from 4320 + 1200 = 5520 to 5580. At 20:59 it is minute 5579, the last
  // one inside, while noon, minute 5040, was refused above.
  SetClock(2024, 1, 3, 20, 59);
  EXPECT_TRUE(daily.IsAccess(&player, true, nullptr));
}

// A week has 10080 minutes, so this window ends 30 minutes beyond it. Sunday 0:15 is minute 15 and
// is compared as such, without wrapping, so it lies outside; Saturday 23:45 is minute 10065 and
// lies inside.
TEST_F(PortalAccess, AWindowAtTheEndOfTheWeekDoesNotRunIntoItsStart) {
  QdPortalAccess access;
  ASSERT_TRUE(Build(access, "<T PARAM='10'><ACCESS><TIME DAYOFWEEK='6' HOUR='23' MIN='30' VALIDITY_MIN='60'/>"
                            "</ACCESS></T>"));
  ASSERT_EQ(access.GetTimeWindows().size(), 1u);
  EXPECT_EQ(access.GetTimeWindows()[0].iEnd, 10110u) << "minute 10050 + 60, past the week";
  SetClock(2024, 1, 7, 0, 15);  // Sunday
  EXPECT_FALSE(access.IsAccess(&player, true, nullptr));
  SetClock(2024, 1, 6, 23, 45);  // Saturday
  EXPECT_TRUE(access.IsAccess(&player, true, nullptr));
}

// Both quests fall into the same group, and having ended 300 is enough for the group to be met.
// With ERROR_MSG 0 the refusal uses text 11.
TEST_F(PortalAccess, QuestGroupsAndTheClassMasks) {
  QdPortalAccess access;
  ASSERT_TRUE(Build(access, "<T PARAM='10'><ACCESS ERROR_MSG='0'><QUEST NO='300' CHECK='4'/>"
                            "<QUEST NO='301' CHECK='4'/></ACCESS></T>"));
  EXPECT_FALSE(access.IsAccess(&player, true, nullptr));
  EXPECT_EQ(access.GetLastResult(), QdPortalAccess::PA_QUEST);
  EXPECT_EQ(player.warnings.back().text, 11);
  player.quests.AddEndQuest(300, L"test");
  EXPECT_TRUE(access.IsAccess(&player, true, nullptr));
  // From here the quest state stays the same and only the class changes, so each result comes from
  // the masks of quest 300's reward row. Class 2 has its bit in neither mask and is refused
  // although the quest has ended.
  player.CUnit::SetAbil(2, 51, false, false);
  EXPECT_TRUE(access.IsAccess(&player, true, nullptr)) << "the second mask shifted by 50: bit 51";
  player.CUnit::SetAbil(2, 55, false, false);
  EXPECT_TRUE(access.IsAccess(&player, true, nullptr)) << "bit 55 of the first mask also counts";
  player.CUnit::SetAbil(2, 2, false, false);
  EXPECT_FALSE(access.IsAccess(&player, true, nullptr));
  player.CUnit::SetAbil(2, 64, false, false);
  EXPECT_FALSE(access.IsAccess(&player, true, nullptr)) << "classes of 64 and above are never met";
}

TEST_F(PortalAccess, AnItemConditionWithoutKindIsMoney) {
  QdPortalAccess access;
  // INV 0 turns the element into a money condition, so COUNT is the amount and the item number 60
  // plays no part: 499 fails and 500 passes.
  ASSERT_TRUE(Build(access, "<T PARAM='10'><ACCESS><USEITEM INV='0' NO='60' COUNT='500'/></ACCESS></T>"));
  ASSERT_EQ(access.GetItemConds().size(), 1u);
  player.GetInven()->SetMoney(499);
  CONT_ITEM_MODIFY_ORDER orders;
  EXPECT_FALSE(access.IsAccess(&player, true, &orders));
  EXPECT_EQ(access.GetLastResult(), QdPortalAccess::PA_ITEM);
  ASSERT_EQ(player.packets.size(), 1u);
  EXPECT_EQ(player.packets[0], vtest::HexBytes("c4 36 00 00 00 00"));
  player.GetInven()->SetMoney(500);
  EXPECT_TRUE(access.IsAccess(&player, true, &orders));
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders.front().type, 32);
  // The payload is the change in money as a little-endian 64-bit number: 0c fe followed by ff
  // bytes is -500. IsAccess only describes the change, and the caller has to carry out the order.
  EXPECT_EQ(WrittenBytes(orders.front().payload), vtest::HexBytes("0c fe ff ff ff ff ff ff"));
  EXPECT_EQ(player.GetInven()->GetMoney(), 500) << "tested, not taken";

  QdPortalAccess dropped;
  ASSERT_TRUE(Build(dropped, "<T PARAM='10'><ACCESS><USEITEM NO='0' COUNT='5'/><USEITEM NO='60' COUNT='0'/>"
                             "<USEMONEY/><USEMONEY GROUP='2'/></ACCESS></T>"));
  // An item number of 0 and a count of 0 each drop their element. The two USEMONEY elements differ
  // only in GROUP, yet they leave a single condition.
  ASSERT_EQ(dropped.GetItemConds().size(), 1u);
  EXPECT_EQ(dropped.GetItemConds()[0].iCount, 1) << "money 1 when no amount is given";
  EXPECT_EQ(dropped.GetItemConds()[0].iItemNo, -1);
}

// Each element is given attributes that belong to the other kind, to show they are ignored. A
// USEITEM without COUNT and INV falls back to one piece in inventory type 3.
TEST_F(PortalAccess, ItemAndMoneyConditionsReadOnlyTheirOwnAttributes) {
  QdPortalAccess access;
  ASSERT_TRUE(Build(access, "<T PARAM='10'><ACCESS><USEITEM NO='60' MONEY='7'/>"
                            "<USEMONEY MONEY='9' NO='60' INV='3' COUNT='4'/></ACCESS></T>"));
  ASSERT_EQ(access.GetItemConds().size(), 2u);
  EXPECT_EQ(access.GetItemConds()[0].iCount, 1) << "USEITEM has no MONEY";
  EXPECT_EQ(access.GetItemConds()[0].iInvType, 3);
  EXPECT_EQ(access.GetItemConds()[1].iCount, 9) << "USEMONEY has no COUNT";
  EXPECT_EQ(access.GetItemConds()[1].iItemNo, -1) << "nor NO";
  EXPECT_EQ(access.GetItemConds()[1].iInvType, 0) << "nor INV: it stays a money condition";
}

// The stack of 3 lies in inventory type 3, the default of USEITEM. Asking for 5 fails, asking for
// 2 is met, and asking for 1 would be met as well, but the group is already settled and adds no
// second order.
TEST_F(PortalAccess, TwoItemsOfAGroupConsumeOnlyTheFirstMet) {
  PutItem(60, 3, 3, 0);
  QdPortalAccess access;
  ASSERT_TRUE(Build(access, "<T PARAM='10'><ACCESS><USEITEM NO='60' COUNT='5'/><USEITEM NO='60' COUNT='2'/>"
                            "<USEITEM NO='60' COUNT='1'/></ACCESS></T>"));
  CONT_ITEM_MODIFY_ORDER orders;
  EXPECT_TRUE(access.IsAccess(&player, true, &orders));
  EXPECT_EQ(orders.size(), 1u);
}

TEST_F(PortalAccess, EffectConditionsWarnWithTheMissingEffects) {
  QdPortalAccess access;
  // INV 0 makes the first condition money again, met by 10 against 5, so its order is already in
  // the list when the effect condition fails. The element and attribute names in lower case are
  // read like those in capitals.
  ASSERT_TRUE(Build(access, "<T PARAM='10'><ACCESS HAVE_EFFECT_ERROR_MSG='70' NOT_HAVE_EFFECT_ERROR_MSG='71'>"
                            "<USEITEM INV='0' NO='1' COUNT='5'/><effect have_no='100/200'/></ACCESS></T>"));
  player.GetInven()->SetMoney(10);
  CONT_ITEM_MODIFY_ORDER orders;
  EXPECT_FALSE(access.IsAccess(&player, true, &orders));
  EXPECT_EQ(access.GetLastResult(), QdPortalAccess::PA_EFFECT);
  EXPECT_EQ(orders.size(), 1u) << "orders collected before a failing effect condition stay";
  // The list is emptied so that the count after the next call is that call's own.
  orders.clear();
  ASSERT_EQ(player.argBytes.size(), 1u);
  EXPECT_EQ(player.warnings.back().text, 70);
  // The arguments start with the number of missing effects, 2, followed by their numbers 100 (64
  // hex) and 200 (c8 hex), each as four little-endian bytes.
  EXPECT_EQ(player.argBytes[0], vtest::HexBytes("02 00 00 00 64 00 00 00 c8 00 00 00 3e 60 0a 00"));
  // One effect of the list is enough: 200 alone meets '100/200'.
  player.AddEffect(200, 0, nullptr, nullptr, 0);
  EXPECT_TRUE(access.IsAccess(&player, true, &orders));
  EXPECT_EQ(orders.size(), 1u);

  QdPortalAccess both;
  // The two halves are alternatives. Effect 300 is missing throughout, but the portal opens while
  // at least one of 100 and 200 is absent. Once both are present neither half holds, and each half
  // sends its own list, which raises argBytes from 1 to 3.
  ASSERT_TRUE(Build(both, "<T PARAM='10'><ACCESS><EFFECT HAVE_NO='300' NOT_HAVE_NO='100/200'/></ACCESS></T>"));
  EXPECT_TRUE(both.IsAccess(&player, true, nullptr)) << "100 is absent";
  player.AddEffect(100, 0, nullptr, nullptr, 0);
  EXPECT_FALSE(both.IsAccess(&player, true, nullptr));
  EXPECT_EQ(player.argBytes.size(), 3u) << "the missing and the present list";
}

TEST_F(PortalAccess, QuestTargetsRedirectWhileTheQuestRuns) {
  QdPortalAccess access;
  // Each entry reads quest, ground and an optional spawn number. The first two name the same quest
  // and ground and so count as one; the one written first stays, which is why the spawn number
  // below is 4 and not 9.
  ASSERT_TRUE(Build(access, "<T PARAM='10' PARAM3='300/13/4' PARAM4='300/13/9' PARAM5='299/14'/>"));
  EXPECT_EQ(access.GetQuestTargets().size(), 2u) << "the spawn number takes no part in the order";
  access.ApplyQuestTarget(&player);
  EXPECT_EQ(access.GetMoveType(), 1);
  player.quests.AddIngQuest(300, 1);
  access.ApplyQuestTarget(&player);
  // A redirect sets move type 2, although ground 13 as a plain target gives 3. Before quest 300
  // was running, ApplyQuestTarget left the portal unchanged.
  EXPECT_EQ(access.GetMoveType(), 2);
  EXPECT_EQ(access.GetTarget().iIndex, 13);
  EXPECT_EQ(access.GetSpawnNo(), 4);
  SPortalMoveTarget request;
  access.WriteMoveTarget(request);
  EXPECT_EQ(request.kTarget.iIndex, 13);
  EXPECT_EQ(request.sSpawnNo, 4);
}

// Unlike IsAccess, the report goes on after a failure: the closed portal does not hide the level,
// quest, item and effect results. Conditions are filed by group, 0 when none is written, and a
// portal without time windows counts as in time.
TEST_F(PortalAccess, TheReportRecordsEveryCondition) {
  QdPortalAccess access;
  ASSERT_TRUE(Build(access, "<T PARAM='10' MOVETYPE='0'><ACCESS><LEVEL MIN='5' MAX='10'/>"
                            "<QUEST NO='300' CHECK='4'/><USEMONEY MONEY='5' GROUP='3'/>"
                            "<EFFECT HAVE_NO='100'/></ACCESS></T>"));
  SPortalAccessReport report;
  access.GetAccessReport(&player, true, report);
  EXPECT_TRUE(report.bClosed);
  EXPECT_FALSE(report.bLevelOk);
  EXPECT_EQ(report.iLevelMax, 10);
  EXPECT_TRUE(report.bTimeOk);
  ASSERT_EQ(report.kQuests.at(0).size(), 1u);
  EXPECT_FALSE(report.kQuests.at(0)[0].bMet);
  ASSERT_EQ(report.kItems.at(3).size(), 1u);
  EXPECT_FALSE(report.kItems.at(3)[0].bMet);
  ASSERT_EQ(report.kEffects.size(), 1u);
  EXPECT_FALSE(report.kEffects[0].bSatisfied);
  EXPECT_FALSE(report.IsAllOk());

  QdPortalAccess open;
  ASSERT_TRUE(Build(open, "<T PARAM='10'><ACCESS><QUEST NO='300' CHECK='4' PARTY='1'/></ACCESS></T>"));
  SPortalAccessReport clear;
  open.GetAccessReport(&player, false, clear);
  EXPECT_TRUE(clear.kQuests.empty()) << "the master's condition records nothing for a member";
  EXPECT_TRUE(clear.IsAllOk());
}

TEST(GroundKind, TheAttributeNamesTheKind) {
  CONT_DEFMAP maps;
  // Bit 0x1 changes the kind even when 0x400 is set: 0x401 gives 2, while 0x400 alone gives 4.
  // Kind 0 is the answer for an unknown ground and for a lookup without a map table.
  const std::pair<int32_t, int32_t> rows[] = {{1, 0}, {2, 0x401}, {3, 0x400}};
  for (const auto& [ground, attr] : rows) {
    tagTblDefMap row;
    row.mapNo = ground;
    row.f2[1] = attr;
    maps[tagTBL_KEY<int>(ground)] = row;
  }
  const QdGroundKindLookup lookup(&maps);
  EXPECT_EQ(lookup.GetKind(1), 1);
  EXPECT_EQ(lookup.GetKind(2), 2);
  EXPECT_EQ(lookup.GetKind(3), 4);
  EXPECT_EQ(lookup.GetKind(4), 0);
  EXPECT_EQ(QdGroundKindLookup(nullptr).GetKind(1), 0);
}

}  // namespace
