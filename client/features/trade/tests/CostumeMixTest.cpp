/*
 * Drives the costume mix, with its item pages and rare group display, through real windows built
 * from a small layout, while packets written in hex play the server. The CostumeMixTest fixture
 * opens the shop and inventory windows, replaces the window scripts with stubs that log their
 * calls, and defines a few costumes. A test then loads the machine's tables, fills slots or
 * dispatches an answer, and reads the outcome from the windows, the script log, the warning lines
 * or the sent packets. The mix manager, the machine and the item definitions are singletons, so
 * the fixture empties them after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/QdCSGachaMgr.h"
#include "client/features/trade/QdCostumeMixMgr.h"
#include "client/features/trade/QdGachaRoll.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdGambleMachine.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"
#include "xui/tests/XuiFixture.h"

namespace {

using markettest::Dispatch;
using markettest::Packet;

// The frames carry the slot number 0 to 4 in their ID because lookups build the name from it, as
// SlotIcon does. The tests read back ICN_SLOT for visibility and FRM_POINT for the points text.
std::string SlotFrames() {
  std::string kOut;
  for (int i = 0; i < 5; ++i) {
    kOut += "<FORM ID=\"SFRM_RESOURCE_SLOT" + std::to_string(i) +
            "\" W=\"20\" H=\"20\"><FORM ID=\"ICN_SLOT\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_POINT\" W=\"10\" H=\"10\"/>"
            "<FORM ID=\"IMG_EMPTY_ANI\" W=\"10\" H=\"10\"/><FORM ID=\"IMG_STROKE\" W=\"10\" H=\"10\"/></FORM>";
  }
  return kOut;
}

// Four page buttons, 24 item cells and two rare cells.
std::string ItemList() {
  // A BUILD repeats its target with a running number behind the ID: CBTN_PAGE becomes CBTN_PAGE0
  // to CBTN_PAGE3, and 6 by 4 copies of ICN_SINGLE_ITEM give cells 0 to 23. PageBar and
  // VisibleCells find the controls by these names.
  return "<FORM ID=\"FRM_ITEM_LIST\" W=\"300\" H=\"300\"><CHECK_BUTTON ID=\"CBTN_PAGE\" W=\"9\" H=\"9\"/>"
         "<BUILD ID=\"BLD_PAGE\" TARGET_ID=\"CBTN_PAGE\" X_COUNT=\"4\" Y_COUNT=\"1\" X_GAB=\"10\"/>"
         "<FORM ID=\"ICN_SINGLE_ITEM\" W=\"9\" H=\"9\"/>"
         "<BUILD ID=\"BLD_SINGLE_ITEM\" TARGET_ID=\"ICN_SINGLE_ITEM\" X_COUNT=\"6\" Y_COUNT=\"4\" X_GAB=\"10\" "
         "Y_GAB=\"10\"/>"
         "<FORM ID=\"FRM_RARE_ITEM0\" W=\"9\" H=\"9\"><FORM ID=\"ICN_ITEM\" W=\"9\" H=\"9\"/></FORM>"
         "<FORM ID=\"FRM_RARE_ITEM1\" W=\"9\" H=\"9\"><FORM ID=\"ICN_ITEM\" W=\"9\" H=\"9\"/></FORM></FORM>";
}

// LEVEL_ROW stands outside the windows because LST_PREVIEW names it as its row element; its three
// buttons are why the mix levels are shown three to a row. The roulette has ten cells, one fewer
// than the items the roulette test sends.
std::string MixLayout() {
  std::string kCells;
  for (int i = 0; i < 10; ++i) kCells += "<FORM ID=\"ICN_ROULETTE_ITEM" + std::to_string(i) + "\" W=\"10\" H=\"10\"/>";
  std::string kIcons;
  for (int i = 0; i < 7; ++i) kIcons += "<FORM ID=\"ICN_INV" + std::to_string(i) + "\" W=\"10\" H=\"10\"/>";
  return "<XUI><FORM ID=\"LEVEL_ROW\" W=\"99\" H=\"20\"><BUTTON ID=\"BTN_PREVIEW\" W=\"20\" H=\"20\">"
         "<FORM ID=\"FRM_TEXT\" W=\"9\" H=\"9\"/></BUTTON>"
         "<BUILD ID=\"BLD_BTN_PREVIEW\" TARGET_ID=\"BTN_PREVIEW\" X_COUNT=\"3\" Y_COUNT=\"1\" X_GAB=\"30\"/></FORM>"
         "<FORM ID=\"FRM_CASH_SHOP\" W=\"400\" H=\"400\"><FORM ID=\"SFRM_COSTUME_MIX\" W=\"300\" H=\"300\">" +
         SlotFrames() +
         "<FORM ID=\"SFRM_NOMAL_POINT\" W=\"9\" H=\"9\"/><FORM ID=\"SFRM_ADV_POINT\" W=\"9\" H=\"9\"/>"
         "<FORM ID=\"SFRM_SPCL_POINT\" W=\"9\" H=\"9\"/><FORM ID=\"SFRM_ARTIFACT_POINT\" W=\"9\" H=\"9\"/>"
         "<FORM ID=\"SFRM_LEGND_POINT\" W=\"9\" H=\"9\"/><FORM ID=\"SFRM_MIN_MAX_TEXT\" W=\"9\" H=\"9\"/>"
         "<FORM ID=\"SFRM_EXPECT_RESULT\" W=\"99\" H=\"99\"><FORM ID=\"FRM_PREVIEW_ROULLET_TBL\" W=\"99\" H=\"99\">"
         "<FORM ID=\"SFRM_EXPECT_TEXT\" W=\"9\" H=\"9\"/>"
         "<LIST ID=\"LST_PREVIEW\" W=\"99\" H=\"60\" ELEMENT_ID=\"LEVEL_ROW\"/></FORM>" +
         ItemList() + "</FORM></FORM></FORM>"
         "<FORM ID=\"FRM_COSTUMEMIX_ROULETTE\" W=\"200\" H=\"100\">" +
         kCells + "<FORM ID=\"SFRM_RELOAD_CNT\" W=\"9\" H=\"9\"/></FORM><FORM ID=\"FRM_INVENTORY\" W=\"99\" H=\"99\">" +
         kIcons + "</FORM><FORM ID=\"Cursor\" X=\"40\" Y=\"50\" W=\"4\" H=\"4\"/>"
         "<FORM ID=\"TOOLTIP2\" W=\"100\" H=\"30\"/></XUI>";
}

// The machine's tables after the window's byte: part 11 of the first class
// group holds item 30401 (count 1, weight 10, grade 1); parts 12 and 13 are
// empty; the second group, costs and rare groups are empty; mix levels 100
// (cells of parts 11, 11, 12) and 200 (12, 13, 15); grade points 1 → 50,
// 2 → 100, 3 → 150.
constexpr const char* kMachineHex =
    "03 00 00 00 0B 01 00 00 00 C1 76 00 00 01 00 00 00 0A 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 "
    "0C 00 00 00 00 0D 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 "
    "02 00 00 00 "
    "64 00 00 00 00 00 00 00 03 00 00 00 0B 00 00 00 01 00 00 00 0B 00 00 00 01 00 00 00 0C 00 00 00 01 00 00 00 "
    "C8 00 00 00 00 00 00 00 03 00 00 00 0C 00 00 00 01 00 00 00 0D 00 00 00 01 00 00 00 0F 00 00 00 01 00 00 00 "
    "03 00 00 00 01 00 00 00 32 00 00 00 02 00 00 00 64 00 00 00 03 00 00 00 96 00 00 00";

// An item in packet form: GUID of the byte, the number, count 1.
std::string ItemHex(const char* pcGuidByte, const std::string& kNumberHex) {
  // The 16 GUID bytes, 4 bytes of number and 8 bytes that begin with the count make 28 bytes. The
  // space at the end lets the result be joined directly to further hex.
  std::string kOut;
  for (int i = 0; i < 16; ++i) kOut += std::string(pcGuidByte) + " ";
  return kOut + kNumberHex + " 01 00 00 00 00 00 00 00 ";
}

// A 24-byte gacha item of the number (little-endian bytes), count 1.
std::string GambleHex(const std::string& kNumberHex) {
  // Has the same layout as the item inside kMachineHex: after the count come weight 10 and grade
  // 1, whatever the number is.
  return kNumberHex + " 01 00 00 00 0A 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 ";
}

// Fixture with the windows open and the costumes defined but no machine tables, so a test calls
// LoadMachine first unless it wants the state without them. The helpers turn windows and slots
// into plain strings and numbers, so that one comparison covers a whole page bar or row of slots.
class CostumeMixTest : public markettest::TradeWindowTest {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests may use the two windows
  // without looking for null. The log and the sent packets are emptied last, after Reset, so that
  // a test sees only what it causes itself.
  void SetUp() override {
    ASSERT_TRUE(StartWith(MixLayout()));
    ASSERT_NE(manager->Activate(L"FRM_CASH_SHOP", false, L""), nullptr);
    ASSERT_NE(manager->Activate(L"FRM_INVENTORY", false, L""), nullptr);
    // The logging stubs add a short word with some of their arguments, and boxes.Shown() joins the
    // entries with spaces. slotMax and rarePerPage are script globals rather than numbers inside
    // the functions, so a test can change a limit with one RunScript call.
    boxes.RunScript(
        "function Log(s) boxes[#boxes + 1] = s end "
        "function CostumeMix_DisableStartBtn(d) Log('start ' .. (d and 'off' or 'on')) end "
        "function CostumeMix_DisablePreviewRoulletTbl_MainUI() Log('nopreview') end "
        "function CostumeMix_SetPreviewRoulletTbl_MainUI(l, a, s, v) Log('preview ' .. l .. a .. s .. v) end "
        "function CostumeMix_SetPreviewRoulletTbl_UnderTab(l, a, s, v) Log('under ' .. l .. a .. s .. v) end "
        "function CostumeMix_InitMainUI(w, g) Log('init ' .. g) end "
        "function Roulette_SetResultIdx(r) Log('result ' .. r) end "
        "function CostumeMix_SetRoulletTbl(c, g) end "
        "function CostumeMix_CallRoulette() Log('roulette') return true end "
        "function CostumeMix_HideSeletedCover() Log('cover') end "
        "slotMax = 5 function CostumeMix_GetSlotMaxCnt() return slotMax end "
        "rarePerPage = 2 function CostumeMix_MaxRareItemCntOnPage() return rarePerPage end "
        "function CostumeMix_SetRareUIPos(n, p) Log('rare ' .. n .. '@' .. p) end");
    // The markers between # signs are replaced by numbers when a text is shown: the 50 points of
    // grade 1 give "normal 50", and the levels 100 and 200 give "100-200".
    texts.SetText(790698, L"normal #POINT#");
    texts.SetText(790696, L"#MIN#-#MAX#");
    texts.SetText(790712, L"at #PREVIEW_POINT#");
    texts.SetText(790725, L"above");
    texts.SetText(790740, L"unfit");
    DefineCostumes();
    // Ability 2 is the player's class. Class 5 is one that does not move a rare picture, as the
    // cases of the look test show.
    local.player.SetAbil(2, 5, false, false);
    QdCostumeMixMgr::Instance().Reset();
    boxes.Clear();
    PacketCapture::Sent().clear();
  }
  // The singletons outlive the fixture, so tables or costumes left here would reach the next test.
  // They are emptied before the base class takes the windows down.
  void TearDown() override {
    QdCostumeMixMgr::Instance().Reset();
    // Six zero counts of four bytes, one for each list of the tables: the two class groups, the
    // costs, the rare groups, the mix levels and the grade points.
    Kt::Stream kEmpty = Packet("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    Kt::TSingleton<QdGambleMachine>::Instance().ReadFromPacket(kEmpty);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    TradeWindowTest::TearDown();
  }
  // Items 30401-30406 are costumes of grades 1, 2, 3, 1, 1, 1; 30499 is no costume.
  void DefineCostumes() {
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    // 30499 gets the same type and ability as the costumes and differs only by its grade of 0, so
    // its refusal in the slot test rests on the grade alone.
    const std::vector<std::pair<int32_t, int32_t>> kItems = {{30401, 1}, {30402, 2}, {30403, 3}, {30404, 1},
                                                             {30405, 1}, {30406, 1}, {30499, 0}};
    for (const auto& [iItemNo, iGrade] : kItems) {
      tagTblDefItem kRow;
      kRow.m0[0] = iItemNo;
      // The ability row has the same number as the item, so both maps need an entry under that
      // key.
      kRow.abilRows[0] = iItemNo;
      kRow.m12 = 2;        // equipment
      kRow.m14[6] = iGrade;  // the costume grade
      kRows[tagTBL_KEY<int>(iItemNo)] = kRow;
      kAbils[tagTBL_KEY<int>(iItemNo)] = AbilRowOf<tagTblDefItemAbil>(iItemNo, {{5015, 4}});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
  }
  // Sends the tables through packet 17505 instead of filling the machine directly, so that the
  // manager also writes the window's texts, levels and pages. That runs script functions too, so a
  // test that compares the log exactly clears boxes after this call.
  void LoadMachine(const std::string& kHex = kMachineHex) {
    Kt::Stream kPacket = Packet(kHex);
    ASSERT_TRUE(QdCostumeMixMgr::Instance().ProcessPacket(17505, kPacket));
  }
  // Puts the item at (1, slot) and gives the inventory icon its position.
  XUI::CXUI_Wnd* InventoryIcon(int32_t iIndex, int32_t iItemNo) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    const SItemPos kPos(1, static_cast<uint8_t>(iIndex));
    EXPECT_EQ(local.player.GetInven()->SetItemDirect(kItem, kPos), Kt::S_OK);
    XUI::CXUI_Wnd* pkIcon = manager->FindActive(L"FRM_INVENTORY")->GetControl(L"ICN_INV" + std::to_wstring(iIndex));
    // The raw bytes of the SItemPos are the icon's link to its item: the mix code is handed only
    // the window and finds the item through this position. Asking again for the same index and
    // item, as the slot test does with 30402, gives the same state.
    pkIcon->SetCustomData(&kPos, sizeof kPos);
    return pkIcon;
  }
  XUI::CXUI_Wnd* SlotIcon(int32_t iSlot) {
    XUI::CXUI_Wnd* pkFrame = manager->FindActive(L"FRM_CASH_SHOP")
                                 ->GetControl(L"SFRM_COSTUME_MIX")
                                 ->GetControl(L"SFRM_RESOURCE_SLOT" + std::to_wstring(iSlot));
    // RemoveSlot gets nothing but the icon, so the slot number has to be found on its frame. The
    // layout writes the frames out one by one rather than with a BUILD, so the index is set by
    // hand.
    pkFrame->SetBuildIndex(iSlot);
    return pkFrame->GetControl(L"ICN_SLOT");
  }
  XUI::CXUI_Wnd* ItemList() {
    return manager->FindActive(L"FRM_CASH_SHOP")
        ->GetControl(L"SFRM_COSTUME_MIX")
        ->GetControl(L"SFRM_EXPECT_RESULT")
        ->GetControl(L"FRM_ITEM_LIST");
  }
  // The page buttons' texts, a checked one in brackets.
  std::string PageBar() {
    // Each button adds its text and a space, so the first of two pages reads "[1] 2 - - ". A
    // button without text shows as a dash, but brackets come first: a checked button without text
    // would read as empty brackets.
    std::string kOut;
    for (int i = 0; i < 4; ++i) {
      auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(ItemList()->GetControl(L"CBTN_PAGE" + std::to_wstring(i)));
      if (pkButton == nullptr) return "no button";
      const std::string kText = MB(pkButton->Text());
      kOut += (pkButton->GetCheckState() ? "[" + kText + "]" : kText.empty() ? "-" : kText) + " ";
    }
    return kOut;
  }
  // Each visibility adds 0 or 1, so a full page gives 24 and the second page of 25 items gives 1.
  int32_t VisibleCells() {
    int32_t iCount = 0;
    for (int i = 0; i < 24; ++i) iCount += ItemList()->GetControl(L"ICN_SINGLE_ITEM" + std::to_wstring(i))->VIsVisible();
    return iCount;
  }
  // An unfilled slot reads as 0 whatever item it may still hold. The list therefore shows the
  // order of the costumes and also that no gap lies between them.
  std::vector<int32_t> SlotItems() {
    std::vector<int32_t> kOut;
    for (int32_t i = 0; i < QdCostumeMixMgr::kSlotCount; ++i) {
      const SCostumeMixSlot& kSlot = QdCostumeMixMgr::Instance().Slot(i);
      kOut.push_back(kSlot.filled != 0 ? kSlot.item.ItemNo() : 0);
    }
    return kOut;
  }

};

// The levels act as steps: a point takes the highest level that is not above it. 350 and 200 use
// level 200, whose parts 12, 13 and 15 count as one advanced, one special and one legend. 150 and
// 100 use level 100, whose parts 11, 11 and 12 count as two normal and one advanced. 99 lies below
// the lowest level and finds none.
TEST_F(CostumeMixTest, APointBetweenLevelsTakesTheLevelBelowAndOneAboveTheTopTheTop) {
  LoadMachine();
  QdCostumeMixMgr& kMix = QdCostumeMixMgr::Instance();
  EXPECT_EQ(kMix.GetMinMixPoint(), 100);
  EXPECT_EQ(kMix.GetMaxMixPoint(), 200);
  struct Case {
    int32_t iPoint;
    bool bFound;
    SGradeCount kCount;
  };
  const Case kCases[] = {{350, true, {0, 1, 1, 0, 1}},
                         {150, true, {2, 1, 0, 0, 0}},
                         {100, true, {2, 1, 0, 0, 0}},
                         {200, true, {0, 1, 1, 0, 1}},
                         {99, false, {}}};
  for (const Case& kCase : kCases) {
    SGradeCount kCount;
    ASSERT_EQ(kMix.GetGradeCount(kCase.iPoint, kCount), kCase.bFound) << kCase.iPoint;
    // Without a level there is nothing to compare, and what kCount then holds is left open.
    if (!kCase.bFound) continue;
    EXPECT_EQ(std::vector<int32_t>({kCount.normal, kCount.advanced, kCount.special, kCount.artifact, kCount.legend}),
              std::vector<int32_t>({kCase.kCount.normal, kCase.kCount.advanced, kCase.kCount.special,
                                    kCase.kCount.artifact, kCase.kCount.legend}))
        << kCase.iPoint;
  }
  // No point has been set yet, so from here on the test reads what loading the tables alone wrote
  // into the window. The preview begins at the lowest level, 100.
  XUI::CXUI_Wnd* pkMix = manager->FindActive(L"FRM_CASH_SHOP")->GetControl(L"SFRM_COSTUME_MIX");
  EXPECT_EQ(pkMix->GetControl(L"SFRM_NOMAL_POINT")->Text(), L"normal 50");
  EXPECT_EQ(pkMix->GetControl(L"SFRM_MIN_MAX_TEXT")->Text(), L"100-200");
  EXPECT_EQ(pkMix->GetControl(L"SFRM_EXPECT_RESULT")->GetControl(L"FRM_PREVIEW_ROULLET_TBL")
                ->GetControl(L"SFRM_EXPECT_TEXT")->Text(),
            L"at 100");
  auto* pkLevels = dynamic_cast<XUI::CXUI_List*>(pkMix->GetControl(L"SFRM_EXPECT_RESULT")
                                                     ->GetControl(L"FRM_PREVIEW_ROULLET_TBL")
                                                     ->GetControl(L"LST_PREVIEW"));
  ASSERT_NE(pkLevels, nullptr);
  ASSERT_NE(pkLevels->FirstItem(), nullptr);
  EXPECT_EQ(pkLevels->NextItem(pkLevels->FirstItem()), nullptr) << "two levels fit one row of three";
  // The row's buttons take the levels in rising order. A button shows its level as text and
  // carries it as an int in its custom data; the third has no level left and is hidden.
  XUI::CXUI_Wnd* pkRow = pkLevels->FirstItem()->pWnd;
  EXPECT_EQ(pkRow->GetControl(L"BTN_PREVIEW1")->GetControl(L"FRM_TEXT")->Text(), L"200");
  int32_t iPoint = 0;
  ASSERT_TRUE(pkRow->GetControl(L"BTN_PREVIEW0")->CopyCustomDataTo(&iPoint, sizeof iPoint));
  EXPECT_EQ(iPoint, 100);
  EXPECT_FALSE(pkRow->GetControl(L"BTN_PREVIEW2")->VIsVisible());
}

// The return value of SetCurMixPoint says whether the point was accepted, not whether a mix may
// start. 500 without tables and 50 below the minimum of 100 both return true and still turn the
// button off.
TEST_F(CostumeMixTest, TheStartButtonOpensOnlyOnceThePointReachesTheTablesMinimum) {
  QdCostumeMixMgr& kMix = QdCostumeMixMgr::Instance();
  EXPECT_TRUE(kMix.SetCurMixPoint(500));
  EXPECT_EQ(boxes.Shown(), "nopreview start off") << "no table yet";
  LoadMachine();
  boxes.Clear();
  EXPECT_TRUE(kMix.SetCurMixPoint(50));
  EXPECT_TRUE(kMix.SetCurMixPoint(150));
  // A negative point is refused before anything changes: no entry follows "start on" in the log,
  // and the point stays at 150.
  EXPECT_FALSE(kMix.SetCurMixPoint(-1));
  // The four digits are the legend, artifact, special and advanced counts in that order. Point 150
  // uses level 100 with one advanced part, hence 0001; its two normal parts are not passed to the
  // script.
  EXPECT_EQ(boxes.Shown(), "nopreview start off preview 0001 start on");
  EXPECT_EQ(kMix.GetCurMixPoint(), 150);
}

// Follows the point through inserts and a removal: grades 1, 2 and 3 bring 50, 100 and 150. The
// refusals come out in two ways, an unfit item as a warning line, and a repeated costume or a lack
// of slots as a box.
TEST_F(CostumeMixTest, SlotsTakeCostumesOnceAndCloseUpWhenOneLeaves) {
  LoadMachine();
  QdCostumeMixMgr& kMix = QdCostumeMixMgr::Instance();
  XUI::CXUI_Wnd* pkFirst = InventoryIcon(0, 30401);
  ASSERT_TRUE(kMix.InsertSlotForMix(pkFirst));
  ASSERT_TRUE(kMix.InsertSlotForMix(InventoryIcon(1, 30402)));
  // The costume already lies in slot 0, so this opens box 790720 and adds no warning line. The box
  // is looked for only at the end, which works because the log is not cleared in between.
  EXPECT_FALSE(kMix.InsertSlotForMix(pkFirst));
  EXPECT_FALSE(kMix.InsertSlotForMix(InventoryIcon(6, 30499)));
  EXPECT_EQ(warnings.warnings, std::vector<std::wstring>{L"unfit"}) << "not a costume";
  // 50 + 100 + 150 = 300 passes the top level of 200, yet the insert succeeds: the warning informs
  // and does not refuse.
  ASSERT_TRUE(kMix.InsertSlotForMix(InventoryIcon(2, 30403)));
  EXPECT_EQ(kMix.GetCurMixPoint(), 300);
  EXPECT_EQ(warnings.warnings, (std::vector<std::wstring>{L"unfit", L"above"})) << "300 is above the top level";
  EXPECT_TRUE(kMix.IsInSlot(pkFirst));
  EXPECT_EQ(SlotItems(), (std::vector<int32_t>{30401, 30402, 30403, 0, 0}));
  EXPECT_EQ(SlotIcon(0)->Parent()->GetControl(L"FRM_POINT")->Text(), L"50");

  // The costumes behind the removed one move up. 30403 goes from slot 2 to slot 1 and takes its
  // 150 points along, while slot 2 is emptied, hidden and set back to 0 points. The sum falls from
  // 300 to 200.
  ASSERT_TRUE(kMix.RemoveSlot(SlotIcon(1)));
  EXPECT_EQ(SlotItems(), (std::vector<int32_t>{30401, 30403, 0, 0, 0}));
  EXPECT_EQ(kMix.GetCurMixPoint(), 200);
  EXPECT_EQ(SlotIcon(1)->Parent()->GetControl(L"FRM_POINT")->Text(), L"150");
  EXPECT_TRUE(SlotIcon(1)->VIsVisible());
  EXPECT_FALSE(SlotIcon(2)->VIsVisible());
  EXPECT_EQ(SlotIcon(2)->Parent()->GetControl(L"FRM_POINT")->Text(), L"0");

  // Two slots are filled by now, so 30404, 30405 and 30406 take the last three.
  for (int32_t i = 3; i <= 5; ++i) ASSERT_TRUE(kMix.InsertSlotForMix(InventoryIcon(i, 30401 + i)));
  // 30402 was taken out above and so is no duplicate; it is refused only because the five slots
  // are full.
  EXPECT_FALSE(kMix.InsertSlotForMix(InventoryIcon(1, 30402)));
  EXPECT_NE(boxes.Shown().find("790720/1"), std::string::npos) << "the same costume twice";
  EXPECT_NE(boxes.Shown().find("790721/1"), std::string::npos) << "a sixth costume finds no slot";
}

TEST_F(CostumeMixTest, TheMixRequestCarriesTheFilledSlotsWhenAllAreFilled) {
  LoadMachine();
  QdCostumeMixMgr& kMix = QdCostumeMixMgr::Instance();
  for (int32_t i = 0; i < 3; ++i) ASSERT_TRUE(kMix.InsertSlotForMix(InventoryIcon(i, 30401 + i)));
  PacketCapture::Sent().clear();
  boxes.Clear();
  // Three filled slots against the script's maximum of 5 give a box and no packet. The needed
  // number comes from CostumeMix_GetSlotMaxCnt, so setting slotMax to 3 lets the same three slots
  // through.
  kMix.ReqMixUpReady();
  EXPECT_TRUE(PacketCapture::Sent().empty());
  EXPECT_EQ(boxes.Shown(), "790734/1");
  boxes.RunScript("slotMax = 3");
  kMix.ReqMixUpReady();
  QdCostumeMixMgr::ReqRoulletReload();
  // 6D 44 is packet number 17517, low byte first. The count 3 follows, then two bytes for each
  // slot: the 1 and the index that InventoryIcon put into the SItemPos. 6F 44 is 17519, the reload
  // request, which has no body.
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<std::vector<uint8_t>>{
                                       vtest::HexBytes("6D 44 03 00 00 00 01 00 01 01 01 02"),
                                       vtest::HexBytes("6F 44")}));
}

TEST_F(CostumeMixTest, TheRoulettePutsTheDrawnItemInTheReportedCellAndDropsTheSurplus) {
  // The answer writes into the cells and the reload count of this window, so it has to be open
  // before the packet is dispatched.
  manager->Activate(L"FRM_COSTUMEMIX_ROULETTE", false, L"");
  // Eleven roulette items 30401-30411, the drawn 30403 among them.
  std::string kRoulette = "0B 00 00 00 ";
  for (int i = 1; i <= 11; ++i) {
    const int iItemNo = 30400 + i;
    char acHex[16];
    // Low byte first: 30401 is 0x76C1 and becomes C1 76 00 00. The numbers fit in two bytes, so
    // the upper two are fixed, and the text needs 12 of the 16 characters with its terminator.
    std::snprintf(acHex, sizeof acHex, "%02X %02X 00 00", iItemNo & 0xFF, iItemNo >> 8);
    kRoulette += GambleHex(acHex);
  }
  // The body holds the result 0, a list of one drawn item (C3 76 is 30403), the list of eleven
  // roulette items and the 2 reloads that remain.
  Dispatch(17520, "00 00 00 00 01 00 00 00 " + ItemHex("22", "C3 76 00 00") + kRoulette + "02 00 00 00");
  XUI::CXUI_Wnd* pkRoulette = manager->FindActive(L"FRM_COSTUMEMIX_ROULETTE");
  // The place of the drawn item is not assumed, only looked up. The nine other cells must give
  // nine different numbers, so a second 30403 or any other item shown twice would leave this set
  // short.
  std::set<int32_t> kOthers;
  int32_t iDrawnCell = -1;
  for (int32_t i = 0; i < 10; ++i) {
    // Zeroed so that a cell whose copy writes nothing reads as item 0, which the comparison of
    // kOthers would then report.
    uint8_t abyCell[24] = {};
    pkRoulette->GetControl(L"ICN_ROULETTE_ITEM" + std::to_wstring(i))->CopyCustomDataTo(abyCell, sizeof abyCell);
    const int32_t iItemNo = abyCell[0] | abyCell[1] << 8 | abyCell[2] << 16 | abyCell[3] << 24;
    if (iItemNo == 30403) {
      iDrawnCell = i;
    } else {
      kOthers.insert(iItemNo);
    }
  }
  EXPECT_EQ(kOthers, (std::set<int32_t>{30401, 30402, 30404, 30405, 30406, 30407, 30408, 30409, 30410}))
      << "nine others in the free cells, the eleventh item left out";
  // The script starts the roulette first and is told the winning cell afterwards, and that cell
  // must be the one where the window shows 30403.
  EXPECT_EQ(boxes.Shown(), "roulette result " + std::to_string(iDrawnCell));
  EXPECT_EQ(pkRoulette->GetControl(L"SFRM_RELOAD_CNT")->Text(), L"2");
  EXPECT_EQ(QdCostumeMixMgr::Instance().GetRemainReloadCnt(), 2);
}

TEST_F(CostumeMixTest, AFailedRouletteAnswerEmptiesBothLists) {
  // A good answer comes first so that both lists have something to lose. The roulette window is
  // not open here, and the lists are filled all the same.
  Dispatch(17520, "00 00 00 00 01 00 00 00 " + ItemHex("22", "C3 76 00 00") + "01 00 00 00 " +
                      GambleHex("C3 76 00 00") + "02 00 00 00");
  const QdGachaRoll& kRoll = QdCostumeMixMgr::Instance().Roll();
  ASSERT_EQ(kRoll.ResultItems().size(), 1u);
  ASSERT_EQ(kRoll.RouletteItems().size(), 1u);
  // Read low byte first this is 0x800044B6, a failure by its top bit. The answer ends after the
  // result, so the lists are emptied without any new counts to read.
  Dispatch(17520, "B6 44 00 80");
  EXPECT_NE(boxes.Shown().find("790735/1"), std::string::npos);
  EXPECT_TRUE(kRoll.ResultItems().empty());
  EXPECT_TRUE(kRoll.RouletteItems().empty());
}

TEST_F(CostumeMixTest, TheReceivedItemsAreAnnouncedAndTheSlotsCleared) {
  LoadMachine();
  QdCostumeMixMgr& kMix = QdCostumeMixMgr::Instance();
  // One costume worth 50 points goes in, so that the empty slots and the point 0 checked below are
  // a real change.
  ASSERT_TRUE(kMix.InsertSlotForMix(InventoryIcon(0, 30401)));
  boxes.Clear();
  media.ids.clear();
  // The body holds the result 0 and a list of one item, C1 76 being 30401. Its arrival plays the
  // fanfare, clears the slots and the point, and calls the script that logs "cover".
  Dispatch(17522, "00 00 00 00 01 00 00 00 " + ItemHex("33", "C1 76 00 00"));
  EXPECT_EQ(media.ids, std::vector<std::wstring>{L"roulette_fanfare"});
  EXPECT_EQ(SlotItems(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(kMix.GetCurMixPoint(), 0);
  EXPECT_NE(boxes.Shown().find("cover"), std::string::npos);
  boxes.Clear();
  Dispatch(17523, "");
  EXPECT_EQ(boxes.Shown(), "790631/1");
}

// The code alone decides what is shown: 0x800044B6 and 0x80004BE0 open a box, 0x8000451A becomes a
// warning line, and 1, which lacks the failure bit, shows nothing.
TEST_F(CostumeMixTest, ServerResultsShowTheirBoxOrWarningLine) {
  struct Case {
    const char* pcResult;
    const char* pcBox;
    std::vector<std::wstring> kWarnings;
  };
  // Boxes are logged by their text number but warnings by the text itself, so only 976 needs a
  // text here.
  texts.SetText(976, L"<976>");
  const Case kCases[] = {{"B6 44 00 80", "790735/1", {}},
                         {"1A 45 00 80", "", {L"<976>"}},
                         {"E0 4B 00 80", "790743/1", {}},
                         {"01 00 00 00", "", {}}};
  for (const Case& kCase : kCases) {
    // Both records are emptied for each case, since the output of the case before would spoil an
    // expectation of nothing.
    boxes.Clear();
    warnings.warnings.clear();
    Dispatch(17518, kCase.pcResult);
    EXPECT_EQ(boxes.Shown(), kCase.pcBox) << kCase.pcResult;
    EXPECT_EQ(warnings.warnings, kCase.kWarnings) << kCase.pcResult;
  }
}

}  // namespace

namespace {

// A page holds 24 items, so 25 need a second page, while exactly 24 need one and open no empty
// page behind it. Stepping past the last page is refused rather than wrapped round to the first.
TEST_F(CostumeMixTest, APartFillsPagesOf24AndTheBarShowsItsBundleOfFour) {
  LoadMachine(markettest::PagedMachineHex(0x0B, 25));
  QdGachaPages& kPages = QdCostumeMixMgr::Instance().Pages();
  EXPECT_EQ(kPages.PageCount(), 2);
  EXPECT_EQ(PageBar(), "[1] 2 - - ");
  EXPECT_EQ(VisibleCells(), 24);
  ASSERT_TRUE(kPages.NextItemPage());
  EXPECT_EQ(VisibleCells(), 1) << "the 25th item alone";
  EXPECT_EQ(PageBar(), "1 [2] - - ");
  EXPECT_FALSE(kPages.NextItemPage());
  LoadMachine(markettest::PagedMachineHex(0x0B, 24));
  EXPECT_EQ(kPages.PageCount(), 1);
}

TEST_F(CostumeMixTest, NinePagesMakeTwoBundlesAndSteppingBackLandsOnAnEarlierBundlesLastPage) {
  // 24 * 8 + 1 = 193 items make eight full pages and a ninth with one item. Pages and bundles
  // count from 0 but the buttons from 1, so page 8 reads 9 and lies in bundle 8 / 4 = 2.
  LoadMachine(markettest::PagedMachineHex(0x0B, 24 * 8 + 1));
  QdGachaPages& kPages = QdCostumeMixMgr::Instance().Pages();
  ASSERT_EQ(kPages.PageCount(), 9);
  ASSERT_TRUE(kPages.ShowBundle(2));
  EXPECT_EQ(kPages.CurrentPage(), 8);
  EXPECT_EQ(PageBar(), "[9] - - - ");
  EXPECT_FALSE(kPages.NextBundle());
  // This step crosses a bundle border: page 7 is the last of bundle 1, so the bar changes to the
  // buttons 5 to 8 with the last one checked.
  ASSERT_TRUE(kPages.PrevItemPage());
  EXPECT_EQ(kPages.CurrentBundle(), 1);
  EXPECT_EQ(kPages.CurrentPage(), 7);
  EXPECT_EQ(PageBar(), "5 6 7 [8] ");
  // Nine pages fill the bundles 0 to 2, so 3 is out of range.
  EXPECT_FALSE(kPages.ShowBundle(3));
}

TEST_F(CostumeMixTest, RarePagesShowTheGroupsPicturesAndHideEmptyCells) {
  LoadMachine(markettest::PagedMachineHex(0x0B, 3));
  QdGachaPages& kPages = QdCostumeMixMgr::Instance().Pages();
  EXPECT_EQ(kPages.RareList(), (std::vector<int32_t>{7, 9}));
  EXPECT_EQ(kPages.MaxRarePage(), 0) << "as many groups as cells";
  XUI::CXUI_Wnd* pkCell = ItemList()->GetControl(L"FRM_RARE_ITEM1");
  int32_t iNumber = 0;
  // The cell's custom data is an int of its own, 90 here, and not the group number 9 from
  // RareList.
  ASSERT_TRUE(pkCell->CopyCustomDataTo(&iNumber, sizeof iNumber));
  EXPECT_EQ(iNumber, 90);
  EXPECT_EQ(pkCell->GetControl(L"ICN_ITEM")->ImgName(), L"r.dds");
  EXPECT_EQ(pkCell->GetControl(L"ICN_ITEM")->ImgSize(), POINT2(493, 493));
  EXPECT_NE(boxes.Shown().find("rare 2@0"), std::string::npos) << boxes.Shown();

  boxes.RunScript("rarePerPage = 1");
  // The script is asked again on each call, so no reload is needed. Two groups at one a page give
  // 2 / 1 = 2: pages 0 and 1 show a group each, and page 2 is allowed but empty. With two a page
  // the answer above was 0, not 2 / 2 = 1.
  EXPECT_EQ(kPages.MaxRarePage(), 2);
  boxes.Clear();
  ASSERT_TRUE(kPages.ShowRarePage(2));
  EXPECT_FALSE(ItemList()->GetControl(L"FRM_RARE_ITEM0")->VIsVisible()) << "page 2 shows no group";
  EXPECT_EQ(boxes.Shown(), "rare 0@2");
  // Zero cells a page cannot be divided by, so this case is answered apart: the page is refused
  // and the highest page is 0.
  boxes.RunScript("rarePerPage = 0");
  EXPECT_FALSE(kPages.ShowRarePage(0)) << "no cells a page, no rare pages";
  EXPECT_EQ(kPages.MaxRarePage(), 0);
}

// A group's picture moves on by its first marked item's look: the item's
// gender limit (1 or 2, else the player's gender) and whether the player's
// class is one of the variant classes; without a player, no move.
TEST_F(CostumeMixTest, TheRarePictureFollowsTheLookOfTheGroupsMarkedItem) {
  LoadMachine(markettest::PagedMachineHex(0x0B, 3));
  QdGachaPages& kPages = QdCostumeMixMgr::Instance().Pages();
  XUI::CXUI_Wnd* pkPicture = ItemList()->GetControl(L"FRM_RARE_ITEM0")->GetControl(L"ICN_ITEM");
  ASSERT_NE(pkPicture, nullptr);
  struct Case {
    int32_t iMarked;  // ability 59000 of item 40000, group 7's item
    uint8_t byLimit;  // its gender limit (ability 5005)
    bool bPlayer;
    int32_t iGender, iClass;
    int32_t iVariant;
  };
  // The expected move is gender minus 1, plus 2 for a variant class; here 7, 51 and 57 are such
  // classes, 5 and 58 are not. Limit 2 with class 57 gives 1 + 2 = 3. Limit 3 names no gender, so
  // the player's 1 counts and class 51 gives 0 + 2 = 2. A player's gender of 0 without a limit
  // gives no move, even for class 7.
  const Case akCases[] = {
      {0, 2, true, 2, 7, 0},   // an unmarked item moves nothing
      {1, 1, true, 2, 5, 0},   {1, 2, true, 1, 5, 1},  {1, 1, true, 1, 7, 2},  {1, 2, true, 2, 57, 3},
      {1, 0, true, 2, 5, 1},   {1, 3, true, 1, 51, 2}, {1, 0, true, 0, 7, 0},  {1, 0, true, 2, 58, 1},
      {1, 2, false, 2, 7, 0},  {1, 1, false, 1, 7, 0}, {1, 0, false, 2, 7, 0},
  };
  for (const Case& k : akCases) {
    SCOPED_TRACE(std::to_string(k.iMarked) + " limit " + std::to_string(k.byLimit) + (k.bPlayer ? " player " : " none ") +
                 std::to_string(k.iGender) + "/" + std::to_string(k.iClass));
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    tagTblDefItem kRow;
    kRow.m0[0] = 40000;
    kRow.abilRows[0] = 40000;
    kRow.m42 = k.byLimit;
    kRows[tagTBL_KEY<int>(40000)] = kRow;
    kAbils[tagTBL_KEY<int>(40000)] = AbilRowOf<tagTblDefItemAbil>(40000, {{59000, k.iMarked}});
    // The item is looked up when the page is drawn, so new definitions take effect at the next
    // ShowRarePage and the machine's tables need loading only once.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
    local.player.SetAbil(3, k.iGender, false, false);
    local.player.SetAbil(2, k.iClass, false, false);
    // The player is taken away only for the draw itself and is back before the picture is
    // compared.
    IPilotRegistry::SetCurrent(k.bPlayer ? &local.registry : nullptr);
    ASSERT_TRUE(kPages.ShowRarePage(0));
    IPilotRegistry::SetCurrent(&local.registry);
    // The group's record places its picture at cell 1 of a 2 x 2 grid.
    EXPECT_EQ(pkPicture->UVInfo(), XUI::SUVInfo(2, 2, 1 + k.iVariant));
  }
}

TEST_F(CostumeMixTest, AScriptsHugeRareCountVisitsOnlyTheContainersCells) {
  LoadMachine(markettest::PagedMachineHex(0x0B, 3));
  QdGachaPages& kPages = QdCostumeMixMgr::Instance().Pages();
  // This is the largest 32-bit int. The draw has to end at the cells the window really has, since
  // a loop over the script's number would take some two billion rounds.
  boxes.RunScript("rarePerPage = 2147483647");
  boxes.Clear();
  ASSERT_TRUE(kPages.ShowRarePage(0));
  EXPECT_EQ(boxes.Shown(), "rare 2@0") << "both groups fill cells, the rest count as empty";
  int32_t iNumber = 0;
  ASSERT_TRUE(ItemList()->GetControl(L"FRM_RARE_ITEM1")->CopyCustomDataTo(&iNumber, sizeof iNumber));
  EXPECT_EQ(iNumber, 90);
}

TEST_F(CostumeMixTest, TheRareGroupTooltipNamesTheGroupAtTheCursor) {
  LoadMachine(markettest::PagedMachineHex(0x0B, 3));
  QdGachaPages& kPages = QdCostumeMixMgr::Instance().Pages();
  EXPECT_FALSE(kPages.CallRareGroupTooltip(7)) << "no cursor";
  manager->Activate(L"Cursor", false, L"");
  EXPECT_FALSE(kPages.CallRareGroupTooltip(8)) << "no such group";
  // 40002 and 40011 open and close the first line of the tooltip, and 1892 with 40051 forms the
  // heading above the item names.
  for (const auto& [iText, pcText] : std::vector<std::pair<int32_t, const wchar_t*>>{
           {40002, L"["}, {40011, L"]"}, {1892, L"Items"}, {40051, L":"}}) {
    texts.SetText(iText, pcText);
  }
  const POINT3INT kSavedMouse = XUI::Globals().mousePos;
  // The layout puts the Cursor window at 40, 50, so a tooltip placed by that window instead of by
  // the mouse would fail the checks below.
  XUI::Globals().mousePos = POINT3INT(140, 150, 0);
  const bool bShown = kPages.CallRareGroupTooltip(7);
  // The mouse position is shared by the whole window library. It is put back before the assertion,
  // because a failed one leaves the test at once.
  XUI::Globals().mousePos = kSavedMouse;
  ASSERT_TRUE(bShown);
  XUI::CXUI_Wnd* pkTip = manager->FindOpen(L"TOOLTIP2");
  ASSERT_NE(pkTip, nullptr);
  EXPECT_EQ(pkTip->Text(), L"[]\n\n\nItems:\n\n") << "the group's item has no definition: no name line";
  // The layout gives the tooltip a width of 100, so 230 shows that the call sets the width itself.
  EXPECT_EQ(pkTip->Width(), 230);
  // At the mouse, where the cursor window is drawn, not at its own place.
  EXPECT_EQ(pkTip->Location().x, 140);
  EXPECT_EQ(pkTip->Location().y, 150);
}

// Slot 0 holds a costume taken from (1, 0); the tooltip names what lies
// there now, at the mouse.
TEST_F(CostumeMixTest, ASlotsTooltipNamesTheItemWhereItCameFrom) {
  // Takes the place of the UI script services and records each timed tooltip as item@x,y
  // unit/period. The destructor puts the former services back at the end of the test body, before
  // the fixture's tear-down restores its own.
  class Tips : public markettest::WarningRecorder {
   public:
    Tips() : saved(&UIScriptServices()) { SetUIScriptServices(this); }
    ~Tips() override { SetUIScriptServices(saved); }
    void ShowTimedItemNoToolTip(int32_t itemNo, const POINT2& at, int32_t unit, int32_t period) override {
      tips.push_back(std::to_string(itemNo) + "@" + std::to_string(at.x) + "," + std::to_string(at.y) + " " +
                     std::to_string(unit) + "/" + std::to_string(period));
    }
    QdUIScriptServices* saved;
    std::vector<std::string> tips;
  } tips;
  LoadMachine();
  QdCostumeMixMgr& kMix = QdCostumeMixMgr::Instance();
  ASSERT_TRUE(kMix.InsertSlotForMix(InventoryIcon(0, 30401)));
  XUI::Globals().mousePos = POINT3INT(12, 34, 0);
  EXPECT_TRUE(kMix.CallSlotItemToolTip(0));
  EXPECT_FALSE(kMix.CallSlotItemToolTip(1)) << "nothing lies where an empty slot points";
  // Slots run from 0 to 4, so 5 and -1 lie just outside on either side and are refused.
  EXPECT_FALSE(kMix.CallSlotItemToolTip(5));
  EXPECT_FALSE(kMix.CallSlotItemToolTip(-1));
  // A costume of 9 days (unit 2) shows for its period.
  QdBase_Item kTimed;
  ASSERT_EQ(local.player.GetInven()->GetItem(SItemPos(1, 0), kTimed), 0);
  ASSERT_TRUE(kTimed.SetUseTime(2, 9));
  // Only the item in the inventory changes and slot 0 is left alone, so the 2/9 in the second
  // tooltip shows that the item is read from the inventory at each call.
  ASSERT_EQ(local.player.GetInven()->SetItemDirect(kTimed, SItemPos(1, 0)), Kt::S_OK);
  EXPECT_TRUE(kMix.CallSlotItemToolTip(0));
  // Two entries for five calls: the three refused ones recorded nothing.
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"30401@12,34 0/0", "30401@12,34 2/9"}));
  // The position is global and would otherwise carry over into later tests.
  XUI::Globals().mousePos = POINT3INT(0, 0, 0);
}

}  // namespace
