// Articles registered from the registration window: an item priced in
// coins or cash, a currency amount for the other currency, the refusals,
// and withdrawing the selected line of the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/TradeInstall.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/lwMarketBrowse.h"
#include "client/features/trade/lwMarketReg.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItemWrapper.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using markettest::Dispatch;
using markettest::DispatchReady;
using markettest::GuidOf;

// ART_LINE is the template the list makes its lines from; its FRM_ITEM_CLICK starts hidden, and a
// visible one marks the selected line. FRM_REG_TYPE0 holds the fields for an item and
// FRM_REG_TYPE1 those for both currency kinds, so three type buttons share two forms.
constexpr const char* kArticleLayout = R"(<XUI>
  <FORM ID="ART_LINE" W="300" H="30">
    <FORM ID="FRM_ITEM_NAME" W="100" H="10"/>
    <FORM ID="FRM_ITEM_MONEY1" W="60" H="10">
      <FORM ID="FRM_GOLD" W="20" H="10"/><FORM ID="FRM_SILVER" W="20" H="10"/><FORM ID="FRM_COPPER" W="20" H="10"/>
    </FORM>
    <FORM ID="FRM_ITEM_MONEY2" W="60" H="10"/><FORM ID="FRM_ITEM_CLICK" W="300" H="30" IS_VISIBLE="0"/>
  </FORM>
  <FORM ID="FRM_AUCTION_MAIN" W="600" H="400">
    <BUTTON ID="BTN_SALE_RESULT" W="50" H="20"/><BUTTON ID="BTN_ACTION" W="50" H="20"/>
    <FORM ID="FRM_SEARCH" W="10" H="10"/><FORM ID="FRM_SALE_LIST" W="10" H="10"/>
    <FORM ID="FRM_SALE_REG" W="600" H="350">
      <CHECK_BUTTON ID="CBTN_SHOP_STYLE1" W="10" H="10"/><CHECK_BUTTON ID="CBTN_SHOP_STYLE2" W="10" H="10"/>
      <CHECK_BUTTON ID="CBTN_SHOP_STYLE3" W="10" H="10"/>
      <LIST ID="LIST_AUCTION_REG_ITEM" W="300" H="300" ELEMENT_ID="ART_LINE"/>
    </FORM>
  </FORM>
  <FORM ID="SFRM_ARTICLE_REG_WIN" W="200" H="150">
    <CHECK_BUTTON ID="CBTN_REG_TYPE0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_REG_TYPE1" W="10" H="10"/>
    <CHECK_BUTTON ID="CBTN_REG_TYPE2" W="10" H="10"/>
    <FORM ID="FRM_REG_TYPE0" W="200" H="150">
      <FORM ID="ICON_ITEM" W="40" H="40"/><FORM ID="FRM_REG_ITEM_NAME" W="100" H="10"/>
      <CHECK_BUTTON ID="CBTN_GOLD_SELL" W="10" H="10"/><CHECK_BUTTON ID="CBTN_CASH_SELL" W="10" H="10"/>
      <EDIT ID="EDT_SELL_GOLD" W="30" H="20"/><EDIT ID="EDT_SELL_SILVER" W="30" H="20"/>
      <EDIT ID="EDT_SELL_COPPER" W="30" H="20"/><EDIT ID="EDT_SELL_CASH" W="30" H="20"/>
    </FORM>
    <FORM ID="FRM_REG_TYPE1" W="200" H="150">
      <EDIT ID="EDT_SELL_VALUE" W="30" H="20"/><EDIT ID="EDT_SELL_COST" W="30" H="20"/>
    </FORM>
    <BUTTON ID="BTN_OK" W="50" H="20"/>
  </FORM>
</XUI>)";

// The bag slot that GiveItem fills in SetUp; the refusal test uses slot 9 as an empty one.
constexpr uint8_t kItemSlot = 4;

// Adds an open registration window and a player with one item to the shop page fixture, which
// supplies the page, the message boxes and the sent packets. The helpers write straight into the
// controls, and the tests then call lwMarketReg::AddRegItem, which reads the entry back from the
// window.
class MarketArticleTest : public markettest::ShopPageTest {
 protected:
  const char* Layout() const override { return kArticleLayout; }
  void SetUp() override {
    // The base comes first: the window manager, the texts and the player used below are its
    // members.
    ShopPageTest::SetUp();
    texts.SetText(403256, L"Cash");
    texts.SetText(403257, L"Gold");
    // The %s takes a currency name, so a refusal reads "no Gold" or "short of Cash" and shows
    // which of the two was meant.
    texts.SetText(403264, L"no %s");
    texts.SetText(403265, L"short of %s");
    window = manager->Activate(L"SFRM_ARTICLE_REG_WIN", false, L"");
    ASSERT_NE(window, nullptr);
    itemForm = window->GetControl(L"FRM_REG_TYPE0");
    moneyForm = window->GetControl(L"FRM_REG_TYPE1");
    GiveItem(kItemSlot);
  }
  // Item 5 of GUID 77.. in bag 1.
  void GiveItem(uint8_t bySlot) {
    // The item goes straight into the player's bag, with no server packet involved. Its GUID is
    // the one by which the article is looked up after registration.
    QdBase_Item kItem;
    kItem.SetItemNo(5);
    kItem.SetCount(1);
    kItem.Guid(GuidOf("77"));
    player.player.GetInven()->InsertItemList({QdItemWrapper(kItem, SItemPos(1, bySlot))});
  }
  // The icon's record names bag 1 and the slot in bytes 8 and 9.
  void DropOnIcon(uint8_t bySlot) {
    // A slot with nothing in it still makes a well-formed record, which is how the refusal test
    // offers an item that is not in the bag. The 5 and the 1 in front match the number and count
    // set by GiveItem.
    uint8_t abyRecord[12] = {5, 0, 0, 0, 1, 0, 0, 0, 1, bySlot, 0, 0};
    itemForm->GetControl(L"ICON_ITEM")->SetCustomData(abyRecord, sizeof(abyRecord));
  }
  void Type(XUI::CXUI_Wnd* pkForm, const wchar_t* pcId, const wchar_t* pcText) {
    dynamic_cast<XUI::CXUI_Edit*>(pkForm->GetControl(pcId))->SetEditText(pcText, false);
  }
  void Check(XUI::CXUI_Wnd* pkParent, const std::wstring& kId, bool bOn) {
    dynamic_cast<XUI::CXUI_CheckButton*>(pkParent->GetControl(kId))->SetCheckState(bOn);
  }
  // The values stay text and are not checked here, so a test can hand an empty, negative or
  // oversized field to the code under test.
  void Coins(const wchar_t* pcGold, const wchar_t* pcSilver, const wchar_t* pcCopper) {
    Type(itemForm, L"EDT_SELL_GOLD", pcGold);
    Type(itemForm, L"EDT_SELL_SILVER", pcSilver);
    Type(itemForm, L"EDT_SELL_COPPER", pcCopper);
  }
  // Kinds 1 and 2 share this form, with the amount in EDT_SELL_VALUE and the price in
  // EDT_SELL_COST. Kind 1 offers cash points for gold, kind 2 game money for cash. The buttons of
  // the other types are left as they are.
  void Currency(int iKind, const wchar_t* pcAmount, const wchar_t* pcCost) {
    Check(window, L"CBTN_REG_TYPE" + std::to_wstring(iKind), true);
    Type(moneyForm, L"EDT_SELL_VALUE", pcAmount);
    Type(moneyForm, L"EDT_SELL_COST", pcCost);
  }
  bool WindowOpen() {
    // Being found is not taken as enough: the window also has to say that it is not closed.
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(L"SFRM_ARTICLE_REG_WIN");
    return pkWnd != nullptr && !pkWnd->IsClosed();
  }
  static void RegisterArticles01And02() {
    // A failing ASSERT_EQ leaves just this helper, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. Added in this order, article 01 takes the first line of the page
    // and 02 the second.
    for (const char* pcGuid : {"01", "02"}) {
      tagShopRegItem kItem;
      tagShopArticle kArticle;
      kArticle.kItemGuid = GuidOf(pcGuid);
      ASSERT_EQ(QdMarket::Instance().AddRegArticle(kItem, kArticle, 0), 0);
    }
  }
  // The result is a reference into the shop's pending entries, so it holds for as long as that
  // entry stays there.
  const tagShopRegItem& OnlyPending() {
    const auto& kPending = QdMarket::Instance().m_kMyShop.Pending();
    EXPECT_EQ(kPending.size(), 1u);
    return kPending.begin()->second;
  }
  XUI::CXUI_Wnd* window = nullptr;
  XUI::CXUI_Wnd* itemForm = nullptr;
  XUI::CXUI_Wnd* moneyForm = nullptr;
};

TEST_F(MarketArticleTest, AnItemPricedInCoinsWaitsForTheShopAndIsListed) {
  Check(window, L"CBTN_REG_TYPE0", true);
  DropOnIcon(kItemSlot);
  Check(itemForm, L"CBTN_GOLD_SELL", true);
  Coins(L"12", L"34", L"56");
  lwMarketReg::AddRegItem(lwUIWnd(window));
  const tagShopRegItem& kPending = OnlyPending();
  EXPECT_EQ(kPending.kItemPos, SItemPos(1, kItemSlot));
  // 12 gold, 34 silver and 56 copper are 12 x 10,000 + 34 x 100 + 56 copper.
  EXPECT_EQ(kPending.i64Price, 123456);
  EXPECT_EQ(kPending.byMoneyType, 0);
  tagShopArticle kArticle;
  ASSERT_TRUE(QdMarket::Instance().FindRegArticle(GuidOf("77"), kArticle));
  EXPECT_EQ(kArticle.kItem.ItemNo(), 5);
  // With the shop in its starting state the article is kept on the client and no packet goes out.
  // The entry is finished, so the window closes.
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(WindowOpen());
  // The page shows it on the first of the free grade's five lines.
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(page->GetControl(L"LIST_AUCTION_REG_ITEM"));
  // There is one article, yet five lines: the grade's empty places are drawn too.
  ASSERT_EQ(pkList->VGetItemCount(), 5);
  XUI::CXUI_Wnd* pkLine = pkList->FirstItem()->pWnd;
  EXPECT_EQ(pkLine->GetControl(L"FRM_ITEM_MONEY1")->GetControl(L"FRM_SILVER")->Text(), L"34");
  EXPECT_EQ(boxes.Shown(), "");
}

TEST_F(MarketArticleTest, AClosedShopSendsTheCashPricedItemAndWaits) {
  // A suspended shop takes the other path: the registration goes to the server at once instead of
  // waiting on the client.
  QdMarket::Instance().m_iShopState = QdMarket::STATE_SUSPENDED;
  Check(window, L"CBTN_REG_TYPE0", true);
  DropOnIcon(kItemSlot);
  // Both price buttons are set here, gold off and cash on, so that exactly one kind of price is
  // chosen.
  Check(itemForm, L"CBTN_GOLD_SELL", false);
  Check(itemForm, L"CBTN_CASH_SELL", true);
  Type(itemForm, L"EDT_SELL_CASH", L"300");
  lwMarketReg::AddRegItem(lwUIWnd(window));
  // Bag 1 and the slot, cash, 300 (2C 01), no amount, an item.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("E6 3E 01 04 01 2C 01 00 00 00 00 00 00 00 00 00")}));
  // Nothing is settled until the server answers. The window stays, and its OK button is off, which
  // keeps a second click from sending the item again.
  EXPECT_TRUE(WindowOpen());
  EXPECT_FALSE(window->GetControl(L"BTN_OK")->IsEnable());
}

TEST_F(MarketArticleTest, AnItemWithoutAPlainPriceOrItemIsRefused) {
  struct Case {
    const wchar_t* gold;
    const wchar_t* silver;
    const wchar_t* copper;
    uint8_t slot;
    const char* box;
  };
  // The first three gold fields are empty, negative and followed by a space. 922,337,203,685,478
  // gold would be 9,223,372,036,854,780,000 copper, 4,193 more than a signed 64-bit number holds.
  // The last case has a good price and fails on its empty slot, with a message of its own.
  for (const Case& kCase : {Case{L"", L"0", L"0", kItemSlot, "403184/1"},
                            Case{L"-5", L"0", L"0", kItemSlot, "403184/1"},
                            Case{L"1 ", L"0", L"0", kItemSlot, "403184/1"},
                            Case{L"922337203685478", L"0", L"0", kItemSlot, "403184/1"},
                            Case{L"1", L"0", L"0", 9, "403018/1"}}) {
    // The recorder is emptied for each case, so the box that is compared belongs to this entry and
    // not to an earlier one.
    boxes.Clear();
    Check(window, L"CBTN_REG_TYPE0", true);
    DropOnIcon(kCase.slot);
    Coins(kCase.gold, kCase.silver, kCase.copper);
    lwMarketReg::AddRegItem(lwUIWnd(window));
    EXPECT_EQ(boxes.Shown(), kCase.box) << kCase.gold;
    EXPECT_TRUE(QdMarket::Instance().m_kMyShop.Pending().empty()) << kCase.gold;
  }
  // A refusal leaves the window open, so the entry can be corrected.
  EXPECT_TRUE(WindowOpen());
}

TEST_F(MarketArticleTest, CurrencyAmountsArePricedAndWeighedAgainstTheBalance) {
  // 100 cash points for 5 gold: 50,000 copper; 100 points needed.
  player.player.SetAbil64(570, 99, false, false);
  Currency(1, L"100", L"5");
  lwMarketReg::AddRegItem(lwUIWnd(window));
  EXPECT_EQ(boxes.Shown(), "short of Cash/1");
  EXPECT_TRUE(QdMarket::Instance().m_kMyShop.Pending().empty());
  // The fields still hold the first try's text, so raising ability 570, the cash balance, is
  // enough. A balance equal to the amount passes.
  player.player.SetAbil64(570, 100, false, false);
  lwMarketReg::AddRegItem(lwUIWnd(window));
  const tagShopRegItem& kPending = OnlyPending();
  // Five gold are 5 x 10,000 copper for the whole lot, not for a single point.
  EXPECT_EQ(kPending.i64Price, 50000);
  EXPECT_EQ(kPending.wCount, 100);
  EXPECT_EQ(kPending.bySpecialType, 1);
  EXPECT_EQ(kPending.byMoneyType, 0);
  // A currency has no place in the bag, so the position keeps its default. The article carries a
  // currency item instead, and that item's count is the amount.
  EXPECT_EQ(kPending.kItemPos, SItemPos());
  const tagShopArticle& kArticle = QdMarket::Instance().m_kMyShop.Articles().begin()->second;
  EXPECT_EQ(kArticle.kItem.ItemNo(), lwMarket::kGoldCurrencyItem);
  EXPECT_EQ(kArticle.kItem.Count(), 100);
  EXPECT_EQ(kArticle.byMoneyType, 0);
}

TEST_F(MarketArticleTest, GameMoneyForCashNeedsTenThousandCopperAPiece) {
  QdMarket::Instance().m_iShopState = QdMarket::STATE_SUSPENDED;
  // Ability 513 is the player's copper. Three pieces need 3 x 10,000, so 29,999 is refused and
  // 30,000 passes.
  player.player.SetAbil64(513, 29999, false, false);
  // Type 0 goes off before Currency turns type 2 on, because Currency itself clears no button.
  Check(window, L"CBTN_REG_TYPE0", false);
  Currency(2, L"3", L"70");
  lwMarketReg::AddRegItem(lwUIWnd(window));
  EXPECT_EQ(boxes.Shown(), "short of Gold/1");
  player.player.SetAbil64(513, 30000, false, false);
  lwMarketReg::AddRegItem(lwUIWnd(window));
  // No place, money kind 0, 70 (46), three pieces, kind 2.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("E6 3E 00 00 00 46 00 00 00 00 00 00 00 03 00 02")}));
}

// An amount past 16 bits is cut to them: 70,000 registers 4,464.
TEST_F(MarketArticleTest, ACurrencyAmountPastSixteenBitsIsCut) {
  player.player.SetAbil64(570, 1000000, false, false);
  Currency(1, L"70000", L"5");
  lwMarketReg::AddRegItem(lwUIWnd(window));
  EXPECT_EQ(boxes.Shown(), "");
  // 70,000 - 65,536 = 4,464. The price does not depend on the amount: 5 gold stay 50,000 copper.
  EXPECT_EQ(OnlyPending().wCount, 4464);
  EXPECT_EQ(OnlyPending().i64Price, 50000);
}

TEST_F(MarketArticleTest, CurrencyAmountsOrPricesPastTheirSizeAreRefused) {
  // A balance of a million points keeps the shortage message out of these cases.
  player.player.SetAbil64(570, 1000000, false, false);
  struct Case {
    const wchar_t* amount;
    const wchar_t* cost;
    const char* box;
  };
  // 65,536 cut to 16 bits is no amount.
  for (const Case& kCase : {Case{L"65536", L"5", "no Gold/1"}, Case{L"0", L"5", "no Gold/1"},
                            Case{L"10", L"0", "no Cash/1"}, Case{L"10", L"-1", "no Cash/1"},
                            Case{L"10", L"922337203685478", "no Cash/1"}}) {
    // An amount of zero, whether typed or left over after the cut, names Gold in its message. A
    // zero, negative or overflowing price names Cash, so the box tells which field was refused.
    boxes.Clear();
    Currency(1, kCase.amount, kCase.cost);
    lwMarketReg::AddRegItem(lwUIWnd(window));
    EXPECT_EQ(boxes.Shown(), kCase.box) << kCase.amount << " " << kCase.cost;
  }
  EXPECT_TRUE(QdMarket::Instance().m_kMyShop.Pending().empty());
}

TEST_F(MarketArticleTest, TheSelectedLineIsWithdrawn) {
  ASSERT_NO_FATAL_FAILURE(RegisterArticles01And02());
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(page->GetControl(L"LIST_AUCTION_REG_ITEM"));
  // Disabled first, so that finding it enabled afterwards shows that DelRegListItem turned it on.
  main->GetControl(L"BTN_ACTION")->SetEnable(false);
  // Showing a line's FRM_ITEM_CLICK is what selects it; the second line holds article 02.
  pkList->NextItem(pkList->FirstItem())->pWnd->GetControl(L"FRM_ITEM_CLICK")->VVisible(true);
  lwMarketReg::DelRegListItem(lwUIWnd(page));
  tagShopArticle kLeft;
  EXPECT_TRUE(QdMarket::Instance().FindRegArticle(GuidOf("01"), kLeft));
  EXPECT_FALSE(QdMarket::Instance().FindRegArticle(GuidOf("02"), kLeft));
  // The pending entry leaves together with its article.
  EXPECT_EQ(QdMarket::Instance().m_kMyShop.Pending().size(), 1u);
  EXPECT_TRUE(main->GetControl(L"BTN_ACTION")->IsEnable());
  // The redrawn page has no line selected: nothing more is withdrawn.
  lwMarketReg::DelRegListItem(lwUIWnd(page));
  // The redraw gave the lines back with their marks hidden, so the second call has no line to act
  // on.
  EXPECT_TRUE(QdMarket::Instance().FindRegArticle(GuidOf("01"), kLeft));
  EXPECT_EQ(pkList->VGetItemCount(), 5);
  EXPECT_EQ(boxes.Shown(), "");
}

// The registration tab's action button withdraws the selected line and is
// then disabled.
TEST_F(MarketArticleTest, TheRegistrationTabsActionWithdrawsTheSelectedLine) {
  ASSERT_NO_FATAL_FAILURE(RegisterArticles01And02());
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(page->GetControl(L"LIST_AUCTION_REG_ITEM"));
  pkList->FirstItem()->pWnd->GetControl(L"FRM_ITEM_CLICK")->VVisible(true);
  // MarketAction chooses what to do by the current tab, so the tab is set before the call.
  QdMarket::Instance().m_byCurTab = lwMarket::TAB_SALE_REG;
  XUI::CXUI_Wnd* pkAction = main->GetControl(L"BTN_ACTION");
  pkAction->SetEnable(true);
  lwMarketBrowse::MarketAction(lwUIWnd(pkAction));
  tagShopArticle kLeft;
  EXPECT_FALSE(QdMarket::Instance().FindRegArticle(GuidOf("01"), kLeft));
  EXPECT_TRUE(QdMarket::Instance().FindRegArticle(GuidOf("02"), kLeft));
  EXPECT_FALSE(pkAction->IsEnable());
  // The search tab's button does nothing but go off.
  QdMarket::Instance().m_byCurTab = lwMarket::TAB_SEARCH;
  pkAction->SetEnable(true);
  // The remaining article's line is marked again, so its survival comes from the tab and not from
  // a missing selection.
  pkList->FirstItem()->pWnd->GetControl(L"FRM_ITEM_CLICK")->VVisible(true);
  lwMarketBrowse::MarketAction(lwUIWnd(pkAction));
  EXPECT_TRUE(QdMarket::Instance().FindRegArticle(GuidOf("02"), kLeft));
  EXPECT_FALSE(pkAction->IsEnable());
}

}  // namespace
