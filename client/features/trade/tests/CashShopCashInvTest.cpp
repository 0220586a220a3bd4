/*
 * Works the shop's inventory panel as its buttons and scripts do and checks the icons, page data,
 * message boxes and sent moves that result. Tab 0 shows container 4, tab 1 container 6 and tab 2
 * the basket, in pages of 36 places. The icons carry the container and the slot they stand for, so
 * a page has to be drawn before places are ticked: the move and renew calls act on the checked
 * places of the page on show. Windows, player, texts and recorded boxes come from the base
 * fixture, while the shop and item singletons are filled and emptied here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "client/script/QdScriptState.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CashShopRecords.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "client/script/ScriptCall.h"
#include "base/memory/TSingleton.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

// The shop's info panel: 36 icons, basket cells and check buttons built six
// by six, the move and renew buttons, the page frame with its two steps
// and the three title tabs; the renew dialog the renew opens.
constexpr const char* kPanelLayout = R"(<XUI>
  <FORM ID="FRM_CASH_SHOP" W="600" H="400">
    <FORM ID="SFRM_INFO" W="300" H="300">
      <ICON ID="ICN_CASH_INV" W="40" H="40" ICON_GRP="4"/>
      <BUILD ID="BLD_ICON" TARGET_ID="ICN_CASH_INV" X_COUNT="6" Y_COUNT="6" X_GAB="42" Y_GAB="42"/>
      <FORM ID="FRM_BASKET_ICON" W="40" H="40"/>
      <BUILD ID="BLD_ICON2" TARGET_ID="FRM_BASKET_ICON" X_COUNT="6" Y_COUNT="6" X_GAB="42" Y_GAB="42"/>
      <CHECK_BUTTON ID="BTN_SLOT_SELECT" W="10" H="10"/>
      <BUILD ID="BLD_SELECT" TARGET_ID="BTN_SLOT_SELECT" X_COUNT="6" Y_COUNT="6" X_GAB="42" Y_GAB="42"/>
      <BUTTON ID="BTN_MOVEITEM" W="40" H="20"/><BUTTON ID="BTN_RENEWITEM" W="40" H="20"/>
      <FORM ID="FRM_PAGE" W="100" H="20">
        <BUTTON ID="BTN_PREV" W="10" H="10"/><BUTTON ID="BTN_NEXT" W="10" H="10"/>
      </FORM>
      <FORM ID="SFRM_CASH_TITLE" W="100" H="20">
        <CHECK_BUTTON ID="BTN_TITLE_TAB0" W="10" H="10"/><CHECK_BUTTON ID="BTN_TITLE_TAB1" W="10" H="10"/>
        <CHECK_BUTTON ID="BTN_TITLE_TAB2" W="10" H="10"/>
      </FORM>
    </FORM>
  </FORM>
  <FORM ID="SFRM_CASHSHOP_RENEW" W="200" H="100">
    <FORM ID="FRM_NAME" W="50" H="10"/><FORM ID="FRM_COST" W="50" H="10"/><FORM ID="FRM_CASH" W="50" H="10"/>
    <FORM ID="FRM_TOTAL" W="50" H="10"/>
  </FORM>
</XUI>)";

// Items 30301 (sold by goods 101) and 30302 (sold by nothing) are defined;
// 30399 is not.
constexpr int32_t kSoldItem = 30301;
constexpr int32_t kUnsoldItem = 30302;
constexpr int32_t kUnknownItem = 30399;

// Goods 101 delivers item 30301 at one article of 7 periods (unit 1),
// price 300, renew price 90.
CONT_CASHSHOP_TABLE2 Catalogue() {
  SCashShopRecord2 goods;
  goods.iValue1 = 101;
  goods.iValue2 = 1;
  goods.kText2 = L"Red potion";
  // The low 32 bits are the item number and the high ones the count, so this is one piece of item
  // 30301.
  goods.kValues = {kSoldItem | (uint64_t{1} << 32)};
  std::array<uint8_t, 28> block{};
  const vtest::Bytes hex = vtest::HexBytes(
      "07 00 00 00 2C 01 00 00 00 00 00 00 5A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01");
  std::copy(hex.begin(), hex.end(), block.begin());
  // Bytes 4-7 hold the price, 2C 01 for 300, and bytes 12-15 the renew price, 5A for 90. The two
  // differ so that a test can tell which of them a dialog shows.
  goods.kBlocks.kBlocks[{1, 7, 0, 0, 0}] = block;
  return {{101, goods}};
}

class CashShopCashInvTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartWith(kPanelLayout));
    panel = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"SFRM_INFO");
    ASSERT_NE(panel, nullptr);
    {
      // The braces limit the lock to the registration, so it is free again before a test calls a
      // script.
      QdScriptState::Lock guard(QdScriptState::Instance());
      lwUIWnd::Register(guard.GetState());
    }
    // These texts show as their number in angle brackets, so a button's wording can be checked by
    // its id.
    for (int32_t text : {1889, 1888, 1842, 790259, 790260}) texts.SetText(text, L"<" + std::to_wstring(text) + L">");
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    // The item row points to an ability row of the same number, so both maps get an entry for each
    // defined item. Item 30399 is left out of both on purpose of the cases without a definition.
    for (int32_t itemNo : {kSoldItem, kUnsoldItem}) {
      tagTblDefItem row;
      row.m0[0] = itemNo;
      row.abilRows[0] = itemNo;
      rows[tagTBL_KEY<int>(itemNo)] = row;
      abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{5014, 1}});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
    QdCashShop::Instance().Clear();
    QdCashShop::Instance().Build(markettest::GuidOf("C1"), Catalogue(), {});
    local.player.SetAbil64(570, 500, false, false);
  }
  void TearDown() override {
    QdCashShop::Instance().Clear();
    // Empty maps take the definitions out of the shared manager again, as it outlives the test.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    TradeWindowTest::TearDown();
  }

  // Puts one piece straight into a container: the kind is 4 or 6 as the tabs show them, the slot
  // counts from 0. A timed item is one with the time limit set in its enchant data, which a renew
  // asks for.
  void Give(int32_t itemNo, uint8_t kind, uint8_t slot, bool timed = false) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    if (timed) item.EnchantInfo().Set(SEnchantInfo::kTimeLimit, 1);
    ASSERT_EQ(local.player.GetInven()->SetItemDirect(item, SItemPos(kind, slot)), Kt::S_OK);
  }
  XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* parent, const std::wstring& id) {
    XUI::CXUI_Wnd* child = parent->GetControl(id);
    // ASSERT cannot be used in a function that returns a value, so a missing child is reported
    // here and null goes back to the caller.
    EXPECT_NE(child, nullptr) << MB(id);
    return child;
  }
  // The panel's layout numbers the built icons from 0, six to a row, so icon 7 is the second one
  // of the second row.
  XUI::CXUI_Icon* Icon(int32_t n) {
    return dynamic_cast<XUI::CXUI_Icon*>(Child(panel, L"ICN_CASH_INV" + std::to_wstring(n)));
  }
  // Copied out of the packed icon record.
  int32_t Group(int32_t n) {
    const XUI::tagIconRecord record = Icon(n)->IconInfo();
    return record.group;
  }
  uint32_t Key(int32_t n) {
    const XUI::tagIconRecord record = Icon(n)->IconInfo();
    return record.key;
  }
  XUI::CXUI_CheckButton* Check(XUI::CXUI_Wnd* parent, const std::wstring& id) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(Child(parent, id));
  }
  void Tick(int32_t n) { Check(panel, L"BTN_SLOT_SELECT" + std::to_wstring(n))->SetCheckState(true); }
  bool Ticked(int32_t n) { return Check(panel, L"BTN_SLOT_SELECT" + std::to_wstring(n))->GetCheckState(); }
  XUI::CXUI_Wnd* PageFrame() { return Child(panel, L"FRM_PAGE"); }
  XUI::CXUI_CheckButton* Tab(int32_t n) {
    return Check(Child(panel, L"SFRM_CASH_TITLE"), L"BTN_TITLE_TAB" + std::to_wstring(n));
  }
  // The page frame's two bytes: page, then page count.
  std::string PageData() {
    // The filler bytes make a copy that did not happen read as 238/238, which cannot be taken for
    // page 0.
    uint8_t data[2] = {0xEE, 0xEE};
    EXPECT_TRUE(PageFrame()->CopyCustomDataTo(data, sizeof data));
    return std::to_string(data[0]) + "/" + std::to_string(data[1]);
  }
  // The step, 1 or -1, is stored on the button as the four bytes that the click handler reads; the
  // page itself is kept on the frame around it.
  void ClickStep(const wchar_t* button, int32_t step) {
    XUI::CXUI_Wnd* wnd = Child(PageFrame(), button);
    wnd->SetCustomData(&step, sizeof step);
    lwCashShop::OnClickChangePage(lwUIWnd(wnd));
  }
  // The item moves sent, as "x,y>x,y" of their source and target bytes.
  std::vector<std::string> Moves() {
    std::vector<std::string> moves;
    for (const std::vector<uint8_t>& sent : warnings.sent) {
      // Other messages are recorded in the same list, so only those with this opening pair and all
      // four position bytes are taken. The length is tested first, before any byte is read.
      if (sent.size() < 6 || sent[0] != 0x3B || sent[1] != 0x30) continue;
      moves.push_back(std::to_string(sent[2]) + "," + std::to_string(sent[3]) + ">" + std::to_string(sent[4]) + "," +
                      std::to_string(sent[5]));
    }
    return moves;
  }

  XUI::CXUI_Wnd* panel = nullptr;
};

TEST_F(CashShopCashInvTest, EachTabShowsItsContainerOrTheBasketWithItsButtonTexts) {
  struct Case {
    int32_t kind;
    int32_t page;
    bool icons;
    int32_t group;
    uint32_t keyOfIcon7;
    const char* move;
    const char* renew;
  };
  // Adds a second page of 36 slots to container 4, which the first case needs: icon 7 on page 1
  // stands for slot 36 + 7 = 43.
  local.player.GetInven()->ExtendSlots(4, 36);
  ASSERT_EQ(QdCashShop::Instance().AddBasketGoods(101), 0);
  const Case cases[] = {
      {0, 1, true, 4, 43, "<1889>", "<1842>"},
      {1, 0, true, 6, 7, "<1888>", "<1842>"},
      {2, 0, false, 6, 7, "<790259>", "<790260>"},
  };
  for (const Case& c : cases) {
    // The order of the cases matters. The basket tab hides the icons without redrawing them, so
    // its row expects the group 6 and key 7 left there by the case before.
    lwCashShop::SetCashInvPage(panel, c.kind, c.page);
    EXPECT_EQ(Icon(7)->VIsVisible(), c.icons) << c.kind;
    if (c.icons) EXPECT_FALSE(Child(panel, L"FRM_BASKET_ICON7")->VIsVisible()) << c.kind;
    EXPECT_EQ(Group(7), c.group) << c.kind;
    EXPECT_EQ(Key(7), c.keyOfIcon7) << c.kind;
    EXPECT_EQ(MB(Child(panel, L"BTN_MOVEITEM")->Text()), c.move) << c.kind;
    EXPECT_EQ(MB(Child(panel, L"BTN_RENEWITEM")->Text()), c.renew) << c.kind;
  }
  XUI::CXUI_Wnd* basketCell = Child(panel, L"FRM_BASKET_ICON0");
  int32_t goodsNo = 0;
  // The cell of the first basket slot carries the number of the goods in it.
  EXPECT_TRUE(basketCell->CopyCustomDataTo(&goodsNo, sizeof goodsNo));
  EXPECT_EQ(goodsNo, 101) << "the basket tab draws the basket";
}

TEST_F(CashShopCashInvTest, ThePageFrameShowsPastOneContainerPage) {
  lwCashShop::SetCashInvPage(panel, 0, 0);
  EXPECT_FALSE(PageFrame()->VIsVisible()) << "36 slots are one page";

  // A 37th slot is enough for a second page, since a page begun counts as a whole one.
  ASSERT_TRUE(local.player.GetInven()->ExtendSlots(4, 1));
  int32_t pages = 0;
  EXPECT_TRUE(lwCashShop::GetCashInvPageCount(4, pages));
  EXPECT_EQ(pages, 2);
  lwCashShop::SetCashInvPage(panel, 0, 0);
  EXPECT_TRUE(PageFrame()->VIsVisible());
  // The text counts pages from 1 for the player, the stored data from 0.
  EXPECT_EQ(MB(PageFrame()->Text()), "1");
  EXPECT_EQ(PageData(), "0/2");
}

TEST_F(CashShopCashInvTest, PagingStaysInsideTheContainerAndKeepsTheTab) {
  ASSERT_TRUE(local.player.GetInven()->ExtendSlots(4, 1));
  // The chosen tab is checked and locked against clicks, so a second click cannot uncheck it.
  lwCashShop::SelectCashInvType(lwUIWnd(Tab(0)), 0);
  EXPECT_TRUE(Tab(0)->GetCheckState());
  EXPECT_TRUE(Tab(0)->IsClickLock());

  ClickStep(L"BTN_NEXT", 1);
  EXPECT_EQ(PageData(), "1/2");
  // The first icon of page 1 stands for slot 36, so the page change has reached the icons and not
  // just the frame's data.
  EXPECT_EQ(Key(0), 36u);
  EXPECT_EQ(MB(PageFrame()->Text()), "2");

  ClickStep(L"BTN_NEXT", 1);
  EXPECT_EQ(PageData(), "1/2") << "past the last page nothing moves";
  EXPECT_EQ(Key(0), 36u);

  ClickStep(L"BTN_PREV", -1);
  // The first step back goes from page 1 to 0; the second has nowhere to go and leaves the page as
  // it is.
  ClickStep(L"BTN_PREV", -1);
  EXPECT_EQ(PageData(), "0/2") << "before the first page nothing moves";
  EXPECT_EQ(Group(0), 4);
}

TEST_F(CashShopCashInvTest, ChoosingATabReleasesTheOtherTabs) {
  // Puts tab 0 by hand into the state of a chosen tab, so there is something to release.
  Tab(0)->SetCheckState(true);
  Tab(0)->SetClickLock(true);
  lwCashShop::SelectCashInvType(lwUIWnd(Tab(1)), 1);
  EXPECT_FALSE(Tab(0)->GetCheckState());
  EXPECT_FALSE(Tab(0)->IsClickLock());
  EXPECT_TRUE(Tab(1)->GetCheckState());
  EXPECT_TRUE(Tab(1)->IsClickLock());
  EXPECT_EQ(Group(0), 6);

  // A null window is accepted and ignored: the tab chosen before stays checked.
  lwCashShop::SelectCashInvType(lwUIWnd(nullptr), 0);
  EXPECT_TRUE(Tab(1)->GetCheckState()) << "no tab changes nothing";
}

TEST_F(CashShopCashInvTest, TheCheckedItemsMoveToTheOtherContainer) {
  // Draws container 4 first, because the icons must know their slots before the ticks on them mean
  // anything.
  lwCashShop::SetCashInvPage(panel, 0, 0);
  Give(kSoldItem, 4, 0);
  Give(kUnsoldItem, 4, 3);
  Give(kUnknownItem, 4, 5);
  // Occupies the first place of the target container, so the moves have to begin at slot 1.
  Give(kSoldItem, 6, 0);
  for (int32_t n : {0, 3, 5, 8}) Tick(n);
  lwCashShop::SelectItemMoveToInv(lwUIWnd(panel));
  // The two items get different targets, 6,1 and 6,2, although the first move has only been sent
  // and its place still looks empty. The places 5 and 8 send nothing and do not stop the others.
  EXPECT_EQ(Moves(), (std::vector<std::string>{"4,0>6,1", "4,3>6,2"}));
  EXPECT_FALSE(Ticked(0));
  EXPECT_FALSE(Ticked(3));
  EXPECT_TRUE(Ticked(5)) << "an item without definition stays checked";
  EXPECT_TRUE(Ticked(8)) << "an empty place stays checked";
  EXPECT_EQ(boxes.Shown(), "");
}

TEST_F(CashShopCashInvTest, AMoveWithoutRoomForEveryItemMovesNothing) {
  lwCashShop::SetCashInvPage(panel, 1, 0);
  for (uint8_t slot = 0; slot < 3; ++slot) Give(kSoldItem, 6, slot);
  // Fills 34 of the 36 slots of container 4. Two places remain for the three checked items, so the
  // call must find the lack of room before it sends the first move.
  for (uint8_t slot = 0; slot < 34; ++slot) Give(kUnsoldItem, 4, slot);
  for (int32_t n : {0, 1, 2}) Tick(n);
  lwCashShop::SelectItemMoveToInv(lwUIWnd(panel));
  EXPECT_EQ(boxes.Shown(), "700037/1");
  EXPECT_TRUE(Moves().empty());
}

// The refusals go from nothing checked, over two items checked, one without a time limit and one
// that no goods sells, to one without a definition, and each has its own box.
TEST_F(CashShopCashInvTest, ARenewNeedsOneCheckedTimedItemThatGoodsSell) {
  struct Case {
    std::vector<int32_t> ticked;
    const char* box;
  };
  lwCashShop::SetCashInvPage(panel, 0, 0);
  Give(kSoldItem, 4, 0, true);
  Give(kSoldItem, 4, 1);
  Give(kUnsoldItem, 4, 2, true);
  Give(kUnknownItem, 4, 3, true);
  const Case cases[] = {
      {{}, "1849/1"},
      {{0, 1}, "1844/1"},
      {{1}, "1845/1"},
      {{2}, "1909/1"},
      {{3}, "22020/1"},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    for (int32_t n : c.ticked) Tick(n);
    lwCashShop::SelectItemReNew(lwUIWnd(panel));
    EXPECT_EQ(boxes.Shown(), c.box) << c.ticked.size();
    // A refused renew takes the ticks away again. The next case depends on it, as a tick left over
    // would count as a second checked item.
    for (int32_t n : c.ticked) EXPECT_FALSE(Ticked(n)) << n;
  }
  EXPECT_EQ(manager->FindActive(L"SFRM_CASHSHOP_RENEW"), nullptr);

  boxes.Clear();
  Tick(0);
  lwCashShop::SelectItemReNew(lwUIWnd(panel));
  EXPECT_EQ(boxes.Shown(), "");
  XUI::CXUI_Wnd* dialog = manager->FindActive(L"SFRM_CASHSHOP_RENEW");
  ASSERT_NE(dialog, nullptr);
  // The dialog asks the renew price 90 and not the purchase price 300.
  EXPECT_EQ(MB(dialog->GetControl(L"FRM_COST")->Text()), "90");
  // The shop remembers the place of the item, container 4 and slot 0, while the dialog is open.
  EXPECT_EQ(QdCashShop::Instance().GetRenewItemPos(), SItemPos(4, 0));
}

TEST_F(CashShopCashInvTest, APlaceHoldsSomethingWhenItsItemOrBasketGoodsIsThere) {
  lwCashShop::SetCashInvPage(panel, 0, 0);
  Give(kSoldItem, 4, 2);
  // The flag chooses what is looked up: false reads an icon's container and slot, true a basket
  // cell's slot.
  EXPECT_TRUE(lwCashShop::ExistPosInItem(lwUIWnd(Icon(2)), false));
  EXPECT_FALSE(lwCashShop::ExistPosInItem(lwUIWnd(Icon(3)), false));
  EXPECT_FALSE(lwCashShop::ExistPosInItem(lwUIWnd(nullptr), false));

  ASSERT_EQ(QdCashShop::Instance().AddBasketGoods(101), 0);
  EXPECT_TRUE(lwCashShop::ExistPosInItem(lwUIWnd(Child(panel, L"FRM_BASKET_ICON0")), true));
  // Only the first basket slot is filled, so the second cell has nothing to find.
  EXPECT_FALSE(lwCashShop::ExistPosInItem(lwUIWnd(Child(panel, L"FRM_BASKET_ICON1")), true));
  EXPECT_FALSE(lwCashShop::ExistPosInItem(lwUIWnd(Child(panel, L"BTN_MOVEITEM")), false)) << "not an icon";
}

// The shop's script names reach the panel.
TEST_F(CashShopCashInvTest, TheScriptNamesReachThePanel) {
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    // Registered in a scope of its own, so the lock is released before the script calls below.
    lwCashShop::RegisterWrapper(guard.GetState());
  }
  Give(kSoldItem, 4, 2);
  // The kind comes from the second argument and not from the tab that is passed. Tab 1 ends up
  // checked, but kind 0 draws container 4, which is why icon 2 finds the item put there.
  CallScript("SelectCashInvType", lwUIWnd(Tab(1)), 0);
  EXPECT_TRUE(Tab(1)->GetCheckState());
  EXPECT_TRUE(CallScriptBool("ExistPosInItem", lwUIWnd(Icon(2)), false));
  CallScript("SelectItemReNew", lwUIWnd(panel));
  // No place is ticked, so the renew called from the script ends in the box for an empty choice.
  EXPECT_EQ(boxes.Shown(), "1849/1");
}

}  // namespace
