// The registration window of the player's market shop: opened beside the
// inventory and reset, its item and currency forms, the currency's rate,
// the typed cap and the check marks of its lists.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/features/trade/QdMarket.h"
#include "client/features/trade/lwMarketReg.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using markettest::Dispatch;
using markettest::DispatchReady;

// FRM_REG_TYPE0 and FRM_REG_TYPE1 each occur twice: under FRM_WINBG as the backdrop, and directly
// under the window with the edits. Tests must therefore start from the right parent. The window's
// X, Y and W decide where the inventory is expected, and REG_LINE is the template for the list's
// lines.
constexpr const char* kRegLayout = R"(<XUI>
  <FORM ID="FRM_AUCTION_MAIN" W="600" H="400">
    <FORM ID="FRM_SEARCH" W="10" H="10"/><FORM ID="FRM_SALE_LIST" W="10" H="10"/><FORM ID="FRM_SALE_REG" W="10" H="10"/>
  </FORM>
  <FORM ID="SFRM_ARTICLE_REG_WIN" X="100" Y="50" W="200" H="150">
    <CHECK_BUTTON ID="CBTN_REG_TYPE0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_REG_TYPE1" W="10" H="10"/>
    <CHECK_BUTTON ID="CBTN_REG_TYPE2" W="10" H="10"/>
    <FORM ID="FRM_WINBG" W="200" H="150">
      <FORM ID="FRM_REG_TYPE0" W="200" H="150"/>
      <FORM ID="FRM_REG_TYPE1" W="200" H="150">
        <FORM ID="FRM_REG_MONEY_TYPE1" W="10" H="10"/><FORM ID="FRM_REG_MONEY_TYPE2" W="10" H="10"/>
        <FORM ID="FRM_ARROW1" W="50" H="10"/><FORM ID="FRM_TEXT3" W="50" H="10"/>
        <BUTTON ID="BTN_SELL_VALUE" W="50" H="10"/><FORM ID="FRM_MONEY0" W="50" H="10"/>
        <FORM ID="FRM_MONEY1" W="50" H="10"/><FORM ID="FRM_RATE" W="50" H="10"/>
      </FORM>
    </FORM>
    <FORM ID="FRM_REG_TYPE0" W="200" H="150">
      <FORM ID="ICON_ITEM" W="40" H="40"/><FORM ID="FRM_REG_ITEM_NAME" W="100" H="10"/>
      <FORM ID="FRM_EXPCARD" W="10" H="10"/>
      <CHECK_BUTTON ID="CBTN_GOLD_SELL" W="10" H="10"/><CHECK_BUTTON ID="CBTN_CASH_SELL" W="10" H="10"/>
      <EDIT ID="EDT_SELL_GOLD" W="30" H="20"/><EDIT ID="EDT_SELL_SILVER" W="30" H="20"/>
      <EDIT ID="EDT_SELL_COPPER" W="30" H="20"/><EDIT ID="EDT_SELL_CASH" W="30" H="20"/>
    </FORM>
    <FORM ID="FRM_REG_TYPE1" W="200" H="150">
      <EDIT ID="EDT_SELL_VALUE" W="30" H="20"/><EDIT ID="EDT_SELL_COST" W="30" H="20"/>
      <FORM ID="FRM_MONEY0" W="50" H="10"/><FORM ID="FRM_MONEY1" W="50" H="10"/><FORM ID="FRM_RATE" W="50" H="10"/>
    </FORM>
    <BUTTON ID="BTN_OK" W="50" H="20"/>
  </FORM>
  <FORM ID="Inv" W="300" H="300"/>
  <FORM ID="REG_LINE" W="200" H="20">
    <CHECK_BUTTON ID="CBTN_ITEM_SELECT" W="10" H="10"/><FORM ID="IMG_SELECT" W="10" H="10"/>
  </FORM>
  <LIST ID="LIST_AUCTION_REG_ITEM" W="200" H="200" ELEMENT_ID="REG_LINE"/>
</XUI>)";

// Drives the lwMarketReg handlers on real windows. The shop state, the dispatch ports and g_pkTT
// lie outside the fixture, so SetUp prepares them and TearDown puts them back.
class MarketRegTest : public xuitest::XuiTest {
 protected:
  // Optional so that the scope begins in SetUp, after the layout is loaded and the dispatcher is
  // ready, and not when the fixture is constructed.
  std::optional<markettest::TradeInstallScope> trade;
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kRegLayout));
    ASSERT_TRUE(DispatchReady());
    trade.emplace();
    // The other three texts take this word for their %s, which gives "Gold for", "Price in Gold"
    // and "Sell Gold" on the currency form.
    texts.SetText(403257, L"Gold");
    texts.SetText(403263, L"%s for");
    texts.SetText(403258, L"Price in %s");
    texts.SetText(403260, L"Sell %s");
    g_pkTT = &texts;
    // The shop state lives in a singleton. If STATE_OPEN were left from another test, the window
    // would not open.
    QdMarket::Instance().m_iShopState = QdMarket::STATE_NONE;
  }
  void TearDown() override {
    QdMarket::Instance().m_iShopState = QdMarket::STATE_NONE;
    // The pointer refers to the texts member, so it has to be cleared before the fixture is
    // destroyed.
    g_pkTT = nullptr;
    Ports() = DispatchPorts();
    XuiTest::TearDown();
  }

  // Null until the window has been activated; the open shop test relies on this.
  XUI::CXUI_Wnd* Reg() { return manager->FindActive(L"SFRM_ARTICLE_REG_WIN"); }
  // The cast gives null for a control of another type, and callers use the result unchecked, so
  // the name must belong to an edit.
  XUI::CXUI_Edit* Edit(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
    return dynamic_cast<XUI::CXUI_Edit*>(pkParent->GetControl(pcId));
  }
  XUI::CXUI_CheckButton* Check(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(pkParent->GetControl(pcId));
  }
  // A missing window and one that is present but closed both count as not open.
  bool IsOpen(const wchar_t* pcId) {
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(pcId);
    return pkWnd != nullptr && !pkWnd->IsClosed();
  }

  // Owned here and lent to g_pkTT between SetUp and TearDown.
  QdTextLookup texts;
};

TEST_F(MarketRegTest, TheWindowOpensEmptyBesideTheInventoryAndClosesWithIt) {
  lwMarketReg::CallAddRegUI();
  ASSERT_NE(Reg(), nullptr);
  XUI::CXUI_Wnd* pkForm = Reg()->GetControl(L"FRM_REG_TYPE0");
  // From here to the disabled OK button, every control is put in the opposite of its reset state,
  // so that the second call has something to undo.
  Edit(pkForm, L"EDT_SELL_GOLD")->SetEditText(L"12", false);
  Edit(pkForm, L"EDT_SELL_CASH")->SetEditText(L"5", false);
  Check(pkForm, L"CBTN_CASH_SELL")->SetCheckState(true);
  Check(pkForm, L"CBTN_GOLD_SELL")->SetCheckState(false);
  Reg()->GetControl(L"BTN_OK")->SetEnable(false);
  // Calling again while the window is open resets it in place; pkForm stays valid and is read
  // again below.
  lwMarketReg::CallAddRegUI();
  EXPECT_EQ(Edit(pkForm, L"EDT_SELL_GOLD")->EditText(), L"");
  EXPECT_EQ(Edit(pkForm, L"EDT_SELL_CASH")->EditText(), L"");
  EXPECT_TRUE(Check(pkForm, L"CBTN_GOLD_SELL")->GetCheckState());
  EXPECT_FALSE(Check(pkForm, L"CBTN_CASH_SELL")->GetCheckState());
  EXPECT_FALSE(pkForm->GetControl(L"FRM_EXPCARD")->VIsVisible());
  EXPECT_TRUE(Reg()->GetControl(L"BTN_OK")->IsEnable());
  // 100 + 200 + 30 across, level with the window.
  XUI::CXUI_Wnd* pkInventory = manager->FindActive(L"Inv");
  ASSERT_NE(pkInventory, nullptr);
  EXPECT_EQ(pkInventory->Location().x, 330);
  EXPECT_EQ(pkInventory->Location().y, 50);
  // The inventory is raised to 5 while it stands beside the window and goes back to 0 when the
  // window closes.
  EXPECT_EQ(pkInventory->Priority(), 5);
  // Closing the registration window has to take the inventory with it, although only the former is
  // passed in.
  lwMarketReg::CloseAddRegUI(lwUIWnd(Reg()));
  EXPECT_FALSE(IsOpen(L"SFRM_ARTICLE_REG_WIN"));
  EXPECT_FALSE(IsOpen(L"Inv"));
  EXPECT_EQ(pkInventory->Priority(), 0);
}

TEST_F(MarketRegTest, AnOpenShopTakesNoRegistration) {
  QdMarket::Instance().m_iShopState = QdMarket::STATE_OPEN;
  lwMarketReg::CallAddRegUI();
  // Null, not merely closed: the call returned without ever activating the window.
  EXPECT_EQ(Reg(), nullptr);
}

TEST_F(MarketRegTest, TheRegisteredAnswerClosesTheWindow) {
  // This packet opens the market window, and market answers are dropped until that is there.
  Dispatch(16159, "");
  lwMarketReg::CallAddRegUI();
  // Without this check the test would also pass if the window had never opened.
  ASSERT_TRUE(IsOpen(L"SFRM_ARTICLE_REG_WIN"));
  // A failed registration (result 1) still closes it.
  Dispatch(16105, "01");
  EXPECT_FALSE(IsOpen(L"SFRM_ARTICLE_REG_WIN"));
}

TEST_F(MarketRegTest, TheCurrencyKindsSwitchTheFormsAndNameTheirMoney) {
  lwMarketReg::CallAddRegUI();
  XUI::CXUI_Wnd* pkBack = Reg()->GetControl(L"FRM_WINBG");
  XUI::CXUI_Wnd* pkMoney = Reg()->GetControl(L"FRM_REG_TYPE1");
  // Typed before the switch so that the empty text below proves that changing the form clears the
  // amount.
  Edit(pkMoney, L"EDT_SELL_VALUE")->SetEditText(L"9", false);
  // The button is not checked by the test; the handler sets the mark itself and clears it again
  // when kind 0 is chosen.
  lwMarketReg::OnClickChangeRegTabType(lwUIWnd(Reg()->GetControl(L"CBTN_REG_TYPE2")), 2);
  EXPECT_TRUE(Check(Reg(), L"CBTN_REG_TYPE2")->GetCheckState());
  EXPECT_FALSE(Reg()->GetControl(L"FRM_REG_TYPE0")->VIsVisible());
  EXPECT_FALSE(pkBack->GetControl(L"FRM_REG_TYPE0")->VIsVisible());
  EXPECT_TRUE(pkMoney->VIsVisible());
  XUI::CXUI_Wnd* pkDecor = pkBack->GetControl(L"FRM_REG_TYPE1");
  EXPECT_TRUE(pkDecor->VIsVisible());
  // Kind 2 shows the second money picture and hides the first. Both are in the backdrop's copy of
  // the form, not in the one with the edits.
  EXPECT_FALSE(pkDecor->GetControl(L"FRM_REG_MONEY_TYPE1")->VIsVisible());
  EXPECT_TRUE(pkDecor->GetControl(L"FRM_REG_MONEY_TYPE2")->VIsVisible());
  EXPECT_EQ(pkDecor->GetControl(L"FRM_ARROW1")->Text(), L"Gold for");
  EXPECT_EQ(pkDecor->GetControl(L"FRM_TEXT3")->Text(), L"Price in Gold");
  EXPECT_EQ(pkDecor->GetControl(L"BTN_SELL_VALUE")->Text(), L"Sell Gold");
  EXPECT_EQ(Edit(pkMoney, L"EDT_SELL_VALUE")->EditText(), L"");
  // Going back must restore the item form and drop the check mark of the kind just left.
  lwMarketReg::OnClickChangeRegTabType(lwUIWnd(Reg()->GetControl(L"CBTN_REG_TYPE0")), 0);
  EXPECT_FALSE(Check(Reg(), L"CBTN_REG_TYPE2")->GetCheckState());
  EXPECT_TRUE(Reg()->GetControl(L"FRM_REG_TYPE0")->VIsVisible());
  EXPECT_FALSE(pkMoney->VIsVisible());
}

TEST_F(MarketRegTest, TheRateOfAnAmountToItsPriceAndTheTypedCap) {
  lwMarketReg::CallAddRegUI();
  XUI::CXUI_Wnd* pkMoney = Reg()->GetControl(L"FRM_REG_TYPE1");
  struct Case {
    const wchar_t* amount;
    const wchar_t* price;
    const wchar_t* left;
    const wchar_t* right;
    const wchar_t* rate;
  };
  // Left is amount divided by price, and the rate is price divided by amount. 100 for 5 gives 20
  // to 1 and 5%; 4 for 3 gives 1.3333, kept to four decimals, and 75%. Whole results show no
  // decimals. An empty amount gives zeros everywhere, so nothing is divided by it.
  for (const Case& kCase : {Case{L"100", L"5", L"20", L"1", L"5%"}, Case{L"4", L"3", L"1.3333", L"1", L"75%"},
                            Case{L"7", L"7", L"1", L"1", L"100%"}, Case{L"", L"5", L"0", L"0", L"0%"}}) {
    Edit(pkMoney, L"EDT_SELL_VALUE")->SetEditText(kCase.amount, false);
    Edit(pkMoney, L"EDT_SELL_COST")->SetEditText(kCase.price, false);
    // The handler gets the form, not an edit, because it reads both edits and writes three texts
    // there.
    lwMarketReg::OnClickMoneyChangeRate(lwUIWnd(pkMoney));
    EXPECT_EQ(pkMoney->GetControl(L"FRM_MONEY0")->Text(), kCase.left) << kCase.amount;
    EXPECT_EQ(pkMoney->GetControl(L"FRM_MONEY1")->Text(), kCase.right) << kCase.amount;
    EXPECT_EQ(pkMoney->GetControl(L"FRM_RATE")->Text(), kCase.rate) << kCase.amount;
  }
  XUI::CXUI_Edit* pkValue = Edit(pkMoney, L"EDT_SELL_VALUE");
  // The cap is 30000 inclusive: 30001 falls to it, 30000 stays. The deduced pairs hold pointers,
  // so texts of different lengths share one type in this list.
  for (const auto& [pcTyped, pcKept] : {std::pair{L"70000", L"30000"}, std::pair{L"30001", L"30000"},
                                        std::pair{L"30000", L"30000"}, std::pair{L"12", L"12"}}) {
    pkValue->SetEditText(pcTyped, false);
    lwMarketReg::OnTickCheckChangeMaxValue(lwUIWnd(pkValue));
    EXPECT_EQ(pkValue->EditText(), pcKept) << pcTyped;
  }
}

TEST_F(MarketRegTest, ACheckedLineIsTheOnlyOne) {
  XUI::CXUI_Wnd* pkListWnd = manager->Activate(L"LIST_AUCTION_REG_ITEM", false, L"");
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkListWnd);
  ASSERT_NE(pkList, nullptr);
  // Each added line is its own window with its own button and picture, so the same control names
  // can be asked of both lines.
  XUI::CXUI_Wnd* pkFirst = pkList->AddItem(L"", 0)->pWnd;
  XUI::CXUI_Wnd* pkSecond = pkList->AddItem(L"", 0)->pWnd;
  // Only the button is passed; the handler finds its line and the other lines from there.
  lwMarketReg::ListItemCheckUpdate(lwUIWnd(pkFirst->GetControl(L"CBTN_ITEM_SELECT")));
  lwMarketReg::ListItemCheckUpdate(lwUIWnd(pkSecond->GetControl(L"CBTN_ITEM_SELECT")));
  // Checking the second line must undo both marks of the first, the button's state and the
  // picture.
  EXPECT_FALSE(Check(pkFirst, L"CBTN_ITEM_SELECT")->GetCheckState());
  EXPECT_FALSE(pkFirst->GetControl(L"IMG_SELECT")->VIsVisible());
  EXPECT_TRUE(Check(pkSecond, L"CBTN_ITEM_SELECT")->GetCheckState());
  EXPECT_TRUE(pkSecond->GetControl(L"IMG_SELECT")->VIsVisible());
}

}  // namespace
