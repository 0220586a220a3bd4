// The stage-reward strip and the rebirth windows of a defence mission.
#include "client/features/mission/MissionRewards.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/MissionTables.h"
#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/QdBase_Item.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"

namespace {

constexpr int32_t kStripMission = 30801;

// Builds a nine-stage reward table, the windows the functions fill and texts that can be
// recognised in the output. Much of this lives in singletons, which is why TearDown clears each
// store the tests write to.
class MissionRewardsTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    // The result screen, made on first use, brings up the window manager
    // singleton, which would take the test's manager's place.
    QdMissionComplete::Instance();
    MissionTest::SetUp();
    // Strategy defence of mission 30801 for one player: stages 1 to 9 give
    // group i, whose item is 9000 + i.
    DefTables kTables;
    // Each stage leads to its item in two steps: the key of mission, 3, one player and stage gives
    // a group number, and the group's record gives the item. Stage 4, for example, gives group 4
    // and so item 9004.
    for (int32_t iStage = 1; iStage <= 9; ++iStage) {
      tagTblDefTable127Key kKey;
      kKey.value[0] = kStripMission;
      kKey.value[1] = 3;
      kKey.value[2] = 1;
      kKey.value[3] = iStage;
      tagTblDefTable127Elem kRecord;
      kRecord.value[0] = iStage;
      kTables.At<127>()[kKey].elems.push_back(kRecord);
      tagTblDefTable121 kGroup;
      kGroup.value[1] = 9000 + iStage;
      kTables.At<121>()[iStage] = kGroup;
    }
    Kt::Stream kStream;
    PushPacketTables(kTables, kStream);
    Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kStream);
    ASSERT_EQ(kStream.RemainSize(), 0u);
    MissionSelection::Get().iMissionNo = kStripMission;
    world.level = 8;
    // A BUILD node repeats its target with a number added to the ID, so ICN_ITEM with X_COUNT 5
    // becomes ICN_ITEM0 to ICN_ITEM4, the names the tests look up.
    ASSERT_TRUE(Load(
        "<XUI><FORM ID=\"FRM_DEFENCE_MISSION_RESULT\" W=\"300\" H=\"90\"><FORM ID=\"FRM_TEXT\" W=\"9\" H=\"9\"/>"
        "<FORM ID=\"ICN_ITEM\" W=\"40\" H=\"40\"><FORM ID=\"IMG_BG\" W=\"9\" H=\"9\"/></FORM><BUILD ID=\"BLD_ITEM\" "
        "TARGET_ID=\"ICN_ITEM\" X_COUNT=\"5\" Y_COUNT=\"1\" X_GAB=\"50\"/><FORM ID=\"FRM_ARROW\" W=\"9\" H=\"9\"/>"
        "<BUILD ID=\"BLD_ARROW\" TARGET_ID=\"FRM_ARROW\" X_COUNT=\"5\" Y_COUNT=\"1\" X_GAB=\"50\"/></FORM>"
        "<FORM ID=\"SFRM_REBIRTH_REQ\" W=\"90\" H=\"90\"><FORM ID=\"SFRM_COLOR\" W=\"9\" H=\"9\"/><FORM "
        "ID=\"SFRM_GOLD\" W=\"90\" H=\"9\"><FORM ID=\"FRM_GOLD\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_SILVER\" W=\"9\" "
        "H=\"9\"/><FORM ID=\"FRM_COPPER\" W=\"9\" H=\"9\"/></FORM></FORM>"
        "<FORM ID=\"FRM_DEFENCE_RESULT\" W=\"300\" H=\"200\"><FORM ID=\"SFRM_BONUS\" W=\"40\" H=\"40\"><IMG "
        "ID=\"IMG_BONUS\" W=\"40\" H=\"40\"/><IMG ID=\"IMG_BONUS_BG\" W=\"40\" H=\"40\"/></FORM><BUILD "
        "ID=\"BLD_BONUS\" TARGET_ID=\"SFRM_BONUS\" X_COUNT=\"4\" Y_COUNT=\"1\" X_GAB=\"50\"/><BUTTON ID=\"BTN_QS\" "
        "W=\"9\" H=\"9\"/><FORM ID=\"SFRM_GADACOIN\" W=\"9\" H=\"9\"><FORM ID=\"IMG_GADACOIN\" W=\"9\" "
        "H=\"9\"/></FORM><FORM ID=\"FRM_COIN_TEXT0\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_COIN_TEXT1\" W=\"9\" "
        "H=\"9\"/><FORM ID=\"FRM_COIN_TEXT2\" W=\"9\" H=\"9\"/><FORM ID=\"SFRM_EXIT_BG\" W=\"9\" H=\"9\"/>"
        "</FORM></XUI>"));
    texts.SetText(400943, L"next #STAGE#");
    // Each text is its own number in angle brackets, so a composed message shows which texts went
    // into it and in what order.
    for (int32_t iNo : {80022, 80023, 401111, 401112, 401113}) texts.SetText(iNo, L"<" + std::to_wstring(iNo) + L">");
  }
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    QdMissionComplete::Instance().GetResult().Clear();
    QdMissionMgr::Instance().SetDefenceStage(0);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSpendMoneyMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    MissionSelection::Get() = MissionSelection();
    MissionTest::TearDown();
  }
  // The revival by money costs the amount at every level.
  static void SetReviveCost(int32_t iCost) {
    CONT_DEF_SPEND_MONEY kTable;
    tagTblDefSpendMoney kRow;
    kRow.no = 1;
    // A single row spanning levels 0 to 999 makes the cost independent of the player's level.
    kRow.type = 1;
    kRow.levelMin = 0;
    kRow.levelMax = 999;
    kRow.money = iCost;
    kTable[tagTBL_KEY<int>(1)] = kRow;
    ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetSpendMoneyMgr().Build(&kTable));
  }
  // The money parts sit inside SFRM_GOLD, so they are looked up through it and not from the
  // window.
  static std::wstring PartText(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcId) {
    return pkWindow->GetControl(L"SFRM_GOLD")->GetControl(pcId)->Text();
  }
};

TEST_F(MissionRewardsTest, TheStripScrollsSoThatTheStagesPlaceShows) {
  EXPECT_EQ(CountRewardStages(3, 5), 2);
  // Stage 7 is at position 6, counted from 0. After three items have left it is in slot 3, and the
  // slots show 9004 to 9008.
  CallDefenceMissionReward(7, 8);
  XUI::CXUI_Wnd* pkWindow = manager->FindOpen(L"FRM_DEFENCE_MISSION_RESULT");
  ASSERT_NE(pkWindow, nullptr);
  // Position 6 with 5 slots and 9 items: the first 3 items leave.
  for (int32_t j = 0; j < 5; ++j) {
    XUI::CXUI_Wnd* pkSlot = pkWindow->GetControl(L"ICN_ITEM" + std::to_wstring(j));
    ASSERT_NE(pkSlot, nullptr) << j;
    int32_t iItem = 0;
    // The slot carries the item number as its custom data; the copy succeeds only where a slot was
    // filled.
    ASSERT_TRUE(pkSlot->CopyCustomDataTo(&iItem, sizeof(iItem))) << j;
    EXPECT_EQ(iItem, 9004 + j);
    EXPECT_FALSE(pkSlot->GetControl(L"IMG_BG")->VIsVisible()) << j;
  }
  for (int32_t k = 0; k < 5; ++k) {
    // The arrow follows the scroll: position 6 less the 3 items gone is 3, so that arrow shows and
    // the other four are hidden.
    EXPECT_EQ(pkWindow->GetControl(L"FRM_ARROW" + std::to_wstring(k))->VIsVisible(), k == 3) << k;
  }
  EXPECT_EQ(pkWindow->GetControl(L"FRM_TEXT")->Text(), L"next 7");
}

TEST_F(MissionRewardsTest, FewerItemsThanSlotsLeaveTheLastSlotsEmpty) {
  // Stage 1 is at position 0, so nothing scrolls: the first item is in slot 0 and the arrow stands
  // over it.
  CallDefenceMissionReward(1, 2);
  XUI::CXUI_Wnd* pkWindow = manager->FindOpen(L"FRM_DEFENCE_MISSION_RESULT");
  ASSERT_NE(pkWindow, nullptr);
  int32_t iItem = 0;
  ASSERT_TRUE(pkWindow->GetControl(L"ICN_ITEM0")->CopyCustomDataTo(&iItem, sizeof(iItem)));
  EXPECT_EQ(iItem, 9001);
  // An empty slot has no custom data to copy, and its background shows in place of an item.
  EXPECT_FALSE(pkWindow->GetControl(L"ICN_ITEM3")->CopyCustomDataTo(&iItem, sizeof(iItem)));
  EXPECT_TRUE(pkWindow->GetControl(L"ICN_ITEM3")->GetControl(L"IMG_BG")->VIsVisible());
  EXPECT_TRUE(pkWindow->GetControl(L"FRM_ARROW0")->VIsVisible());
  // Stages run from 1 to 9, so 0 and 10 are the nearest numbers outside on either side; both give
  // 0.
  EXPECT_EQ(GetDefenceResultStage(0), 0);
  EXPECT_EQ(GetDefenceResultStage(10), 0) << "beyond the table";
}

TEST_F(MissionRewardsTest, TheRebirthCostShowsItsPartsAboveZeroAndTooLittleMoneyWarns) {
  // 12345 splits into 1 gold, 23 silver and 45 copper, at a hundred of one part to the next.
  ASSERT_NO_FATAL_FAILURE(SetReviveCost(12345));
  me->unit.GetInven()->SetMoney(20000);
  EXPECT_TRUE(CallMissionRebirthUI(false));
  XUI::CXUI_Wnd* pkWindow = manager->FindOpen(L"SFRM_REBIRTH_REQ");
  ASSERT_NE(pkWindow, nullptr);
  EXPECT_EQ(pkWindow->GetControl(L"SFRM_COLOR")->Text(), L"<80023>");
  EXPECT_EQ(PartText(pkWindow, L"FRM_GOLD"), L"1");
  EXPECT_EQ(PartText(pkWindow, L"FRM_SILVER"), L"23");
  EXPECT_EQ(PartText(pkWindow, L"FRM_COPPER"), L"45");
  // A cost of 100 is exactly 1 silver, leaving gold and copper at 0, and 99 is one short of it.
  ASSERT_NO_FATAL_FAILURE(SetReviveCost(100));
  me->unit.GetInven()->SetMoney(99);
  report.lines.clear();
  EXPECT_FALSE(CallMissionRebirthUI(false));
  // The window is still open from the first call, so a part that is not written keeps its old
  // text: the 1 and the 45 below come from 12345.
  EXPECT_EQ(PartText(pkWindow, L"FRM_GOLD"), L"1") << "a part of 0 is not written";
  EXPECT_EQ(PartText(pkWindow, L"FRM_SILVER"), L"1");
  EXPECT_EQ(PartText(pkWindow, L"FRM_COPPER"), L"45") << "a part of 0 is not written";
  // Unlike the window, the warning writes out all three parts, zeros included: 0 gold, 1 silver, 0
  // copper.
  EXPECT_EQ(report.lines, (std::vector<std::wstring>{L"warn <80022>0<401111>1<401112>0<401113> 1"}));
  // Starts at -1 so that the 0 must have been read from the window, where it matches the false
  // passed to the call.
  int32_t iFlag = -1;
  ASSERT_TRUE(pkWindow->CopyCustomDataTo(&iFlag, sizeof(iFlag)));
  EXPECT_EQ(iFlag, 0);
}

TEST_F(MissionRewardsTest, RankRequestsCarryBothValues) {
  friendtest::Sent().clear();
  ASSERT_EQ(Run("CallRankInfo(7, 9) CallRankTop(1, -1)"), "");
  // Two bytes name the request and then each value follows as four bytes, lowest first: 7 is 07 00
  // 00 00 and -1 is FF FF FF FF.
  EXPECT_EQ(friendtest::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("85 34 07 00 00 00 09 00 00 00"),
                                                           vtest::HexBytes("86 34 01 00 00 00 FF FF FF FF")}));
}

// The item a bonus slot holds, 0 for none, and whether its background shows.
std::string BonusSlot(XUI::CXUI_Wnd& kWindow, int32_t i) {
  XUI::CXUI_Wnd* pkSlot = kWindow.GetControl(L"SFRM_BONUS" + std::to_wstring(i));
  QdBase_Item kItem;
  lwUIWnd(pkSlot->GetControl(L"IMG_BONUS")).GetCustomDataAsSItem(kItem);
  return std::to_string(kItem.ItemNo()) + (pkSlot->GetControl(L"IMG_BONUS_BG")->VIsVisible() ? " bg" : "");
}

// The result's own stage on the last stage, else the one before the
// running stage; stages 1 to the one after it give their items (9002 has
// no definition: its slot stays empty and the next item takes the next
// slot); the coins by their absolute value, the needed ones 0 for a typed
// mission.
TEST_F(MissionRewardsTest, TheDefenceResultShowsTheStagesItemsAndTheCoins) {
  dungeontest::ItemDefs kDefs;
  for (int32_t iItem : {9001, 9003, 9004, 9005}) kDefs.Add(iItem, {{5014, 1}});
  kDefs.Build();
  texts.SetText(401054, L"coins %d");
  // On the last stage the result's stage 3 counts, so stages 1 to 4 are shown and the running
  // stage 9 is ignored. Otherwise running stage 2 gives stage 1, so stages 1 and 2 are shown; 9002
  // has no definition, which leaves 9001 alone.
  const struct {
    bool bLastStage;
    int32_t iResultStage, iRunningStage, iType, iHeld, iNeeded;
    const char* apcSlots[4];
    const wchar_t *pcNeeded, *pcHeld;
    bool bQuickStart;
  } kCases[] = {
      {true, 3, 9, 0, -5, 7, {"9001", "0 bg", "9003", "9004"}, L"coins 7", L"coins 5", false},
      {false, 9, 2, 1, 4, 7, {"9001", "0 bg", "0 bg", "0 bg"}, L"coins 0", L"coins 4", true},
  };
  for (const auto& kCase : kCases) {
    QdMission_ResultC& kResult = QdMissionComplete::Instance().GetResult();
    kResult.byLeading = kCase.bLastStage ? 1 : 0;
    kResult.iStage2 = kCase.iResultStage;
    kResult.iHead5 = kCase.iType;
    // The field is unsigned, so -5 is stored as 4294967291. The screen must read it as signed
    // again to show 5.
    kResult.dwCoin1 = static_cast<uint32_t>(kCase.iHeld);
    kResult.dwCoin2 = static_cast<uint32_t>(kCase.iNeeded);
    QdMissionMgr::Instance().SetDefenceStage(kCase.iRunningStage);
    // The first opens the window, the second fills the open one.
    EXPECT_TRUE(StrategyDefenceResultUI(manager->FindOpen(L"FRM_DEFENCE_RESULT")));
    XUI::CXUI_Wnd* pkWindow = manager->FindOpen(L"FRM_DEFENCE_RESULT");
    ASSERT_NE(pkWindow, nullptr);
    // The second row fills the same window, so slots 2 and 3 also prove that the 9003 and 9004 of
    // the first row are removed.
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(BonusSlot(*pkWindow, i), kCase.apcSlots[i]) << i;
    EXPECT_EQ(pkWindow->GetControl(L"FRM_COIN_TEXT0")->Text(), kCase.pcNeeded);
    EXPECT_EQ(pkWindow->GetControl(L"FRM_COIN_TEXT1")->Text(), kCase.pcHeld);
    EXPECT_EQ(pkWindow->GetControl(L"FRM_COIN_TEXT2")->VIsVisible(), kCase.iType == 0);
    EXPECT_TRUE(pkWindow->GetControl(L"BTN_QS")->VIsVisible());
    // The button is visible in both rows but can be pressed only in the second, where the stage is
    // not the last.
    EXPECT_EQ(pkWindow->GetControl(L"BTN_QS")->IsEnable(), kCase.bQuickStart);
    EXPECT_FALSE(pkWindow->GetControl(L"SFRM_GADACOIN")->VIsVisible());
    EXPECT_FALSE(pkWindow->GetControl(L"SFRM_EXIT_BG")->VIsVisible());
  }
}

}  // namespace
