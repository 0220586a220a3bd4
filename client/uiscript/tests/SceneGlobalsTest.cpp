/*
 * Runs script expressions against a fixture that records the service calls they cause, then
 * compares that record with the expected list. A form opened from a layout string is handed to the
 * script as map, so the globals have a window to work on. Refused calls must answer false or 0 and
 * leave no entry, so the lists also prove what did not get through.
 */
#include <string>
#include <vector>

#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

class SceneGlobalsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout("<XUI><FORM ID=\"FRM_MAP\" X=\"100\" Y=\"50\" W=\"200\" H=\"120\"/></XUI>");
    Give("map", Open(L"FRM_MAP"));
  }
  void TearDown() override {
    // The cursor position is global state; left as it is, the last cursor of the loop below would
    // carry over into the next test.
    XUI::Globals().mousePos = POINT3INT();
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
};

TEST_F(SceneGlobalsTest, ModelsImagesAndParticlesReachTheScene) {
  EXPECT_TRUE(Is("DrawModel(map, '00000000-0000-0000-0000-000000000005', 3)"));
  EXPECT_TRUE(Is("not DrawModel(map, 'not a guid', 3) and not DrawModel(map, nil, 3)"));
  EXPECT_TRUE(Is("not DrawModel(UIWnd(GUID()), '00000000-0000-0000-0000-000000000005', 3)"));
  EXPECT_TRUE(Is("ParticleTextureChange('fx', 1.5, 'Glow', 2, 'a.dds') and not ParticleTextureChange(nil, 1, 'x', 0, 'y')"));
  // The form covers x 100 to 299 and y 50 to 169. Inside it the record holds the offset from its
  // corner, so 150,60 gives 50,10; outside, nothing is recorded.
  const struct {
    int x, y;
    bool inside;
  } cursors[] = {{150, 60, true}, {100, 50, true}, {299, 169, true}, {300, 60, false}, {99, 60, false}, {150, 170, false}};
  for (const auto& c : cursors) {
    XUI::Globals().mousePos = POINT3INT(c.x, c.y, 0);
    EXPECT_TRUE(Is(c.inside ? "GetAlphaFromImgAtCursor('map.tga', map) == 0.5" : "GetAlphaFromImgAtCursor('map.tga', map) == 0"))
        << c.x << "," << c.y;
  }
  EXPECT_EQ(script_.calls,
            (std::vector<std::string>{"DrawPilotActor 5 FRM_MAP", "ChangeParticleTexture fx 15 Glow 2 a.dds",
                                      "WorldMapImageAlpha map.tga 50,10", "WorldMapImageAlpha map.tga 0,0",
                                      "WorldMapImageAlpha map.tga 199,119"}));
}

TEST_F(SceneGlobalsTest, TheCustomSummonerActsThroughItsActor) {
  // The action class with its methods belongs to the action library, which
  // this program leaves out: the value itself is checked.
  EXPECT_TRUE(Is("type(CustomUISummoner_DoAction('a_summon')) == 'userdata'"));
  // The nil action adds no entry; only the menu call does.
  RunScript("CustomUISummoner_MenuUpdatePos() CustomUISummoner_DoAction(nil)");
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"ReserveSummonerAction a_summon", "PlaceSummonerMenu"}));
}

}  // namespace
