/*
 * Exercises the gauge, check button, button, skin configuration, icon and cursor without a real
 * screen, sound device or window. Attributes go in as strings, as the markup reader would pass
 * them; events, ticks and display calls follow, and the results are read from the widgets or from
 * the recording renderer, media and script log. Time is passed to VTick explicitly, counted from
 * the widget's last tick. The cursor is a singleton and the globals are shared, so the cursor test
 * puts its state, scale and window rectangle back at the end.
 */
#include <memory>
#include <string>

#include "XuiFixture.h"
#include "platform/win32/GameWindow.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Config.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using xuitest::XuiTest;
using namespace XUI;

class GaugeTest : public XuiTest {
 protected:
  // Builds a gauge on a 200 by 40 sheet whose full event logs "full". It has no ID, so the log
  // entry reads "full@ " with nothing after the sign.
  std::unique_ptr<CXUI_AniBar> Bar(int32_t count, int32_t type) {
    auto bar = std::make_unique<CXUI_AniBar>();
    bar->VRegistAttr(L"BAR_IMG", L"bar.dds");
    bar->VRegistAttr(L"BAR_IMG_W", L"200");
    bar->VRegistAttr(L"BAR_IMG_H", L"40");
    bar->VRegistAttr(L"BAR_COUNT", std::to_wstring(count));
    bar->VRegistAttr(L"BAR_TYPE", std::to_wstring(type));
    bar->RegistScript(L"ON_BAR_FULL", L"full");
    return bar;
  }
};

TEST_F(GaugeTest, FractionCellAndFullEvent) {
  struct Case {
    int32_t count, type, value;
    float fraction;
    int32_t uvIndex;
    const char* log;
  };
  // With four cells over 100 units, a cell covers 25: the value 60 fills two and leaves 10 of 25,
  // so fraction 0.4 in cell 3. Type 2 keeps the overall 60 of 100. A count of 0 acts as one whole
  // bar, and a count above the maximum must still give a finite fraction, 0.
  const Case cases[] = {
      {1, 0, 100, 1.0f, 1, "full@ "},
      {4, 0, 60, 0.4f, 3, ""},
      {4, 2, 60, 0.6f, 2, ""},
      {0, 0, 50, 0.5f, 1, ""},
      {200, 0, 100, 0.0f, 101, ""},
  };
  for (const Case& c : cases) {
    xuitest::ScriptRuns().clear();
    auto bar = Bar(c.count, c.type);
    bar->SetMax(100);
    bar->SetNow(c.value);
    bar->SetCurrent(c.value);
    ASSERT_TRUE(bar->VDisplay());
    // Displayed a second time to show that the full event fires once, not on each display.
    bar->VDisplay();
    EXPECT_FLOAT_EQ(bar->Fraction(), c.fraction) << c.count << "/" << c.type;
    EXPECT_EQ(bar->UVInfo().Index, c.uvIndex) << c.count << "/" << c.type;
    EXPECT_EQ(xuitest::ScriptLog(), c.log);
  }
  // Every case draws twice, so sprite 2 is the first of the second case: 0.4 of the 200 wide sheet
  // is 80.
  EXPECT_EQ(renderer.sprites[2].cellSize.x, 80);
}

TEST_F(GaugeTest, UntimedBarDrainsAndJumpsUp) {
  auto bar = Bar(1, 0);
  bar->SetMax(100);
  bar->SetNow(100);
  bar->SetCurrent(100);
  bar->SetNow(50);
  const uint32_t t = bar->LastTickTime();
  // Without a start time and duration, the first 16 ms tick takes off a single unit.
  bar->VTick(t + 16);
  EXPECT_EQ(bar->Current(), 99);
  // The tick limit makes a stuck bar fail the next check instead of looping forever.
  for (uint32_t i = 2; i < 200 && bar->Current() > 50; ++i) bar->VTick(t + 16 * i);
  EXPECT_EQ(bar->Current(), 50);
  // Upwards there is no animation: one tick goes from 50 straight to 100.
  bar->SetNow(100);
  bar->VTick(bar->LastTickTime() + 16);
  EXPECT_EQ(bar->Current(), 100);
}

TEST_F(GaugeTest, TimedBarGrowsLinearlyAndZeroDurationEndsAtOnce) {
  auto bar = Bar(1, 0);
  bar->SetMax(1000);
  bar->SetNow(1000);
  const uint32_t t = bar->LastTickTime();
  bar->SetStartTime(t);
  bar->SetDuration(2000);
  // A quarter of the duration has passed, so the bar shows 1000 * 500 / 2000 = 250.
  bar->VTick(t + 500);
  EXPECT_EQ(bar->Current(), 250);
  bar->VTick(t + 2000);
  EXPECT_EQ(bar->Current(), 1000);
  // Reaching the end clears the timing, which shows as an end time of 0.
  EXPECT_EQ(bar->EndTime(), 0u);

  auto instant = Bar(1, 0);
  instant->SetMax(10);
  instant->SetNow(10);
  instant->SetStartTime(instant->LastTickTime() + 100);
  // A duration of zero must not break the interpolation. The tick comes before the start time, and
  // the bar stays at 0 although its target is 10.
  instant->SetDuration(0);
  instant->VTick(instant->LastTickTime() + 1);
  EXPECT_EQ(instant->Current(), 0);
}

TEST_F(XuiTest, CheckButtonTogglesUnlessLocked) {
  CXUI_CheckButton check;
  check.VRegistAttr(L"W", L"20");
  check.VRegistAttr(L"H", L"20");
  check.RegistScript(L"ON_L_BTN_DOWN", L"down");
  Globals().mousePos = POINT3INT(5, 5, 0);
  int32_t left = BUTTON_LEFT;
  EXPECT_TRUE(check.VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left));
  EXPECT_TRUE(check.GetCheckState());
  EXPECT_EQ(check.CheckCell(), 3);
  std::unique_ptr<CXUI_Wnd> copy(check.VClone());
  EXPECT_TRUE(static_cast<CXUI_CheckButton*>(copy.get())->GetCheckState());
  // The lock freezes the check state but not the event, so the down script runs a second time.
  check.SetClickLock(true);
  // Clearing the last click time makes the next press a fresh click; pressed again at once, it
  // could count as a double click.
  Globals().lastClickTime = 0;
  check.VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left);
  EXPECT_TRUE(check.GetCheckState());
  EXPECT_EQ(xuitest::ScriptLog(), "down@ down@ ");
  check.VDisable(true);
  EXPECT_EQ(check.CheckCell(), 4);
}

// A check button hands its colour to the renderer once after a change: the
// base colour step tells it, and the flag goes with it.
TEST_F(XuiTest, ACheckButtonHandsItsColourOverOnceAfterAChange) {
  CXUI_CheckButton check;
  check.VRegistAttr(L"W", L"20");
  check.VRegistAttr(L"H", L"20");
  check.VRegistAttr(L"BTN_IMG", L"check.dds");
  check.VRegistAttr(L"BTN_IMG_W", L"40");
  check.VRegistAttr(L"BTN_IMG_H", L"20");
  ASSERT_TRUE(check.SetColor(0x7F00FF00));
  check.VDisplay();
  check.VDisplay();
  ASSERT_EQ(renderer.sprites.size(), 2u);
  EXPECT_TRUE(renderer.sprites[0].colorChanged);
  EXPECT_EQ(renderer.sprites[0].color, 0x7F00FF00);
  EXPECT_FALSE(renderer.sprites[1].colorChanged);
  // With no change pending, the sprite carries -1 in place of a colour.
  EXPECT_EQ(renderer.sprites[1].color, -1);
}

TEST_F(XuiTest, ButtonStateFollowsMouseAndEnable) {
  CXUI_Button button;
  button.VRegistAttr(L"W", L"20");
  button.VRegistAttr(L"H", L"20");
  // The decimal form of 0xFF0000FF, which is above the signed 32-bit range and must come through
  // unchanged.
  button.VRegistAttr(L"BTN_DIS_TEXT_COLOR", L"4278190335");
  Globals().mousePos = POINT3INT(5, 5, 0);
  // State is worked out in VTick, so the test ticks with a later time before reading it.
  const uint32_t now = button.LastTickTime() + 1;
  button.VTick(now);
  EXPECT_EQ(button.State(), 2);
  button.VDisable(true);
  button.VTick(now + 1);
  EXPECT_EQ(button.State(), 4);
  EXPECT_EQ(button.FontColor(), 4278190335u);

  CXUI_Button noDown;
  noDown.VRegistAttr(L"W", L"20");
  noDown.VRegistAttr(L"H", L"20");
  // Index 0 means there is no pressed cell, so a held button under the mouse shows the over state,
  // 2.
  noDown.VRegistAttr(L"BTN_DOWN_IDX", L"0");
  noDown.VSetMouseDown(true);
  noDown.VTick(now);
  EXPECT_EQ(noDown.State(), 2);
}

TEST_F(XuiTest, ButtonSheetGridsInEitherOrder) {
  CXUI_Button a;
  a.VRegistAttr(L"BTN_VERTICAL_IMG", L"1");
  a.VRegistAttr(L"BTN_USE_TWINKLEIMG", L"1");
  CXUI_Button b;
  b.VRegistAttr(L"BTN_USE_TWINKLEIMG", L"1");
  b.VRegistAttr(L"BTN_VERTICAL_IMG", L"1");
  // Both attributes affect the grid, and the result must not depend on which comes first: one
  // column of six cells.
  EXPECT_EQ(a.UVInfo(), SUVInfo(1, 6, 1));
  EXPECT_EQ(b.UVInfo(), SUVInfo(1, 6, 1));
  CXUI_Button c;
  EXPECT_EQ(c.UVInfo(), SUVInfo(2, 2, 1));
  c.VRegistAttr(L"BTN_IMG", L"btn.dds");
  // Odd sizes are divided by the 2 by 2 grid and truncated: 101 gives 50 and 51 gives 25.
  c.VRegistAttr(L"BTN_IMG_W", L"101");
  c.VRegistAttr(L"BTN_IMG_H", L"51");
  c.VDisplay();
  ASSERT_EQ(renderer.sprites.size(), 1u);
  EXPECT_EQ(renderer.sprites[0].cellSize.x, 50);
  EXPECT_EQ(renderer.sprites[0].cellSize.y, 25);
  EXPECT_EQ(c.ButtonImgName(), L"btn.dds");
  std::unique_ptr<CXUI_Wnd> copy(c.VClone());
  EXPECT_EQ(static_cast<CXUI_Button*>(copy.get())->ButtonImgName(), L"btn.dds") << "a copy keeps the name";
  c.SetButtonImage(L"other.dds", 0, 0);
  EXPECT_EQ(c.ButtonImgName(), L"other.dds");
}

TEST_F(XuiTest, ButtonSoundsAndColoursComeFromTheSkin) {
  ASSERT_TRUE(Load(R"(<XUI>
    <CONFIG ID="CONFIG" SOUND_L_BTN_DOWN_2="click.wav" SOUND_MOUSE_OVER_2="over.wav" BTN_UP_TEXT_COLOR_DFT="ff112233"
            BTN_UP_TEXT_COLOR_1="0xff00ff00" X="50"/>
    <BUTTON ID="OK" W="20" H="20" BTN_TYPE="2" BTN_T_COLOR_TYPE="1" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1"/>
    <BUTTON ID="PLAIN" W="20" H="20" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1"/>
  </XUI>)"));
  // The configuration has to exist before the buttons do, since their sounds and colours are
  // looked up in it.
  ASSERT_TRUE(manager->CreateConfig());
  ASSERT_NE(Globals().config, nullptr);
  // The configuration ignores ordinary window attributes, so X="50" leaves it at 0.
  EXPECT_EQ(Globals().config->Location().x, 0);
  CXUI_Wnd* ok = manager->Activate(L"OK", false, L"");
  // BTN_T_COLOR_TYPE 1 selects the colours ending in _1; PLAIN names no set and gets the DFT
  // colour. Colours are read with or without the 0x prefix.
  EXPECT_EQ(ok->FontColor(), 0xFF00FF00u);
  std::unique_ptr<CXUI_Wnd> plain(manager->Create(L"PLAIN", true, L""));
  EXPECT_EQ(plain->FontColor(), 0xFF112233u);
  // Moving over the button plays the over sound, and the click at the same spot adds the down
  // sound without repeating it.
  MoveTo(5, 5);
  Click(5, 5);
  EXPECT_EQ(media.paths, (std::vector<std::wstring>{L"over.wav", L"click.wav"}));
}

TEST_F(XuiTest, SkinConfigurationTables) {
  CXUI_Config config;
  config.VRegistAttr(L"SOUND_MOUSE_OVER_2", L"a.wav");
  std::wstring out;
  EXPECT_TRUE(config.GetSound(2, 1, out));
  EXPECT_EQ(out, L"a.wav");
  // A sound that was not configured is reported by false.
  EXPECT_FALSE(config.GetSound(2, 4, out));
  config.VRegistAttr(L"BODY_W_7", L"12");
  EXPECT_TRUE(config.GetStyleValue(7, 2, out));
  EXPECT_EQ(out, L"12");
  EXPECT_FALSE(config.GetStyleValue(7, 1, out));
  config.VRegistAttr(L"BTN_UP_TEXT_COLOR_3", L"ff0000ff");
  // Naming set 3 grows the table to sets 0 to 3. Entries not given a colour read 0, while a set
  // outside the table reads -1.
  EXPECT_EQ(config.ColorSetCount(), 4u);
  EXPECT_EQ(config.GetTextColor(0, 0), 0);
  EXPECT_EQ(static_cast<uint32_t>(config.GetTextColor(3, 5)), 0xFF0000FFu);
  EXPECT_EQ(config.GetTextColor(3, 1), 0);
  config.VRegistAttr(L"BTN_OVER_TEXT_COLOR_1", L"ff00ff00");
  EXPECT_EQ(config.ColorSetCount(), 2u) << "a lower set number drops the sets above it";
  EXPECT_EQ(config.GetTextColor(3, 0), -1);
  EXPECT_EQ(static_cast<uint32_t>(config.GetTextColor(1, 1)), 0xFF00FF00u);
  config.VRegistAttr(L"BTN_DOWN_TEXT_COLOR_DFT", L"zz");
  EXPECT_EQ(config.GetDefaultTextColor(2), -1);
  EXPECT_EQ(config.GetTextColor(9, 0), -1);
  config.VRegistAttr(L"IS_VISIBLE", L"0");
  EXPECT_TRUE(config.VIsVisible());
  config.VRegistAttr(L"IMG_CORNER_1", L"c.dds");
  // The corner image is the sole attribute here that prepares a resource.
  EXPECT_EQ(resources.prepared, std::vector<std::wstring>{L"c.dds"});
}

TEST_F(XuiTest, IconPressPicksAndReleaseClears) {
  CXUI_Icon a;
  a.VRegistAttr(L"W", L"20");
  a.VRegistAttr(L"H", L"20");
  a.VRegistAttr(L"ICON_KEY", L"77");
  CXUI_Icon b;
  b.VRegistAttr(L"X", L"100");
  b.VRegistAttr(L"W", L"20");
  b.VRegistAttr(L"H", L"20");
  b.RegistScript(L"ON_L_BTN_UP", L"up");
  Globals().mousePos = POINT3INT(5, 5, 0);
  int32_t left = BUTTON_LEFT;
  EXPECT_TRUE(a.VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left));
  EXPECT_EQ(Globals().pickedIcon.key, 77u);
  Globals().mousePos = POINT3INT(105, 5, 0);
  // The release goes to the other icon: it clears the picked key there and runs that icon's own
  // script.
  EXPECT_TRUE(b.VPeekEvent(MSG_BUTTON_UP, POINT3INT(), left));
  EXPECT_EQ(Globals().pickedIcon.key, 0u);
  EXPECT_EQ(xuitest::ScriptLog(), "up@ ");

  // A static icon cannot be picked up, so the key stays 0 after a press.
  a.SetStaticIcon(true);
  Globals().mousePos = POINT3INT(5, 5, 0);
  a.VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left);
  EXPECT_EQ(Globals().pickedIcon.key, 0u);
}

// The cursor hook is a plain function that cannot capture test state, so its results go to this
// static list.
std::vector<int32_t>& CursorClicks() {
  static std::vector<int32_t> clicks;
  return clicks;
}

bool RecordCursor(CXUI_Cursor*, POINT2*, tagIconRecord* icon, int32_t left, int32_t right) {
  // Packs the call into one number, with the key in the hundreds, left in the tens and right in
  // the units: key 3, left 2 and right 0 give 320.
  CursorClicks().push_back(left * 10 + right + static_cast<int32_t>(icon->key) * 100);
  return true;
}

TEST_F(XuiTest, CursorCellsClicksAndLeavingTheWindow) {
  CXUI_Cursor& cursor = CXUI_Cursor::Instance();
  // The reader's prototype is the singleton itself, so markup for CURSOR configures this very
  // object.
  EXPECT_EQ(manager->Reader().Prototype(L"CURSOR"), &cursor);
  cursor.SetCursorState(1);
  int32_t left = BUTTON_LEFT;
  CursorClicks().clear();
  // With no hook set the cursor lets the event through; the hook's true makes the release count as
  // handled.
  EXPECT_FALSE(cursor.VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left));
  EXPECT_EQ(cursor.Cell(), 4);
  Globals().cursorClickHook = &RecordCursor;
  Globals().pickedIcon.key = 3;
  EXPECT_TRUE(cursor.VPeekEvent(MSG_BUTTON_UP, POINT3INT(), left));
  EXPECT_EQ(CursorClicks(), std::vector<int32_t>{320});
  EXPECT_EQ(cursor.Cell(), 3);
  cursor.SetCursorState(0);

  win32::GameWindow::SetWindowRect({100, 100, 1124, 868});
  win32::GameWindow::SetCursorPos({150, 120});
  cursor.VVisibleFlag() = true;
  cursor.VRefresh();
  EXPECT_TRUE(cursor.VIsVisible());
  // The position is relative to the window: 150 - 100 and 120 - 100 give (50, 20).
  EXPECT_EQ(Globals().mousePos, POINT3INT(50, 20, 0));
  // x = 50 is left of the window's edge at 100, so the refresh hides the cursor.
  win32::GameWindow::SetCursorPos({50, 120});
  cursor.VRefresh();
  EXPECT_FALSE(cursor.VIsVisible());
  cursor.VVisibleFlag() = true;
  // A 921 x 691 window showing the 1024 x 768 screen: its point (388, 87)
  // is the screen's (431.39, 96.69), truncated.
  Globals().cursorScaleX = 1024.0f / 921.0f;
  Globals().cursorScaleY = 768.0f / 691.0f;
  win32::GameWindow::SetWindowRect({179, 26, 1100, 717});
  win32::GameWindow::SetCursorPos({567, 113});
  cursor.VRefresh();
  EXPECT_EQ(Globals().mousePos, POINT3INT(431, 96, 0));
  Globals().cursorScaleX = Globals().cursorScaleY = 1.0f;
  win32::GameWindow::SetWindowRect({0, 0, 1024, 768});
}

}  // namespace
