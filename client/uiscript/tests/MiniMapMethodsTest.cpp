// The window methods that make and draw the UI scene's minimaps.
#include <algorithm>
#include <string>
#include <vector>

#include "client/ui/QdMiniMapBase.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

using uiscripttest::UIScriptTest;

// A minimap that records its drawing.
class RecordingMiniMap : public QdMiniMapBase {
 public:
  // Keeps a reference to the test's log, not a copy, so the vector must exist for as long as this
  // minimap can be called.
  explicit RecordingMiniMap(std::vector<std::string>& kLog) : log(kLog) {}
  void SetMapData(const QdMiniMapData&) override {}
  void RefreshIcons() override {}
  void Refresh(int32_t, int32_t) override {}
  // Writes down the target and the origin it was given. The wide ID is narrowed character by
  // character, which is right for the plain ASCII IDs of these layouts.
  void SetTriggerIcon(XUI::CXUI_Wnd* pkTarget, const POINT2& kOrigin) override {
    log.push_back("triggers in " + std::string(pkTarget->ID().begin(), pkTarget->ID().end()) + " from " +
                  std::to_string(kOrigin.x) + "," + std::to_string(kOrigin.y));
  }
  // A null window is a valid argument here and is recorded as "none", so a test can tell a call
  // with no window from no call.
  void DrawUI(XUI::CXUI_Wnd* pkWindow) override {
    log.push_back(pkWindow ? "ui in " + std::string(pkWindow->ID().begin(), pkWindow->ID().end()) : "ui in none");
  }
  void PrepareImage(QdRenderer*, const POINT2& kAt) override {
    log.push_back("draw at " + std::to_string(kAt.x) + "," + std::to_string(kAt.y));
  }
  void Release() override {}
  void QueueIconRemoval(const Kt::GUID&) override {}
  void Draw(QdRenderer*) override {}
  void Close() override { log.push_back("close"); }
  float GetZoomFactor() const override { return zoom; }
  // The step is logged as it was asked for, before the zoom is held within 0 to 0.8. From 0.25 a
  // step of 1.25 logs 1.25 and leaves the zoom at 0.8, not 1.5.
  void Zoom(float fDelta) override {
    log.push_back("zoom by " + std::to_string(fDelta));
    zoom = std::min(std::max(zoom + fDelta, 0.0f), 0.8f);
  }
  void SetFixedView(bool bFixed) override { log.push_back(bFixed ? "fixed" : "not fixed"); }

  float zoom = 0.5f;

  std::vector<std::string>& log;
};

class MiniMapMethodsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // The scene makes its minimaps through this factory, so each one made by a script call writes
    // to this test's log.
    scene_->SetMiniMapFactory([this] { return new RecordingMiniMap(log); });
    // The tests' numbers come from here: the map window is 190 by 140 at 3,4 inside its frame, and
    // the description is 30 high.
    LoadLayout(R"(<XUI><FORM ID="FRM_MAP_FRAME" X="100" Y="10" W="200" H="150">
      <FORM ID="FRM_MAP" X="3" Y="4" W="190" H="140"/>
      <FORM ID="FRM_CLICK_DESCRIPTION" X="7" Y="120" W="190" H="30"/></FORM></XUI>)");
    frame = Open(L"FRM_MAP_FRAME");
    ASSERT_NE(frame, nullptr);
    map = frame->GetControl(L"FRM_MAP");
    // The scripts call their methods on this window, so "w" is the caller whose place and size the
    // minimap takes.
    Give("w", map);
  }
  void TearDown() override {
    // The factory holds a pointer to this fixture and must be gone from the scene before the
    // fixture is.
    scene_->SetMiniMapFactory(nullptr);
    UIScriptTest::TearDown();
  }
  std::vector<std::string> log;
  XUI::CXUI_Wnd* frame = nullptr;
  XUI::CXUI_Wnd* map = nullptr;
};

TEST_F(MiniMapMethodsTest, MapsWithoutAMiniMapRefuseIt) {
  // Each row gives one reason to refuse. The ground value 128 | 1 carries a second bit, which
  // shows that the ground is tested bit by bit and not compared as a whole.
  struct Case {
    const char* why;
    bool world;
    int32_t mapNo, groundAttr;
  } const cases[] = {{"no world", false, 100, 0},    {"map 9020201", true, 9020201, 0},
                     {"map 9010701", true, 9010701, 0}, {"ground 128", true, 100, 128 | 1},
                     {"ground 512", true, 100, 512},  {"ground 1024", true, 100, 1024}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    script_.hasWorld = c.world;
    script_.worldMapNo = c.mapNo;
    script_.groundAttr = c.groundAttr;
    // A refusal answers false, and the lookup after it shows that no minimap was left under the
    // name.
    EXPECT_TRUE(Is("w:InitMiniMap('MiniMap_Test', 0) == false"));
    EXPECT_EQ(scene_->FindMiniMap("MiniMap_Test"), nullptr);
  }
}

TEST_F(MiniMapMethodsTest, ModeZeroMakesTheMiniMapAndDrawingPlacesItAtTheWindow) {
  script_.worldMapNo = 100;
  // A ground attribute that is set but is not one of the refused bits does not stand in the way.
  script_.groundAttr = 2;
  ASSERT_TRUE(Is("w:InitMiniMap('MiniMap_Test', 0)"));
  QdMiniMapBase* pkMiniMap = scene_->FindMiniMap("MiniMap_Test");
  ASSERT_NE(pkMiniMap, nullptr);
  EXPECT_EQ(pkMiniMap->GetSize().x, 190);
  EXPECT_EQ(pkMiniMap->GetSize().y, 140);
  // The place is the window's own inside its frame, 3,4, and not the sum with the frame's 100,10.
  EXPECT_EQ(pkMiniMap->GetScreenPos().x, 3);
  EXPECT_EQ(pkMiniMap->GetScreenPos().y, 4);
  // An unknown name and a nil name are passed over quietly, so the three calls leave a single
  // drawing in the log.
  RunScript("w:DrawMiniMap('MiniMap_Test') w:DrawMiniMap('Nowhere') w:DrawMiniMap(nil)");
  EXPECT_EQ(log, (std::vector<std::string>{"draw at 3,4"}));
  // Made again: the first is replaced.
  ASSERT_TRUE(Is("w:InitMiniMap('MiniMap_Test', 0)"));
  // The old pointer serves for its address alone here and is not read through after the
  // replacement.
  EXPECT_NE(scene_->FindMiniMap("MiniMap_Test"), pkMiniMap);
}

// DrawMiniMapUI hands the target window, not the caller, to the named
// minimap; a null name or an unknown minimap does nothing.
TEST_F(MiniMapMethodsTest, DrawMiniMapUIHandsTheTargetWindowToTheMiniMap) {
  ASSERT_TRUE(Is("w:InitMiniMap('MiniMap_Test', 0)"));
  Give("frame", frame);
  // A control that is not found still counts as a target: the call goes through with a null
  // window. An unknown or nil minimap name stops the call before it reaches a minimap.
  RunScript("w:DrawMiniMapUI('MiniMap_Test', frame) w:DrawMiniMapUI('MiniMap_Test', w:GetControl('NO_SUCH')) "
            "w:DrawMiniMapUI('Nowhere', frame) w:DrawMiniMapUI(nil, frame)");
  EXPECT_EQ(log, (std::vector<std::string>{"ui in FRM_MAP_FRAME", "ui in none"}));
}

// The trigger icons go into the target, placed from the caller; showing
// and hiding reach the named minimap; its size stays.
TEST_F(MiniMapMethodsTest, TriggerIconsVisibilityAndSizeOfANamedMiniMap) {
  ASSERT_TRUE(Is("w:InitMiniMap('MiniMap_Test', 0)"));
  QdMiniMapBase* pkMiniMap = scene_->FindMiniMap("MiniMap_Test");
  ASSERT_NE(pkMiniMap, nullptr);
  Give("frame", frame);
  RunScript("w:SetMiniMapTriggerIconUI('MiniMap_Test', frame) w:SetMiniMapTriggerIconUI('MiniMap_Test', "
            "w:GetControl('NO_SUCH')) w:SetMiniMapTriggerIconUI('Nowhere', frame) "
            "w:SetMiniMapTriggerIconUI(nil, frame)");
  // Here a missing target is dropped, unlike in DrawMiniMapUI, so one entry remains from four
  // calls. The origin 3,4 is the place of the caller "w", not of the target frame.
  EXPECT_EQ(log, (std::vector<std::string>{"triggers in FRM_MAP_FRAME from 3,4"}));
  RunScript("w:SetShowMiniMap('MiniMap_Test', false) w:SetShowMiniMap('Nowhere', true)");
  EXPECT_FALSE(pkMiniMap->IsVisible());
  // SetWndSize takes a minimap's name and a size, yet the minimap keeps the 190 it got from its
  // window.
  RunScript("w:SetShowMiniMap('MiniMap_Test', true) w:SetWndSize('MiniMap_Test', Point2(10, 10))");
  EXPECT_TRUE(pkMiniMap->IsVisible());
  EXPECT_EQ(pkMiniMap->GetSize().x, 190);
  EXPECT_EQ(TakeLog().find("not built"), std::string::npos);
}

// Mode 1 on a minimap 100 high: the window 100 high, its frame 106, the
// description at the frame's bottom (106 - 30).
TEST_F(MiniMapMethodsTest, ModeOneFitsTheWindowsToTheMapsMiniMapHeight) {
  // The height is set before the call because mode 1 reads it while making the minimap. The window
  // shrinks from 140 to 100 and the frame from 150 to 106; the widths are left alone.
  script_.miniMapHeight = 100;
  ASSERT_TRUE(Is("w:InitMiniMap('MiniMap_Test', 1)"));
  EXPECT_EQ(map->Height(), 100);
  EXPECT_EQ(map->Width(), 190);
  EXPECT_EQ(frame->Height(), 106);
  XUI::CXUI_Wnd* pkDescription = frame->GetControl(L"FRM_CLICK_DESCRIPTION");
  EXPECT_EQ(pkDescription->Location().x, 7);
  EXPECT_EQ(pkDescription->Location().y, 76);
  ASSERT_NE(scene_->FindMiniMap("MiniMap_Test"), nullptr);
  // The minimap has the new height, 100, and not the layout's 140, so the window must be resized
  // before its size is passed on.
  EXPECT_EQ(scene_->FindMiniMap("MiniMap_Test")->GetSize().y, 100);
  // Another mode answers true and makes nothing.
  EXPECT_TRUE(Is("w:InitMiniMap('MiniMap_Other', 2)"));
  EXPECT_EQ(scene_->FindMiniMap("MiniMap_Other"), nullptr);
}


// The zoom is the named minimap's; a fixed factor is reached by one step
// from the present zoom and fixes the view; an unknown or nil name answers
// 0 and changes nothing. Closing runs the close step and the minimap stays;
// cloning copies nothing.
TEST_F(MiniMapMethodsTest, ZoomCloseAndCloneOfANamedMiniMap) {
  ASSERT_TRUE(Is("w:InitMiniMap('MiniMap_Test', 0)"));
  QdMiniMapBase* pkMiniMap = scene_->FindMiniMap("MiniMap_Test");
  ASSERT_NE(pkMiniMap, nullptr);
  // 0.5 and the later 0.25 are exact in binary, so the script can compare them with ==.
  EXPECT_TRUE(Is("w:GetZoomMiniMap('MiniMap_Test') == 0.5"));
  EXPECT_TRUE(Is("w:GetZoomMiniMap('Nowhere') == 0 and w:GetZoomMiniMap(nil) == 0"));
  RunScript("w:ZoomMiniMap('MiniMap_Test', -0.25) w:ZoomMiniMap('Nowhere', 1) w:ZoomMiniMap(nil, 1)");
  EXPECT_TRUE(Is("w:GetZoomMiniMap('MiniMap_Test') == 0.25"));
  // The step is the wanted factor less the present zoom: 1.5 - 0.25 = 1.25. The minimap then holds
  // the result at its own limit of 0.8.
  RunScript("w:ZoomMiniMapFixedFactor('MiniMap_Test', 1.5) w:ZoomMiniMapFixedFactor('Nowhere', 1)");
  EXPECT_FLOAT_EQ(pkMiniMap->GetZoomFactor(), 0.8f);
  // Starts from the 0.8 that was reached, not from the 1.5 that was asked for, so the step is -1 -
  // 0.8 = -1.8 and the zoom ends at 0.
  RunScript("w:ZoomMiniMapFixedFactor('MiniMap_Test', -1)");
  EXPECT_FLOAT_EQ(pkMiniMap->GetZoomFactor(), 0.0f);
  RunScript("w:CloseMiniMap('MiniMap_Test') w:CloseMiniMap('Nowhere') w:CloseMiniMap(nil) "
            "w:CloneMiniMap('MiniMap_Copy', 'MiniMap_Test') w:CloneMiniMap(nil, nil)");
  EXPECT_EQ(scene_->FindMiniMap("MiniMap_Test"), pkMiniMap);
  EXPECT_EQ(scene_->FindMiniMap("MiniMap_Copy"), nullptr);
  // The order matters: a fixed factor zooms first and fixes the view afterwards. The calls with
  // unknown or nil names add no entry.
  EXPECT_EQ(log, (std::vector<std::string>{"zoom by -0.250000", "zoom by 1.250000", "fixed", "zoom by -1.800000",
                                           "fixed", "close"}));
  RunScript("w:DrawMiniMap('MiniMap_Test')");
  EXPECT_EQ(log.back(), "draw at 3,4") << "a closed minimap still draws";
}

}  // namespace
