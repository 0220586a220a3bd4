/*
 * Opens the gauge from a small layout, gives it a charge time and closes it, checking the window
 * and its bar along the way.
 */
#include <gtest/gtest.h>

#include "client/uiscript/ComboChargeGauge.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

using uiscripttest::UIScriptTest;

TEST_F(UIScriptTest, TheComboChargeGaugeOpensStartsOverAndCloses) {
  LoadLayout(R"(<XUI><FORM ID="FRM_COMBO_CHARGE_GAUGE" W="100" H="20"><FORM ID="BG_BAR" W="100" H="20">
    <ANI_BAR ID="ANIBAR" W="100" H="10"/></FORM></FORM></XUI>)");
  ShowComboChargeGauge();
  XUI::CXUI_Wnd* gauge = XUI::CXUI_Manager::Instance().FindActive(L"FRM_COMBO_CHARGE_GAUGE");
  ASSERT_NE(gauge, nullptr);
  auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(gauge->GetControl(L"BG_BAR")->GetControl(L"ANIBAR"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Max(), 0);
  // Moves the bar off zero, so that a zero after the new time proves a reset.
  bar->SetNow(40);
  // The fraction is cut off, not rounded: 1500.9 gives a maximum of 1500.
  SetComboChargeGaugeTime(1500.9f);
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"FRM_COMBO_CHARGE_GAUGE"), gauge) << "the open gauge is used";
  EXPECT_EQ(bar->Max(), 1500);
  EXPECT_EQ(bar->Now(), 0) << "started over";
  CloseComboChargeGauge();
  EXPECT_TRUE(gauge->IsClosed());
}

}  // namespace
