/*
 * Checks where windows end up and which rectangles they report, from ordinary sizes to the limits
 * of 32-bit integers. Windows are built from attributes or loaded from a layout, then moved,
 * scaled or dragged, and the resulting location and rectangles are compared with exact numbers.
 * The screen size in Globals() steers the placement of top-level windows, so it is set before a
 * window is made.
 */
#include <string>

#include "XuiFixture.h"
#include "testing/Fixture.h"
#include "xui/AttributeNumbers.h"

namespace {

using xuitest::XuiTest;

// A top-level window is pushed back so that all of it lies on the screen;
// one as large as the screen stays where it is, one larger keeps its right
// and bottom edges on the screen's.
TEST_F(XuiTest, TopLevelWindowsArePushedBackOnScreen) {
  struct Case {
    const char* what;
    POINT2 screen;
    POINT2 size;
    POINT2 target;
    POINT3INT location;
  };
  // The far limit is screen - 1 - size: 1023 - 200 = 823 and 767 - 100 = 667. It wins over the
  // limit at 0, so a window 1024 wide, asked to go to 0, lands at 1023 - 1024 = -1.
  const Case cases[] = {
      {"inside stays", {1024, 768}, {200, 100}, {10, 20}, {10, 20, 0}},
      // The bottom-right corner is held at the last pixel (1023, 767).
      {"past the bottom-right", {1024, 768}, {200, 100}, {1000, 700}, {823, 667, 0}},
      {"left of and above the screen", {1024, 768}, {200, 100}, {-50, -9}, {0, 0, 0}},
      {"the screen's size", {1024, 768}, {1024, 768}, {0, 0}, {-1, -1, 0}},
      {"the screen's size, any size", {1920, 1080}, {1920, 1080}, {0, 0}, {-1, -1, 0}},
      {"one pixel short of the edges", {1280, 720}, {320, 200}, {959, 519}, {959, 519, 0}},
      {"touching the right edge", {1280, 720}, {320, 200}, {960, 520}, {959, 519, 0}},
      {"wider than the screen", {1024, 768}, {2000, 100}, {5, 5}, {1023 - 2000, 5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XUI::Globals().screenSize = c.screen;
    XUI::Globals().fixedResolution = c.screen.x == 1024 && c.screen.y == 768;
    auto w = MakeWnd({{L"W", std::to_wstring(c.size.x)}, {L"H", std::to_wstring(c.size.y)}});
    w->VSetLocation(c.target.x, c.target.y, true);
    EXPECT_EQ(w->Location(), c.location);
  }
  // A window with CAN_CLIP is exempt from the push and may hang over the edge: 1000 + 200 passes
  // 1024, yet the location stays.
  auto clipped = MakeWnd({{L"W", L"200"}, {L"H", L"100"}, {L"CAN_CLIP", L"1"}});
  clipped->VSetLocation(1000, 700, true);
  EXPECT_EQ(clipped->Location(), POINT3INT(1000, 700, 0));
}

TEST_F(XuiTest, AlignmentScaleAndRectangles) {
  auto parent = MakeWnd({{L"X", L"10"}, {L"Y", L"20"}, {L"W", L"301"}, {L"H", L"50"}, {L"USE_DRAW_RECT", L"1"}});
  auto* child = new xuitest::TestWnd;
  child->VRegistAttr(L"W", L"100");
  child->VRegistAttr(L"H", L"80");
  child->VRegistAttr(L"ALIGN_X", L"50");
  ASSERT_TRUE(parent->AddChild(child));
  // ALIGN_X 50 puts half of the free width on the left: (301 - 100) * 50 / 100 = 100.5, cut to
  // 100. Adding the parent's x of 10 gives the total of 110.
  EXPECT_EQ(child->Location().x, 100);
  EXPECT_EQ(child->TotalLocation(), POINT3INT(110, 20, 0));
  EXPECT_EQ(child->DrawRect(), (win32::RECT{10, 20, 311, 70}));
  EXPECT_EQ(child->ClipRect(), child->DrawRect());
  // The child would reach down to 20 + 80 = 100, but the parent ends at 20 + 50 = 70. The hit area
  // stops there, and the bottom margin is the missing 30.
  EXPECT_EQ(child->HitRect(), (win32::RECT{110, 20, 210, 70}));
  win32::RECT margins;
  child->GetClipMargins(margins);
  EXPECT_EQ(margins.bottom, 30);

  auto scaled = MakeWnd({{L"W", L"10"}, {L"H", L"5"}});
  scaled->VScale(2.0f);
  // Scaling works on the current size, so two calls multiply: 10 becomes 20, then 40.
  scaled->VScale(2.0f);
  EXPECT_EQ(scaled->Width(), 40);
  EXPECT_EQ(scaled->Height(), 20);
}

TEST_F(XuiTest, LayoutGeometryIsHeldToItsRange) {
  const vtest::Bytes layout = vtest::Fixture("xui/tests/data/window_geometry_at_int_limits.xml");
  ASSERT_TRUE(Load(std::string(layout.begin(), layout.end())));
  XUI::CXUI_Wnd* form = manager->Activate(L"F", false, L"");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Width(), XUI::COORDINATE_LIMIT);
  EXPECT_EQ(form->Height(), XUI::COORDINATE_LIMIT);
  const XUI::CXUI_Wnd* child = form->GetControl(L"C");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->Location(), POINT3INT(-XUI::COORDINATE_LIMIT, XUI::COORDINATE_LIMIT, 0));
  EXPECT_EQ(child->HitRect().right, form->TotalLocation().x) << "ends where the form starts";
  // Scaling and a click have to run through with coordinates at the limit; no result is compared.
  form->VScale(1.5f);
  Click(100, 100);
}

TEST_F(XuiTest, RectanglesOfHugeWindowsSaturate) {
  auto parent = MakeWnd({{L"W", L"100"}, {L"H", L"100"}, {L"CAN_CLIP", L"1"}});
  parent->VSetLocation(2147483000, 2147483000, true);
  auto* child = new xuitest::TestWnd;
  child->VRegistAttr(L"IGNORE_PARENT_RECT", L"1");
  ASSERT_TRUE(parent->AddChild(child));
  child->VSetLocation(2000, -2147483000, true);
  child->SetSize(2147483647, 2147483647, true);
  // 2147483000 + 2000 exceeds INT32_MAX and is held there instead of wrapping to a negative
  // number; the two y values cancel to 0.
  EXPECT_EQ(child->TotalLocation(), POINT3INT(INT32_MAX, 0, 0));
  EXPECT_EQ(child->HitRect(), (win32::RECT{INT32_MAX, 0, INT32_MAX, INT32_MAX}));
  parent->SetSize(2147483647, 2147483647, true);
  child->VScale(3.0f);
  EXPECT_EQ(child->Width(), INT32_MAX);
}

TEST_F(XuiTest, DragKeepsTheWindowInsideItsParent) {
  auto parent = MakeWnd({{L"W", L"100"}, {L"H", L"100"}});
  auto* child = new xuitest::TestWnd;
  child->VRegistAttr(L"W", L"20");
  child->VRegistAttr(L"H", L"20");
  child->VRegistAttr(L"CAN_DRAG", L"1");
  parent->AddChild(child);
  XUI::Globals().mousePos = POINT3INT(5, 5, 0);
  int32_t code = XUI::BUTTON_LEFT;
  parent->VPeekEvent(XUI::MSG_BUTTON_DOWN, POINT3INT(), code);
  EXPECT_TRUE(child->IsMouseDown());
  // The movement is relative. Moving 500 right is held at 100 - 20 = 80, where the child touches
  // the parent's right edge; 30 down fits and is kept.
  parent->VPeekEvent(XUI::MSG_MOUSE_MOVE, POINT3INT(500, 30, 0), code);
  EXPECT_EQ(child->Location(), POINT3INT(80, 30, 0));
}

}  // namespace
