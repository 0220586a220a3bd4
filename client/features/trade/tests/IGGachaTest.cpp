/*
 * Checks the in-game gacha end to end: packets go in through Dispatch, and the tests then look at
 * the window, the sounds, the warnings, the captured requests and the news queue. The manager is a
 * singleton whose entries, built lists and draw indices outlive a test, so the fixture resets them
 * along with the tables and the current world. Script callbacks are replaced by Lua functions that
 * append to boxes, which makes calls from the client into the script visible. Most tests first
 * dispatch the list packet 17505, because lists, prices and the open window all follow from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/QdIGGachaMgr.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/ui/AchieveNews.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/objects/IWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/QdDefIGGacha.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "testing/Fixture.h"
#include "testing/ServiceRegionScope.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"
#include "xui/tests/XuiFixture.h"

namespace {

using markettest::Dispatch;

// The name of item 501; a number no other test names.
constexpr int kNameNo = 902350;

// IGG_ROW stands outside the window because LIST_ITEM_LIST names it as its ELEMENT_ID: each list
// row is an instance of it, reached through the row's pWnd. Control numbers count from 0 while
// gacha types count from 1, so type 2 belongs to CBTN_TAB1, SFRM_COIN_CNT1 and BTN_COIN1.
constexpr const char* kGachaLayout = R"(<XUI>
  <FORM ID="IGG_ROW" W="200" H="20"><FORM ID="SFRM_ITEM_NAME" W="80" H="10"/>
    <FORM ID="SFRM_USE_TIME" W="60" H="10"/><FORM ID="ICON_ITEM" W="10" H="10"/></FORM>
  <FORM ID="SFRM_INGAME_GACHA" W="300" H="300">
    <CHECK_BUTTON ID="CBTN_TAB0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_TAB1" W="10" H="10"/>
    <CHECK_BUTTON ID="CBTN_TAB2" W="10" H="10"/>
    <FORM ID="SFRM_COIN_CNT0" W="10" H="10"/><FORM ID="SFRM_COIN_CNT1" W="10" H="10"/>
    <FORM ID="SFRM_COIN_CNT2" W="10" H="10"/>
    <CHECK_BUTTON ID="BTN_COIN0" W="10" H="10"/><CHECK_BUTTON ID="BTN_COIN1" W="10" H="10"/>
    <CHECK_BUTTON ID="BTN_COIN2" W="10" H="10"/>
    <LIST ID="LIST_ITEM_LIST" W="200" H="200" ELEMENT_ID="IGG_ROW"/><FORM ID="ICON" W="10" H="10"/>
  </FORM>
  <FORM ID="FRM_NOTIFY_EARN_INGACHA_ITEM" W="100" H="20"/>
  <FORM ID="FRM_ACHIEVE_NEWS" W="100" H="20"><BUTTON ID="BTN_GREET_MSG" W="10" H="10"/></FORM>
</XUI>)";

// Flag 0 (the in-game gacha's), five entries and two prices. Class group 1:
// type 1 holds 501 (order 3, 5 minutes), 502 (order 1, 7 of unit 1) and 503
// (order 2, unit 2, value 0); type 2 holds 601 (unit 9, value 3). Group 2:
// 701 of type 1. Type 1 costs 100 cash, type 2 300.
constexpr const char* kListHex =
    "00 05 00 00 00 "
    "01 01 F5 01 00 00 03 00 00 00 00 05 00 "
    "01 01 F6 01 00 00 01 00 00 00 01 07 00 "
    "01 01 F7 01 00 00 02 00 00 00 02 00 00 "
    "02 01 59 02 00 00 01 00 00 00 09 03 00 "
    "01 02 BD 02 00 00 01 00 00 00 00 01 00 "
    "02 00 00 00 01 64 00 00 00 02 2C 01 00 00";

// A vector of one item in packet form: GUID, number 501, count 1, state 0,
// date 0, no extra parts.
constexpr const char* kOneItemHex =
    "01 00 00 00 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 F5 01 00 00 01 00 00 00 00 00 00 00";

// A world with no scene and no units, in which the ground attribute is the one answer a test can
// change. The news tests set it to decide whether and how an earned item is announced.
class GroundWorld : public IWorld {
 public:
  float GetAccumTime() const override { return 0.0f; }
  NiNode* GetSceneRoot() const override { return nullptr; }
  bool RemoveUnitFromAddUnitQueue(const Kt::GUID&) override { return false; }
  EStateTarget SetPuppetWorldEventState(const std::string&, int32_t, int64_t) override {
    return EStateTarget::NotFound;
  }
  EStateTarget SetRidableWorldEventState(const Kt::GUID&, int32_t, int64_t) override { return EStateTarget::NotFound; }
  bool SetActorHidden(const Kt::GUID&, bool) override { return false; }
  int32_t GetAttr() const override { return attr; }
  int32_t attr = 0;
};

// Sets up one named item (501), one coin item (98003060), the texts the gacha shows and a stub
// world, on top of the trade window fixture. What it replaces in shared singletons is put back or
// emptied in TearDown.
class IGGachaTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    // The hook and the world are saved before the first ASSERT. GoogleTest still runs TearDown
    // after a fatal failure in SetUp, and it would otherwise restore empty values over the real
    // ones.
    previousNames = Kt::TSingleton<TableDataSeams>::Instance().itemNameNo;
    previousWorld = IWorld::GetCurrent();
    ASSERT_TRUE(StartWith(kGachaLayout));
    boxes.RunScript(
        "function ArrivedEarnPacketIGGacha() boxes[#boxes + 1] = 'arrived' end "
        "function UpdateSlideTextViewUI(w) boxes[#boxes + 1] = 'slide ' .. type(w) end");
    // Texts the code looks up by number. Those for the units of time begin with their space, so
    // value 5 with unit 0 reads "5 min", while unit 2 shows "forever" without its value.
    for (const auto& [iText, pcText] : std::vector<std::pair<int32_t, const wchar_t*>>{
             {178, L"forever"}, {176, L" min"}, {90004, L" h"}, {174, L" d"}, {790126, L"You won %s"},
             {40004, L""}, {790618, L"%s won %s"}, {40003, L"[news] "}, {799301, L"%s won %s"}, {799300, L"**"}}) {
      texts.SetText(iText, pcText);
    }
    // The name goes into the string table under kNameNo. An item's name therefore takes two steps:
    // the itemNameNo hook gives the number and this table gives "Red hat".
    DefTables kTables;
    tagTblDefStrings kName;
    kName.textNo = kNameNo;
    kName.text = L"Red hat";
    tabletest::At<tablepos::kDefStrings>(kTables).emplace(tagTBL_KEY<int>(kNameNo), kName);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    // The coin counted for gacha type 2. Its definition points to an ability row with the same
    // number, so a matching row is added to kAbils before Build takes both.
    tagTblDefItem kCoin;
    kCoin.m0[0] = 98003060;
    kCoin.abilRows[0] = 98003060;
    kRows[tagTBL_KEY<int>(98003060)] = kCoin;
    kAbils[tagTBL_KEY<int>(98003060)] = AbilRowOf<tagTblDefItemAbil>(98003060, {});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
    // Writes the same name number whatever the item, but reports success for 501 alone. A caller
    // that heeds the result finds no name for the other items.
    Kt::TSingleton<TableDataSeams>::Instance().itemNameNo = [](int iItemNo, int& iNameNo) {
      iNameNo = kNameNo;
      return iItemNo == 501;
    };
    local.player.SetName(L"Me");
    // Ability 2 selects the class group: with 5 the player gets the entries of group 1, with 51
    // those of group 2.
    local.player.SetAbil(2, 5, false, false);
    IWorld::SetCurrent(&world);
    // The draw indices live in the singleton. Without this a test could start in the middle of a
    // list, depending on which test ran before it.
    QdIGGachaMgr::Instance().ResetIndices();
  }
  void TearDown() override {
    // Clearing the entries does not by itself empty the lists built from them, so a rebuild
    // follows at once. The order matters: a rebuild made first would build from the old entries
    // again.
    QdIGGachaMgr::Instance().SetEntries({});
    QdIGGachaMgr::Instance().RebuildItemLists();
    QdIGGachaMgr::Instance().ResetIndices();
    Kt::TSingleton<QdDefIGGacha>::Instance().Clear();
    NewsSlideQueue().clear();
    // The stub world is a member of the fixture and dies with it, so the shared pointer must stop
    // referring to it here.
    IWorld::SetCurrent(previousWorld);
    Kt::TSingleton<TableDataSeams>::Instance().itemNameNo = previousNames;
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    TradeWindowTest::TearDown();
  }
  XUI::CXUI_Wnd* Gacha() { return manager->FindOpen(L"SFRM_INGAME_GACHA"); }
  // Call it while the gacha window is open, since Gacha() gives null otherwise. A control that is
  // missing or is not a check button also counts as unchecked.
  bool Checked(const wchar_t* pcId) {
    auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(Gacha()->GetControl(pcId));
    return pkButton != nullptr && pkButton->GetCheckState();
  }
  // Puts a stack straight into the given inventory cell, with no packet involved. Two calls with
  // different cells give two separate stacks of the same coin.
  void GiveCoins(int32_t iItemNo, uint16_t wCount, SItemPos kPos) {
    QdBase_Item kCoin;
    kCoin.SetItemNo(iItemNo);
    kCoin.SetCount(wCount);
    ASSERT_EQ(local.player.GetInven()->SetItemDirect(kCoin, kPos), Kt::S_OK);
  }
  // Starts from 0xFFFFFFFF so that an icon without any stored number differs from one that was
  // deliberately set to item 0, which is what a failed use leaves.
  uint32_t IconItem() {
    uint32_t uiItemNo = 0xFFFFFFFF;
    Gacha()->GetControl(L"ICON")->CopyCustomDataTo(&uiItemNo, sizeof uiItemNo);
    return uiItemNo;
  }

  std::function<bool(int, int&)> previousNames;
  IWorld* previousWorld = nullptr;
  GroundWorld world;
};

TEST_F(IGGachaTest, TheListOpensTheWindowWithTheClassGroupsItemsInDisplayOrder) {
  Dispatch(17505, kListHex);
  XUI::CXUI_Wnd* pkGacha = Gacha();
  ASSERT_NE(pkGacha, nullptr) << "the list opens the window";
  EXPECT_TRUE(Checked(L"CBTN_TAB0"));
  EXPECT_FALSE(Checked(L"CBTN_TAB1"));
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkGacha->GetControl(L"LIST_ITEM_LIST"));
  ASSERT_NE(pkList, nullptr);
  std::vector<std::string> kRows;
  for (XUI::tagListItem* pkRow = pkList->FirstItem(); pkRow != nullptr; pkRow = pkList->NextItem(pkRow)) {
    uint32_t uiItemNo = 0;
    pkRow->pWnd->GetControl(L"ICON_ITEM")->CopyCustomDataTo(&uiItemNo, sizeof uiItemNo);
    kRows.push_back(std::to_string(uiItemNo) + " " + MB(pkRow->pWnd->GetControl(L"SFRM_USE_TIME")->Text()));
  }
  // Rows follow the order field and not the packet: 502 has order 1, 503 order 2 and 501 order 3.
  // The times show unit 1 as hours, unit 2 as forever and unit 0 as minutes.
  EXPECT_EQ(kRows, (std::vector<std::string>{"502 7 h", "503 forever", "501 5 min"}));
  EXPECT_EQ(QdIGGachaMgr::GetNeedCash(1), 100);
  EXPECT_EQ(QdIGGachaMgr::GetNeedCash(3), 0);

  // Showing another type refills the same list control and moves the check from the first tab to
  // the second, so pkList stays usable here.
  ASSERT_TRUE(QdIGGachaMgr::Instance().ShowItemList(pkGacha, 2));
  EXPECT_FALSE(Checked(L"CBTN_TAB0"));
  EXPECT_TRUE(Checked(L"CBTN_TAB1"));
  ASSERT_NE(pkList->FirstItem(), nullptr);
  EXPECT_EQ(pkList->FirstItem()->pWnd->GetControl(L"SFRM_USE_TIME")->Text(), L"3") << "unit 9 has no text";
  // Two different refusals: type 3 is within range but has no entries in the packet, while 4 lies
  // outside the three types.
  EXPECT_FALSE(QdIGGachaMgr::Instance().ShowItemList(pkGacha, 3)) << "a type without entries";
  EXPECT_FALSE(QdIGGachaMgr::Instance().ShowItemList(pkGacha, 4));
}

TEST_F(IGGachaTest, TheNextItemTurnsRoundItsListAndStartsAgainPastAShorterOne) {
  Dispatch(17505, kListHex);
  QdIGGachaMgr& kGacha = QdIGGachaMgr::Instance();
  std::vector<uint32_t> kDrawn;
  // Four draws from a list of three show the wrap: 502, 503, 501, then 502 again, which leaves the
  // index at 1.
  for (int i = 0; i < 4; ++i) kDrawn.push_back(kGacha.GetNextItemNo(1));
  EXPECT_EQ(kDrawn, (std::vector<uint32_t>{502, 503, 501, 502}));
  EXPECT_EQ(kGacha.GetNextItemNo(2), 601u);
  // Item number 0 means that nothing can be drawn, both for a type without entries (3) and for one
  // out of range (0).
  EXPECT_EQ(kGacha.GetNextItemNo(3), 0u);
  EXPECT_EQ(kGacha.GetNextItemNo(0), 0u);
  kGacha.GetNextItemNo(1);  // the index now 2
  // A new list with two entries for type 1 and no prices. The index survives the rebuild, so 2 now
  // points past the end of {502, 501}, and the draw has to start over instead of reading there.
  Dispatch(17505, "00 02 00 00 00 01 01 F5 01 00 00 03 00 00 00 00 05 00 01 01 F6 01 00 00 01 00 00 00 01 07 00 "
                  "00 00 00 00");
  EXPECT_EQ(kGacha.GetNextItemNo(1), 502u) << "an index past the shorter list starts from its first item";
}

TEST_F(IGGachaTest, AClassAbove50HasTheSecondGroupAndACutListKeepsTheLast) {
  // The class must be set before the list arrives, because the lists are filtered by class group
  // when they are built, not when an item is drawn.
  local.player.SetAbil(2, 51, false, false);
  Dispatch(17505, kListHex);
  EXPECT_EQ(QdIGGachaMgr::Instance().GetNextItemNo(1), 701u);
  EXPECT_EQ(QdIGGachaMgr::Instance().GetNextItemNo(2), 0u);
  ASSERT_TRUE(manager->Close(L"SFRM_INGAME_GACHA"));
  // Back to group 1 without a rebuild. Had the cut packet below caused one, the next draw would
  // give 502 instead of 701.
  local.player.SetAbil(2, 5, false, false);
  // Announces five entries but ends three bytes into the first. The packet has to be read whole
  // before anything is stored, hence the checks that prices, lists and window are untouched.
  Dispatch(17505, "00 05 00 00 00 01 01 F5");
  EXPECT_EQ(QdIGGachaMgr::GetNeedCash(2), 300) << "the cut list changed nothing";
  EXPECT_EQ(QdIGGachaMgr::Instance().GetNextItemNo(1), 701u) << "no rebuild from the last list";
  EXPECT_EQ(Gacha(), nullptr) << "a cut list opens no window";
}

TEST_F(IGGachaTest, CoinsAndCashSendTheirRequestsOnlyWhenThePlayerHasThem) {
  Dispatch(17505, kListHex);
  GiveCoins(98003060, 4, SItemPos(1, 3));
  GiveCoins(98003060, 2, SItemPos(1, 5));
  // Ability 570 is the cash the price is compared with: 150 covers type 1 at 100 but not type 2 at
  // 300.
  local.player.SetAbil64(570, 150, false, false);
  QdIGGachaMgr& kGacha = QdIGGachaMgr::Instance();
  PacketCapture::Sent().clear();
  // Type 1 is refused because the player has no coin for it, type 4 because it does not exist.
  // Type 2 goes through with the coins given above.
  EXPECT_FALSE(kGacha.SendUseCoin(1));
  EXPECT_FALSE(kGacha.SendUseCoin(4));
  EXPECT_TRUE(kGacha.SendUseCoin(2));
  EXPECT_FALSE(kGacha.SendUseCash(2)) << "300 is more than 150";
  EXPECT_FALSE(kGacha.SendUseCash(0));
  EXPECT_TRUE(kGacha.SendUseCash(1));
  QdIGGachaMgr::RequestList();
  // Exactly three requests, in call order, so the refused calls sent nothing. The coin request
  // ends in 01 03, the cell of the first stack, the cash request in the type 1, and the list
  // request in the flag 0.
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<std::vector<uint8_t>>{
                                       vtest::HexBytes("5D 44 01 03"), vtest::HexBytes("64 44 01"),
                                       vtest::HexBytes("60 44 00")}));
  EXPECT_TRUE(kGacha.CheckEnoughCash(3)) << "a type without a price costs nothing";

  // The count adds up both stacks, 4 + 2 = 6, and checks the button of each type the player has a
  // coin for.
  kGacha.UpdateCoinCount(Gacha());
  EXPECT_EQ(Gacha()->GetControl(L"SFRM_COIN_CNT1")->Text(), L"6") << "both stacks";
  EXPECT_EQ(Gacha()->GetControl(L"SFRM_COIN_CNT0")->Text(), L"0");
  EXPECT_FALSE(Checked(L"BTN_COIN0"));
  EXPECT_TRUE(Checked(L"BTN_COIN1"));
  // Works on the same three buttons as the coin update and overwrites its result: 100 is
  // affordable, 300 is not, and type 3 has no price and so passes.
  kGacha.UpdateCashEnough(Gacha());
  EXPECT_TRUE(Checked(L"BTN_COIN0"));
  EXPECT_FALSE(Checked(L"BTN_COIN1"));
  EXPECT_TRUE(Checked(L"BTN_COIN2"));
}

TEST_F(IGGachaTest, TheScriptFunctionsAnswerFalseOrZeroOutsideTheThreeTypes) {
  Dispatch(17505, kListHex);
  boxes.Clear();
  // Each answer lands in boxes in call order, booleans turned into strings first. Type 4 is not
  // affordable although it has no price, unlike type 3: the range check comes before the price.
  boxes.RunScript(
      "for _, v in ipairs({tostring(SendUseCoinIGGacha(4)), tostring(SendUseCashIGGacha(0)), GetNextItemNo(0), "
      "GetMyPlayerIGGachaCoinCnt(5), tostring(CheckEnoughIGGachaCash(4)), GetNeedCashIGGacha(9), "
      "GetNeedCashIGGacha(2), tostring(ShowItemListIGGacha(2)), GetNextItemNo(1)}) do boxes[#boxes + 1] = v end");
  EXPECT_EQ(boxes.Shown(), "false false 0 0 false 0 300 true 502");
}

TEST_F(IGGachaTest, AFailedUseShowsTheTextOfItsResultAndTellsTheWindow) {
  struct Case {
    const char* pcResult;
    int32_t iText;
  };
  // Results are four bytes, lowest first, so "19 45 00 80" is 0x80004519. The last case, 1, is
  // non-zero too and must still produce a text instead of passing as a success.
  const Case kCases[] = {{"19 45 00 80", 22020}, {"1A 45 00 80", 18053}, {"1B 45 00 80", 1923},
                         {"1C 45 00 80", 1240},  {"1D 45 00 80", 1900},  {"01 00 00 00", 790413}};
  manager->Activate(L"SFRM_INGAME_GACHA", false, L"");
  for (const Case& kCase : kCases) {
    texts.SetText(kCase.iText, L"<" + std::to_wstring(kCase.iText) + L">");
    warnings.warnings.clear();
    boxes.Clear();
    Dispatch(17502, kCase.pcResult);
    EXPECT_EQ(warnings.warnings, std::vector<std::wstring>{L"<" + std::to_wstring(kCase.iText) + L">"})
        << kCase.pcResult;
    // A failure still reaches the window, with item 0 in the icon and the script told of the
    // arrival, so that the script can end its waiting state.
    EXPECT_EQ(IconItem(), 0u);
    EXPECT_EQ(boxes.Shown(), "arrived");
  }
}

TEST_F(IGGachaTest, AnEarnedItemPlaysItsSoundsAndReachesTheWindow) {
  manager->Activate(L"SFRM_INGAME_GACHA", false, L"");
  Dispatch(17502, std::string("00 00 00 00 ") + kOneItemHex);
  EXPECT_EQ(IconItem(), 501u);
  EXPECT_EQ(boxes.Shown(), "arrived");
  EXPECT_EQ(media.ids, std::vector<std::wstring>{L"Item_Gachapon_Result"});
  // With the notice window open the same packet plays a firework sound ahead of the result sound,
  // so the expected ids depend on this line.
  manager->Activate(L"FRM_NOTIFY_EARN_INGACHA_ITEM", false, L"");
  media.ids.clear();
  Dispatch(17502, std::string("00 00 00 00 ") + kOneItemHex);
  EXPECT_EQ(media.ids, (std::vector<std::wstring>{L"Event_Firework", L"Item_Gachapon_Result"}));
  media.ids.clear();
  boxes.Clear();
  // Result 0 followed by an item count of 0: a success without an item makes no sound and does not
  // call the script.
  Dispatch(17502, "00 00 00 00 00 00 00 00");
  EXPECT_TRUE(media.ids.empty()) << "an empty vector earns nothing";
  EXPECT_EQ(boxes.Shown(), "");
}

TEST_F(IGGachaTest, EarningNewsIsANoticeOrAMaskedSlideLineByRegionAndGround) {
  struct Case {
    const char* pcRegion;
    int32_t iAttr;
    std::wstring kName;
    std::wstring kNotice;  // empty: no notice
    std::wstring kSlide;   // empty: no slide line
  };
  // Region, ground attribute and winner's name together choose the outcome: a notice, a slide line
  // or nothing. In a slide line the name keeps its first character and gets "**", so "Bo" becomes
  // "B**". Where wchar_t has 16 bits the emoji takes two units, and the mask has to keep both.
  const Case kCases[] = {
      {"", 1, L"Bo", L"Bo won Red hat", L""},
      {"TAIWAN", 1, L"Bo", L"", L""},
      {"TAIWAN", 0, L"Bo", L"", L"[news] B** won Red hat"},
      {"THAILAND", 0, L"\U0001F600x", L"", L"[news] \U0001F600** won Red hat"},
      {"JAPAN", 0, L"Me", L"Me won Red hat", L""},
  };
  for (const Case& kCase : kCases) {
    vtest::ServiceRegionScope kRegion(kCase.pcRegion);
    world.attr = kCase.iAttr;
    NewsSlideQueue().clear();
    boxes.Clear();
    QdBase_Item kItem;
    kItem.SetItemNo(501);
    kItem.SetCount(1);
    QdIGGachaMgr::ShowEarnNews(kCase.kName, kItem);
    const XUI::CXUI_Wnd* pkNotice = manager->FindOpen(L"FRM_NOTIFY_EARN_INGACHA_ITEM");
    EXPECT_EQ(pkNotice != nullptr ? pkNotice->Text() : std::wstring(), kCase.kNotice) << kCase.pcRegion;
    EXPECT_EQ(NewsSlideQueue().empty() ? std::wstring() : NewsSlideQueue().front().text, kCase.kSlide);
    if (!kCase.kSlide.empty()) {
      EXPECT_EQ(NewsSlideQueue().front().kind, 2);
      EXPECT_EQ(boxes.Shown(), "slide userdata");
      const XUI::CXUI_Wnd* pkNews = manager->FindOpen(L"FRM_ACHIEVE_NEWS");
      ASSERT_NE(pkNews, nullptr);
      EXPECT_TRUE(pkNews->GetControl(L"BTN_GREET_MSG")->IsClosed());
    }
    // Closes what this case opened, so that a notice left over from it is not found by FindOpen in
    // the next one.
    manager->CloseAll();
    manager->VDisplay();
  }
}

TEST_F(IGGachaTest, NewsOnAGroundThatHidesItIsDropped) {
  // Each of these attributes suppresses the notice. The same packet is sent again below with
  // attribute 1 and does show it, which proves that the packet itself is well formed.
  for (const int32_t iAttr : {35, 65, 8192}) {
    world.attr = iAttr;
    Dispatch(17506, std::string("02 00 00 00 42 00 6F 00 ") + kOneItemHex);
    EXPECT_EQ(manager->FindOpen(L"FRM_NOTIFY_EARN_INGACHA_ITEM"), nullptr) << iAttr;
  }
  world.attr = 1;
  Dispatch(17506, std::string("02 00 00 00 42 00 6F 00 ") + kOneItemHex);
  const XUI::CXUI_Wnd* pkNotice = manager->FindOpen(L"FRM_NOTIFY_EARN_INGACHA_ITEM");
  ASSERT_NE(pkNotice, nullptr);
  EXPECT_EQ(pkNotice->Text(), L"Bo won Red hat");
}

}  // namespace
