/*
 * Drives the small widgets (dummy, tab element, script and warning carriers, image, tool tip)
 * against a recording renderer and a script log. A test either builds a widget directly and feeds
 * it attributes, or loads XML markup and activates a window through the manager. It then sends
 * events, ticks or display calls and reads back sprites, logged scripts or widget state. Mouse
 * position, focus and script runs are shared globals, so tests set or clear them just before the
 * step that depends on them.
 */
#include <memory>

#include "FontFixture.h"
#include "XuiFixture.h"
#include "xui/widgets/CXUI_Dummy.h"
#include "xui/widgets/CXUI_Image.h"
#include "xui/widgets/CXUI_Script.h"
#include "xui/widgets/CXUI_Tab_Element.h"
#include "xui/widgets/CXUI_ToolTip.h"
#include "xui/widgets/CXUI_Warning.h"

namespace {

using xuitest::XuiTest;
using namespace XUI;

TEST_F(XuiTest, DummyPassesEventsAndDragsItsParent) {
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="F" W="200" H="200" CAN_DRAG="1" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
      <DUMMY ID="D" W="50" H="50" PASS_EVENT="0" CAN_DRAG="1">
        <FORM ID="KID" X="5" Y="5" W="10" H="10" IMG="k.dds"/>
      </DUMMY>
    </FORM>
  </XUI>)"));
  CXUI_Wnd* form = manager->Activate(L"F", false, L"");
  auto* dummy = static_cast<CXUI_Dummy*>(form->GetControl(L"D"));
  ASSERT_NE(dummy, nullptr);
  EXPECT_TRUE(dummy->PassEvent()) << "the refresh after creation restores PASS_EVENT";
  renderer.sprites.clear();
  form->VDisplay();
  EXPECT_TRUE(renderer.sprites.empty()) << "children are not shown without IS_CHILD_DISPLAY";

  // Set again by hand, because the value 0 in the markup did not survive creation; from here the
  // dummy handles events itself.
  dummy->VRegistAttr(L"PASS_EVENT", L"0");
  // (20, 20) lies inside the 50 by 50 dummy, so the press lands on it.
  Globals().mousePos = POINT3INT(20, 20, 0);
  int32_t left = BUTTON_LEFT;
  EXPECT_TRUE(dummy->VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left));
  EXPECT_EQ(Globals().focused, form) << "a dummy takes no focus";
  // The point passed with a move acts as an offset: the form starts at (0, 0) and ends at (7, 3),
  // although the event went to its child.
  dummy->VPeekEvent(MSG_MOUSE_MOVE, POINT3INT(7, 3, 0), left);
  EXPECT_EQ(form->Location(), POINT3INT(7, 3, 0));
  Globals().mousePos = POINT3INT(500, 500, 0);
  EXPECT_TRUE(dummy->VPeekEvent(MSG_BUTTON_UP, POINT3INT(), left)) << "outside, still swallowed";
}

TEST_F(XuiTest, ADummysDoubleClickFiresItsEventAndSetsTheFlag) {
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="F" W="200" H="200" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
      <DUMMY ID="D" W="50" H="50"><SCRIPT ID="ON_L_BTN_DBL_DOWN">double</SCRIPT></DUMMY>
    </FORM>
  </XUI>)"));
  CXUI_Wnd* form = manager->Activate(L"F", false, L"");
  auto* dummy = static_cast<CXUI_Dummy*>(form->GetControl(L"D"));
  ASSERT_NE(dummy, nullptr);
  Globals().mousePos = POINT3INT(20, 20, 0);
  xuitest::ScriptRuns().clear();
  int32_t left = BUTTON_LEFT;
  dummy->VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left);
  EXPECT_FALSE(dummy->IsDoubleClick());
  // No time passes between the two presses, so the second counts as the double click and runs the
  // script.
  dummy->VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left);
  EXPECT_TRUE(dummy->IsDoubleClick());
  EXPECT_EQ(xuitest::ScriptLog(), "double@D ");
}

TEST_F(XuiTest, TabElementCellsAndCarriers) {
  CXUI_Tab_Element tab;
  tab.VRegistAttr(L"W", L"40");
  tab.VRegistAttr(L"H", L"20");
  tab.VRegistAttr(L"TAB_IMG", L"tab.dds");
  tab.VRegistAttr(L"TAB_IMG_W", L"128");
  tab.VRegistAttr(L"TAB_IMG_H", L"64");
  // The 128 by 64 sheet is a 2 by 2 grid, giving cells of 64 by 32. With the mouse inside the 40
  // by 20 element, cell 2 is drawn.
  Globals().mousePos = POINT3INT(5, 5, 0);
  ASSERT_TRUE(tab.VDisplay());
  ASSERT_EQ(renderer.sprites.size(), 1u);
  EXPECT_EQ(renderer.sprites[0].cellSize.x, 64);
  EXPECT_EQ(renderer.sprites[0].cellSize.y, 32);
  EXPECT_EQ(renderer.sprites[0].uv.Index, 2);
  tab.VSetMouseDown(true);
  // The pressed flag wins over the mouse position: even with the pointer outside, cell 3 is
  // chosen.
  Globals().mousePos = POINT3INT(500, 5, 0);
  EXPECT_EQ(tab.StateCell(), 3);

  CXUI_Script script;
  int32_t left = BUTTON_LEFT;
  EXPECT_FALSE(script.VDisplay());
  EXPECT_FALSE(script.VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left));

  CXUI_Warning warning;
  EXPECT_EQ(warning.FontFlags() & FONT_CENTER, static_cast<uint32_t>(FONT_CENTER));
  EXPECT_FALSE(warning.VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left));
}

}  // namespace

namespace {

using xuitest::XuiTest;
using namespace XUI;

TEST_F(XuiTest, ImageLayersDrawWithItsOwnImageAndCloneByPath) {
  CXUI_Image image;
  // A rejected add must leave no layer behind; the sprite count below would exceed three
  // otherwise.
  EXPECT_FALSE(image.AddImage(L"", 1, 1, 1, 1, 1));
  EXPECT_FALSE(image.AddImage(L"missing.dds", 1, 1, 1, 1, 1));
  ASSERT_TRUE(image.AddImage(L"a.dds", 64, 64, 2, 2, 3));
  ASSERT_TRUE(image.AddImage(L"b.dds", 32, 32, 1, 1, 1));
  image.VDisplay();
  EXPECT_TRUE(renderer.sprites.empty()) << "no image of its own, no layers";
  image.VRegistAttr(L"IMG", L"own.dds");
  image.VDisplay();
  // Two layers plus the widget's own image make three sprites. The first has the grid of a.dds, so
  // the own image is not the one drawn first.
  ASSERT_EQ(renderer.sprites.size(), 3u);
  EXPECT_EQ(renderer.sprites[0].uv, SUVInfo(2, 2, 3));
  std::unique_ptr<CXUI_Wnd> copy(image.VClone());
  const auto& layers = static_cast<CXUI_Image*>(copy.get())->Layers();
  ASSERT_EQ(layers.size(), 2u);
  // A clone loads its layers again from their paths, so the handles differ while the layer count
  // stays at two.
  EXPECT_NE(layers[0].resource, image.Layers()[0].resource);
}

class ToolTipTest : public XuiTest {
 protected:
  // The font manager is a singleton that outlives a test, so it is emptied before the Base font is
  // created. A fatal failure here keeps the test body from running.
  void SetUp() override {
    XuiTest::SetUp();
    auto& fonts = CXUI_FontManager::Instance();
    fonts.Clear();
    ASSERT_TRUE(fonts.Init(nullptr, nullptr));
    ASSERT_NE(fonts.CreateFont(L"Base", xuitest::kDejaVuSans, 12), nullptr);
  }
  // Undoes SetUp in reverse: the fixture goes first, the fonts after it.
  void TearDown() override {
    XuiTest::TearDown();
    CXUI_FontManager::Instance().Clear();
  }
};

TEST_F(ToolTipTest, HeightFollowsTheTextAndClosingWaitsAFrame) {
  ASSERT_TRUE(Load(R"(<XUI>
    <CONFIG ID="CONFIG" TOOL_TIP_IMG_BODY="b.dds" TOOL_TIP_IMG_TOP_BOTTOM="tb.dds" TOOL_TIP_IMG_LEFR_RIGHT="lr.dds"
            TOOL_TIP_IMG_CORNER="c.dds"/>
    <TOOL_TIP ID="TIP" W="124" H="30" FONT="base" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
      <SCRIPT ID="ON_CLOSE">closed</SCRIPT>
    </TOOL_TIP>
  </XUI>)"));
  manager->CreateConfig();
  CXUI_Wnd* tip = manager->Activate(L"TIP", false, L"");
  ASSERT_NE(tip, nullptr);
  tip->VSetText(L"one");
  // One text line of 16 plus 24, which fits two borders of 12, the cell size checked below. The H
  // of 30 from the markup is not kept.
  EXPECT_EQ(tip->Height(), 16 + 24);
  EXPECT_EQ(tip->Width(), 124);
  tip->VSetText(L"one two three four five six seven eight nine ten");
  EXPECT_GT(tip->Height(), 40);
  renderer.sprites.clear();
  ASSERT_TRUE(tip->VDisplay());
  // One body, two top and bottom pieces, two sides and four corners make nine sprites.
  ASSERT_EQ(renderer.sprites.size(), 9u);
  EXPECT_EQ(renderer.sprites[1].cellSize.x, 12);
  EXPECT_EQ(renderer.sprites[1].cellSize.y, 12);

  xuitest::ScriptRuns().clear();
  // Closing stops the drawing at once, but ON_CLOSE waits for the next tick, so the log is still
  // empty in between.
  tip->VClose();
  EXPECT_FALSE(tip->VDisplay());
  EXPECT_EQ(xuitest::ScriptLog(), "");
  tip->VTick(tip->LastTickTime() + 1);
  EXPECT_EQ(xuitest::ScriptLog(), "closed@TIP ");
  EXPECT_TRUE(tip->IsClosed());
}

}  // namespace
