/*
 * Checks the global script functions for the big map, the battle square panels, map facts and the
 * minimap toggle. Each test sets up the surroundings in the fixture's script_ object, such as
 * ground attributes, map number and PvP mode, then runs a script call and looks at the windows,
 * warnings and recorded calls that result. Windows belong to the shared CXUI_Manager and the
 * target mode is a global, so both are reset in TearDown.
 */
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/UIMapGlobals.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

class MapGlobalsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI>
      <FORM ID="SFRM_BIG_MAP" X="5" Y="30" W="300" H="200">
        <FORM ID="FRM_TAB_DESCRIPTION" W="100" H="20"/>
        <FORM ID="FRM_CLICK_DESCRIPTION" X="7" W="280" H="20" FONT="Font_Text"/>
        <BUTTON ID="BTN_CLOSE" W="10" H="10"/>
      </FORM>
      <FORM ID="FRM_BS_INFO" X="3" W="100" H="40"/>
      <FORM ID="FRM_BS_MY_POINT" X="4" W="100" H="30"/>
      <FORM ID="MapInfo" W="100" H="20"/>
      <FORM ID="FRM_WORLDMAP_INFORMATION" W="100" H="20"/>
      <FORM ID="FRM_MINIMAP" W="10" H="10"/>
      <FORM ID="FRM_TOGGLE" W="10" H="10"/>
    </XUI>)");
    // Each text is "T" and its own number, so an expected caption such as T650 shows which text
    // number was looked up.
    for (int32_t number : {98, 650, 665, 1940, 799230}) texts_.SetText(number, L"T" + std::to_wstring(number));
    script_.worldMapNo = 9010100;
    // This IsDefenceMode returns a flag the tests can set and counts its calls in asked, so a test
    // can tell whether the code asked at all.
    RunScript("asked = 0 defence = false function IsDefenceMode() asked = asked + 1 return defence end");
  }
  void TearDown() override {
    // The target mode would otherwise carry over into the next test, and the windows are released
    // before the base fixture is torn down.
    SetBigMapTargetMode(false);
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // A window that is found but closed counts as not active, so null means either missing or
  // closed.
  XUI::CXUI_Wnd* Active(const wchar_t* id) {
    XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(id);
    return window != nullptr && !window->IsClosed() ? window : nullptr;
  }
  // Returns script text that builds a GUID, not the GUID itself; each call generates a new one, so
  // two calls give two different targets.
  std::string Target() {
    Kt::GUID guid;
    guid.Generate();
    return "GUID('" + MB(guid.str()) + "')";
  }
};

TEST_F(MapGlobalsTest, GroundsWithoutABigMapRefuseIt) {
  // Attribute 0x8 opens the map if there is an image, but 0x9, with the lowest bit added, is
  // refused. 0x4 opens without an image unless IsDefenceMode says true, and only these rows ask
  // it. Map number 0 or no world opens nothing and gives no warning.
  const struct {
    int32_t attr;
    int32_t mapNo;
    bool image;
    bool world;
    bool defence;
    const wchar_t* warning;  // null: no warning
    bool opens;
    int asked;
  } cases[] = {
      {0, 9010801, true, true, false, L"T665|1|0", false, 0}, {9, 1, true, true, false, L"T665|1|0", false, 0},
      {0x48009, 1, true, true, false, L"T665|1|0", false, 0}, {0x8, 1, false, true, false, L"T665|1|0", false, 0},
      {0x8, 1, true, true, false, nullptr, true, 0},          {0x4, 1, false, true, true, L"T98|1|0", false, 1},
      {0x4, 1, false, true, false, nullptr, true, 1},         {0, 0, true, true, false, nullptr, false, 0},
      {0, 1, true, false, false, nullptr, false, 0},
  };
  for (const auto& c : cases) {
    // A big map left open by the case before would make the next one look as if it had opened, so
    // each case starts without windows.
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    script_.warnings.clear();
    script_.groundAttr = c.attr;
    script_.worldMapNo = c.mapNo;
    script_.worldMiniMapImage = c.image;
    script_.hasWorld = c.world;
    // Both script variables are set again for each case, while the function from SetUp stays in
    // place and reads the new values.
    RunScript(std::string("asked = 0 defence = ") + (c.defence ? "true" : "false") + " OnCallCenterMiniMap(" +
              Target() + ", 3)");
    EXPECT_EQ(script_.warnings, c.warning ? std::vector<std::wstring>{c.warning} : std::vector<std::wstring>{})
        << c.attr << " " << c.mapNo;
    EXPECT_EQ(Active(L"SFRM_BIG_MAP") != nullptr, c.opens) << c.attr << " " << c.mapNo;
    EXPECT_TRUE(Is("asked == " + std::to_string(c.asked))) << c.attr;
  }
}

TEST_F(MapGlobalsTest, BigMapTogglesWithoutATargetAndFollowsOne) {
  RunScript("OnCallCenterMiniMap(GUID(), 0)");
  XUI::CXUI_Wnd* bigMap = Active(L"SFRM_BIG_MAP");
  ASSERT_NE(bigMap, nullptr);
  XUI::CXUI_Wnd* click = bigMap->GetControl(L"FRM_CLICK_DESCRIPTION");
  EXPECT_EQ(click->Text(), L"T650");
  EXPECT_EQ(script_.calls, std::vector<std::string>{"MarkBigMapOpened SFRM_BIG_MAP"}) << "marked before it is filled";
  EXPECT_EQ(click->Location().x, 7);
  // The caption lies along the bottom edge: its y is the map's height of 200 less the height of
  // its text, while x keeps the 7 from the layout.
  EXPECT_EQ(click->Location().y, 200 - Qd2DString::CalcTextSize(click->StyleText(), -1, false).y);
  EXPECT_FALSE(g_bBigMapTargetMode);
  RunScript("OnCallCenterMiniMap(GUID(), 0)");
  EXPECT_EQ(Active(L"SFRM_BIG_MAP"), nullptr) << "no target: toggled shut";
  // The first call opens the map and the second, with another target, must not toggle it shut as a
  // call without a target would.
  RunScript("OnCallCenterMiniMap(" + Target() + ", 4) OnCallCenterMiniMap(" + Target() + ", 5)");
  bigMap = Active(L"SFRM_BIG_MAP");
  ASSERT_NE(bigMap, nullptr) << "a target keeps it open";
  EXPECT_TRUE(g_bBigMapTargetMode);
  EXPECT_EQ(bigMap->GetControl(L"FRM_CLICK_DESCRIPTION")->Text(), L"T1940");
  EXPECT_TRUE(bigMap->OwnerGuid().IsNotNull());
  EXPECT_TRUE(bigMap->GetControl(L"BTN_CLOSE")->VIsVisible());
  Give("big", bigMap);
  RunScript("OnCloseCenterMiniMap(big)");
  EXPECT_FALSE(g_bBigMapTargetMode);
  // Closing puts the map at y 48, not at the layout's 30. The pointer is read after the close, so
  // closing must not destroy the window.
  EXPECT_EQ(bigMap->Location().y, 48);

  // In this PvP mode the map opens without its close button and tab line. The older bigMap pointer
  // is used again, so reopening has to reuse the same window.
  script_.pvpMode = 128;
  RunScript("OnCallCenterMiniMap(" + Target() + ", 6)");
  EXPECT_FALSE(bigMap->GetControl(L"BTN_CLOSE")->VIsVisible());
  EXPECT_FALSE(bigMap->GetControl(L"FRM_TAB_DESCRIPTION")->VIsVisible());
}

TEST_F(MapGlobalsTest, BattleSquarePanelsStackUnderTheMap) {
  RunScript("OnCallBattleSquareMiniMap()");
  XUI::CXUI_Wnd* bigMap = Active(L"SFRM_BIG_MAP");
  XUI::CXUI_Wnd* info = Active(L"FRM_BS_INFO");
  XUI::CXUI_Wnd* point = Active(L"FRM_BS_MY_POINT");
  ASSERT_TRUE(bigMap != nullptr && info != nullptr && point != nullptr);
  EXPECT_EQ(bigMap->Location().y, 0);
  // The map is at 0 and 200 high, so the info panel starts one pixel below its edge. The point
  // panel starts at 201 + 40 - 1 = 240, sharing the info panel's last row.
  EXPECT_EQ(info->Location().y, 201);
  EXPECT_EQ(point->Location().y, 201 + 40 - 1);
  EXPECT_EQ(bigMap->GetControl(L"FRM_CLICK_DESCRIPTION")->Text(), L"T799230");
  EXPECT_FALSE(bigMap->GetControl(L"FRM_TAB_DESCRIPTION")->VIsVisible());
  EXPECT_EQ(script_.calls, std::vector<std::string>{"MarkBigMapOpened SFRM_BIG_MAP"});
}

TEST_F(MapGlobalsTest, FactsAboutAMapNumber) {
  // Map 10 has key 7 and attribute 0x2 and gets an image path from its name. Map 11 has a name
  // too, but with 0x400 its path is empty. Map 12 is left unknown and reads 0 or empty.
  script_.mapInfos[10] = UIMapInfo{7, 0x2, L"town"};
  script_.mapInfos[11] = UIMapInfo{8, 0x400, L"cave"};
  texts_.SetText(113, L"First");
  EXPECT_TRUE(Is("GetMapKey(10) == 7 and GetMapAttrByNo(10) == 2 and GetMapKey(12) == 0 and GetMapAttrByNo(nil) == 0"));
  EXPECT_TRUE(
      Is("TextOf(GetMiniMapPath(10)) == 'minimap/town.dds' and TextOf(GetMiniMapPath(11)) == '' and "
         "TextOf(GetMiniMapPath(12)) == ''"));
  // The name comes from the text table: map 1 reads text 113.
  EXPECT_TRUE(Is("TextOf(GetMapNameW(1)) == 'First'"));
  EXPECT_TRUE(Is("GetMapNoFromNpcName(WideString('Rolf')) == 9010100 and GetMapNoFromNpcName(WideString('x')) == 0"));
  EXPECT_TRUE(Is("IsOpenGroundByNo(9018200) and IsOpenGroundByNo(100) and not IsOpenGroundByNo(101)"));
  // Without a player even 9018200, open a moment ago, is no longer open ground.
  script_.player = nullptr;
  EXPECT_TRUE(Is("not IsOpenGroundByNo(9018200)"));
  // Zero and negative numbers open no window; the exact list of calls at the end shows that they
  // did not set a map number either.
  RunScript("CallMapInfo(0) CallMapInfo(-3)");
  EXPECT_EQ(Active(L"FRM_WORLDMAP_INFORMATION"), nullptr);
  RunScript("CallMapInfo(10)");
  EXPECT_NE(Active(L"FRM_WORLDMAP_INFORMATION"), nullptr);
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"SetInfoMapNo 10"}));
}

TEST_F(MapGlobalsTest, MinimapToggleHidesWithoutAMinimap) {
  Give("toggle", Open(L"FRM_TOGGLE"));
  Open(L"FRM_MINIMAP");
  RunScript("ShowMiniMap(toggle)");
  EXPECT_TRUE(Is("toggle:IsVisible()"));
  // The same script call is repeated with the minimap closed and one display pass done; now it
  // hides the toggle it left visible before.
  XUI::CXUI_Manager::Instance().Close(L"FRM_MINIMAP");
  XUI::CXUI_Manager::Instance().VDisplay();
  RunScript("ShowMiniMap(toggle)");
  EXPECT_TRUE(Is("not toggle:IsVisible()"));
}

}  // namespace
