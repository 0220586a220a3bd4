#pragma once
// The tooltip forms of the tests, read again each time as other tests may
// have emptied the layouts: ten-pixel characters twelve pixels high (the
// font registered once), so a tooltip is 24 pixels of frame plus 12 a
// line; and the cursor window the item tooltips look at.
#include <gtest/gtest.h>

#include "client/ui/tests/TenPixelFont.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_ToolTip.h"

inline bool LoadTooltipTestForms() {
  static const bool font =
      XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels")) != nullptr;
  return font && XUI::CXUI_Manager::Instance().Reader().ParseText(R"(<XUI>
  <CURSOR ID="Cursor" W="32" H="32"/>
  <TOOL_TIP ID="TOOLTIP2" W="230" H="30" FONT="TenPixels">
    <FORM ID="SFRM_TTEA_BOX" W="100" H="20" FONT="TenPixels"/>
  </TOOL_TIP>
  <TOOL_TIP ID="TOOLTIP2_Extend" W="230" H="30" FONT="TenPixels"/>
  <TOOL_TIP ID="ToolTip_Equip" W="230" H="30" FONT="TenPixels"/>
  <TOOL_TIP ID="ToolTip_CloseBtn" W="230" H="30" FONT="TenPixels"/>
  <TOOL_TIP ID="ToolTip_Premium" W="230" H="30" FONT="TenPixels"/>
  <TOOL_TIP ID="ToolTipMonsterCard" W="230" H="30" FONT="TenPixels">
    <FORM ID="ToolTip_Image" W="40" H="40"/>
    <FORM ID="ToolTip_Image_Add02" W="40" H="40"/>
  </TOOL_TIP>
  <TOOL_TIP ID="ToolTipSuperGirl" W="230" H="30" FONT="TenPixels">
    <FORM ID="ToolTip_Image" W="40" H="40"/>
  </TOOL_TIP>
  <FORM ID="ToolTipSkillExtend" W="230" H="30" FONT="TenPixels">
    <FORM ID="FRM_SLOT_POS" X="7" Y="0" W="200" H="10">
      <FORM ID="FRM_SLOT" W="200" H="40"><ICON ID="ICN_SLOT" W="32" H="32"/><FORM ID="FRM_TEXT" X="40" W="160" H="30"/></FORM>
      <BUILD ID="BLD_SLOT" TARGET_ID="FRM_SLOT" X_COUNT="1" Y_COUNT="2" X_GAB="0" Y_GAB="40"/>
    </FORM>
  </FORM>
  <TOOL_TIP ID="ToolTip_SkillDebug" W="230" H="30" FONT="TenPixels"/>
  <TOOL_TIP ID="ToolTip_EffectDebug" W="230" H="30" FONT="TenPixels"/>
  <TOOL_TIP ID="ToolTip_Skill" W="230" H="30" FONT="TenPixels">
    <FORM ID="SFRM_TTEA_BOX" W="100" H="20" FONT="TenPixels"/>
  </TOOL_TIP>
  <FORM ID="M_ToolTip" W="100" H="30" FONT="TenPixels">
    <FORM ID="ToolTip_Image" W="40" H="40" IMG="pic.dds" U="4" V="2" UV_INDEX="1"/>
  </FORM>
</XUI>)");
}

// The tooltip open under the id; one closed waits for the next display.
inline XUI::CXUI_Wnd* FindShownToolTip(const wchar_t* id) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindOpen(id);
  const auto* tip = dynamic_cast<XUI::CXUI_ToolTip*>(window);
  return tip != nullptr && tip->ClosePending() ? nullptr : window;
}

// Tests whose tooltips open in the test forms of the program's window
// manager; every window is closed after each test.
class TooltipFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    ASSERT_TRUE(LoadTooltipTestForms());
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
};
