/*
 * Drives the mileage controls of the cash-shop buy dialog and checks the balances it shows.
 * Abilities 570 and 600 of the local player supply cash and mileage, and the QdCashShop singleton
 * holds the price and the use-mileage flag, so a test sets what it needs before calling a function
 * on the dialog. An update reads the typed amount from EDT_DP, writes the accepted one back,
 * stores it on CBTN_USER_DP and refreshes the totals. The singleton is cleared after each test, so
 * no price or flag reaches the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/ServiceRegionScope.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

// SFRM_DPNUM_BG, EDT_DP, CBTN_USER_DP and BTN_CASH belong together: SetMileageUseVisible changes a
// dialog only when it has all four.
constexpr const char* kDialogLayout = R"(<XUI>
  <FORM ID="SFRM_CASHSHOP_BUY" W="300" H="100"><BUTTON ID="BTN_BUY" W="10" H="10"/>
    <FORM ID="FRM_TOTAL" W="50" H="10"/><FORM ID="FRM_TOTAL_HAPPYCOIN" W="50" H="10"/>
    <FORM ID="FRM_TOTAL_TOL" W="50" H="10"/><EDIT ID="EDT_DP" W="50" H="10"/>
    <FORM ID="SFRM_DPNUM_BG" W="50" H="10"/><CHECK_BUTTON ID="CBTN_USER_DP" W="10" H="10"/>
    <BUTTON ID="BTN_CASH" W="10" H="10"/></FORM>
</XUI>)";

class CashShopMileageTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartWith(kDialogLayout));
    dialog = manager->Activate(L"SFRM_CASHSHOP_BUY", false, L"");
    ASSERT_NE(dialog, nullptr);
  }
  void TearDown() override {
    QdCashShop::Instance().Clear();
    TradeWindowTest::TearDown();
  }
  std::string Text(const wchar_t* pcId) { return MB(dialog->GetControl(pcId)->Text()); }
  // The cast gives null unless the layout declares EDT_DP as an EDIT, and callers use the result
  // directly.
  XUI::CXUI_Edit* Edit() { return dynamic_cast<XUI::CXUI_Edit*>(dialog->GetControl(L"EDT_DP")); }
  int64_t MileageUsed() {
    // Starts at -1 so that missing custom data cannot pass for an amount of zero.
    int64_t i64Used = -1;
    dialog->GetControl(L"CBTN_USER_DP")->CopyCustomDataTo(&i64Used, sizeof i64Used);
    return i64Used;
  }

  XUI::CXUI_Wnd* dialog = nullptr;
};

TEST_F(CashShopMileageTest, TheTypedMileageIsDigitsWithinWhatThePlayerHasAndThePrice) {
  struct Case {
    const wchar_t* pcTyped;
    const char* pcShown;
    int64_t i64Used;
    const char* pcTotal;
  };
  // The total is cash less price plus mileage used: 1000 - 200 + 50 = 850. Typing 500 is cut to
  // the lower of the 300 owned and the price 200. The long run of nines exceeds 64 bits and ends
  // at the same limit, and an empty edit stays empty but counts as 0.
  const Case kCases[] = {{L"500", "200", 200, "1000"},
                         {L"50", "50", 50, "850"},
                         {L"-5", "0", 0, "800"},
                         {L"99999999999999999999999", "200", 200, "1000"},
                         {L"", "", 0, "800"}};
  local.player.SetAbil64(570, 1000, false, false);
  local.player.SetAbil64(600, 300, false, false);
  QdCashShop::Instance().SetCurPrice(200);
  for (const Case& kCase : kCases) {
    Edit()->SetEditText(kCase.pcTyped, false);
    lwCashShop::UpdateTotalCashExpression(lwUIWnd(dialog));
    EXPECT_EQ(MB(Edit()->EditText()), kCase.pcShown) << MB(kCase.pcTyped);
    EXPECT_EQ(MileageUsed(), kCase.i64Used) << MB(kCase.pcTyped);
    EXPECT_EQ(Text(L"FRM_TOTAL"), kCase.pcTotal) << MB(kCase.pcTyped);
  }
}

TEST_F(CashShopMileageTest, TheFirstRegionPaysFromMileageFirst) {
  // The object is named so that it lives, and the region with it, until the test ends.
  vtest::ServiceRegionScope kRegion("KOREA");
  local.player.SetAbil64(570, 200, false, false);
  local.player.SetAbil64(600, 30, false, false);
  QdCashShop::Instance().SetCurPrice(100);
  lwCashShop::UpdateTotalCashExpression(lwUIWnd(dialog));
  // The 30 mileage is used up first and cash pays the other 70, leaving 200 - 70 = 130. At a price
  // of 20, mileage alone pays and 10 of it remain.
  EXPECT_EQ(Text(L"FRM_TOTAL_HAPPYCOIN"), "0");
  EXPECT_EQ(Text(L"FRM_TOTAL_TOL"), "130");
  QdCashShop::Instance().SetCurPrice(20);
  lwCashShop::UpdateTotalCashExpression(lwUIWnd(dialog));
  EXPECT_EQ(Text(L"FRM_TOTAL_HAPPYCOIN"), "10") << "the mileage covers the price";
}

TEST_F(CashShopMileageTest, HidingTheMileageAmountForgetsIt) {
  local.player.SetAbil64(570, 1000, false, false);
  local.player.SetAbil64(600, 300, false, false);
  QdCashShop::Instance().SetCurPrice(200);
  lwCashShop::SetUseMileage(1, lwUIWnd(dialog));
  EXPECT_EQ(QdCashShop::Instance().GetUseMileage(), 1);
  EXPECT_TRUE(Edit()->VIsVisible());
  // If this amount still counted after hiding, the total would be 900 instead of 800.
  Edit()->SetEditText(L"100", false);
  lwCashShop::SetUseMileage(0, lwUIWnd(dialog));
  EXPECT_EQ(QdCashShop::Instance().GetUseMileage(), 0);
  EXPECT_FALSE(Edit()->VIsVisible());
  EXPECT_FALSE(dialog->GetControl(L"SFRM_DPNUM_BG")->VIsVisible());
  EXPECT_EQ(MileageUsed(), 0);
  EXPECT_EQ(Text(L"FRM_TOTAL"), "800");
}

// The mileage edit shows with the frame behind it, focused and keeping its
// text, and hides emptied; a window without both clears the flag alone.
TEST_F(CashShopMileageTest, TheMileageEditShowsWithItsFrameAndHidesEmptied) {
  QdCashShop& kShop = QdCashShop::Instance();
  XUI::CXUI_Wnd* pkFrame = dialog->GetControl(L"SFRM_DPNUM_BG");
  Edit()->SetEditText(L"25", false);
  kShop.ShowDPEdit(true, dialog);
  EXPECT_EQ(kShop.GetUseMileage(), 1);
  EXPECT_TRUE(Edit()->VIsVisible());
  EXPECT_TRUE(pkFrame->VIsVisible());
  EXPECT_TRUE(Edit()->VIsEditFocus());
  EXPECT_EQ(MB(Edit()->EditText()), "25");
  kShop.ShowDPEdit(false, dialog);
  EXPECT_EQ(kShop.GetUseMileage(), 0);
  EXPECT_FALSE(Edit()->VIsVisible());
  EXPECT_FALSE(pkFrame->VIsVisible());
  EXPECT_EQ(MB(Edit()->EditText()), "");

  // The flag is set to 1 first so that the two calls differ visibly: a null window leaves it
  // alone, while a window lacking the controls clears it even though showing was asked for.
  kShop.ShowDPEdit(true, dialog);
  kShop.ShowDPEdit(true, nullptr);
  EXPECT_EQ(kShop.GetUseMileage(), 1) << "no window: nothing";
  kShop.ShowDPEdit(true, pkFrame);
  EXPECT_EQ(kShop.GetUseMileage(), 0) << "a window without the edit and its frame";
  EXPECT_TRUE(pkFrame->VIsVisible());
}

// A mileage purchase hides the four controls; a cash one shows the check
// and cash buttons and leaves the amount as it was.
TEST_F(CashShopMileageTest, AMileagePurchaseHidesTheMileageControls) {
  // Gives one digit per control in the order frame, edit, check button, cash button, so "0011"
  // means that only the last two show.
  const auto kShown = [this] {
    std::string kOut;
    for (const wchar_t* pcId : {L"SFRM_DPNUM_BG", L"EDT_DP", L"CBTN_USER_DP", L"BTN_CASH"}) {
      kOut += dialog->GetControl(pcId)->VIsVisible() ? "1" : "0";
    }
    return kOut;
  };
  lwCashShop::SetMileageUseVisible(true, dialog);
  EXPECT_EQ(kShown(), "0000");
  lwCashShop::SetMileageUseVisible(false, dialog);
  EXPECT_EQ(kShown(), "0011");
  // An edit already open must survive a cash purchase, which turns "0011" into "0111"; its frame
  // is not brought up with it.
  dialog->GetControl(L"EDT_DP")->VVisible(true);
  lwCashShop::SetMileageUseVisible(false, dialog);
  EXPECT_EQ(kShown(), "0111");
  dialog->GetControl(L"SFRM_DPNUM_BG")->VVisible(true);
  // With one control gone, a call that would hide the edit in a full dialog must leave it visible.
  dialog->RemoveChild(L"BTN_CASH");
  lwCashShop::SetMileageUseVisible(true, dialog);
  EXPECT_EQ(dialog->GetControl(L"EDT_DP")->VIsVisible(), true) << "a dialog without all four is left alone";
}

}  // namespace
