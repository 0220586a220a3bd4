/*
 * Exercises a window that types a text out glyph by glyph and afterwards lets the reader scroll
 * through it, four lines at a time. VSetText keeps the source and empties the display, each
 * VDisplay may add a glyph as the clock allows, and SkipTyping shows the rest at once. Scrolling
 * and its two buttons come into play only when typing is done. The tests step a manual clock, so
 * time passes only where a test says so.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/util/ClockService.h"
#include "client/ui/QdTextTypistWnd.h"
#include "client/ui/tests/UISceneFixture.h"
#include "engine/system/NiSystemClock.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "testing/FreshRun.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/widgets/CXUI_Button.h"

namespace {

// A 400 x 200 typist at (10, 10) in the scene's font, with scroll buttons
// "UP" and "DOWN" as children, the clock stepped by the test.
class TypistWndTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    clock_.SetTick(100000);
    NiSystemSeconds();
    typist_ = std::make_unique<QdTextTypistWnd>();
    typist_->SetFontName(L"Font_Text");
    typist_->VSetSize(POINT2(400, 200), true);
    typist_->VSetLocation3(10, 10, 0, true);
    // The buttons are registered by ID before they exist. That is early enough, since a missing
    // one is reported when VSetText runs.
    typist_->VRegistAttr(L"UP_SCROLL_BTN", L"UP");
    typist_->VRegistAttr(L"DOWN_SCROLL_BTN", L"DOWN");
    for (const wchar_t* id : {L"UP", L"DOWN"}) {
      auto* button = new XUI::CXUI_Button;
      button->SetID(id);
      typist_->AddChild(button);
    }
  }
  void TearDown() override {
    // The window goes before the scene whose font it uses.
    typist_.reset();
    UISceneTest::TearDown();
  }

  // One display a millisecond later.
  void Display() {
    clock_.SetTick(clock_.Tick() + 1);
    typist_->VDisplay();
  }
  // The glyphs typed so far, line feeds included; RawText of the same object is the whole source
  // from the start.
  std::wstring Glyphs() {
    std::wstring codes;
    for (const XUI::tagStyleChar& glyph : typist_->StyleText().Chars()) codes += glyph.wChar;
    return codes;
  }
  // Four lines, ending as many lines above the newest as the window is scrolled back.
  std::wstring View() { return typist_->BuildVisibleText(4, typist_->GetScroll()).RawText(); }
  // The wheel travels as the z of a mouse move. The pointer is put at (20, 20), inside the window,
  // which covers 10 to 410 by 10 to 210.
  bool Wheel(int32_t z) {
    XUI::Globals().mousePos = POINT3INT(20, 20, 0);
    int32_t code = 0;
    return typist_->VPeekEvent(XUI::MSG_MOUSE_MOVE, POINT3INT(0, 0, z), code);
  }
  XUI::CXUI_Wnd& Button(const wchar_t* id) { return *typist_->GetControl(id); }

  Kt::ManualClock clock_;
  std::unique_ptr<QdTextTypistWnd> typist_;
};

TEST_F(TypistWndTest, WithoutAnIntervalEachDisplayTypesOneGlyph) {
  // The engine's seconds are a float that loses its milliseconds as a long
  // run adds up the clocks' time; the values hold near its start.
  if (!vtest::InFreshRun()) return;
  typist_->VSetText(L"abc");
  EXPECT_EQ(Glyphs(), L"") << "the display starts empty";
  EXPECT_EQ(typist_->StyleText().RawText(), L"abc") << "the source text is kept";
  EXPECT_FALSE(typist_->IsTypingDone());
  Display();
  EXPECT_EQ(Glyphs(), L"a");
  typist_->VSetText(L"");
  Display();
  EXPECT_EQ(Glyphs(), L"ab") << "an empty text leaves typing running";
  Display();
  EXPECT_EQ(Glyphs(), L"abc");
  EXPECT_TRUE(typist_->IsTypingDone());
}

TEST_F(TypistWndTest, AnIntervalInHundredthsTypesAtMostOneGlyphADisplay) {
  // 50 hundredths are half a second. 400 ms are too short for a glyph; 2000 ms more hold four
  // intervals, and still a single display types a single glyph.
  typist_->VRegistAttr(L"STEP_INTERVAL", L"50");
  EXPECT_FLOAT_EQ(typist_->GetStepInterval(), 0.5f);
  typist_->VSetText(L"abc");
  clock_.SetTick(clock_.Tick() + 400);
  typist_->VDisplay();
  EXPECT_EQ(Glyphs(), L"");
  clock_.SetTick(clock_.Tick() + 2000);
  typist_->VDisplay();
  EXPECT_EQ(Glyphs(), L"a") << "however long it has been";
}

TEST_F(TypistWndTest, SixLinesShowTheNewestFourAndScrollBackTwo) {
  typist_->VSetText(L"1\n2\n3\n4\n5\n6");
  EXPECT_EQ(typist_->GetLineCount(), 6u);
  EXPECT_FALSE(Button(L"UP").VIsVisible());
  EXPECT_TRUE(Wheel(120)) << "the wheel while typing is swallowed";
  EXPECT_EQ(typist_->GetScroll(), 0u);
  typist_->SkipTyping();
  EXPECT_TRUE(typist_->IsTypingDone());
  EXPECT_EQ(Glyphs(), L"1\n2\n3\n4\n5\n6");
  Display();
  EXPECT_TRUE(Button(L"UP").VIsVisible());
  EXPECT_TRUE(Button(L"UP").IsEnable());
  EXPECT_TRUE(Button(L"DOWN").VIsVisible());
  EXPECT_FALSE(Button(L"DOWN").IsEnable());

  // Six lines less the four shown allow a scroll of 0 to 2, so the third wheel up and the last
  // wheel down change nothing. The steps build on each other. A view that does not start at the
  // first line begins with the line feed that ends the line before it: scroll 1 gives
  // "\n2\n3\n4\n5".
  const struct {
    int32_t wheel;
    uint32_t scroll;
    const wchar_t* view;
  } steps[] = {
      {0, 0, L"\n3\n4\n5\n6"},  {120, 1, L"\n2\n3\n4\n5"}, {120, 2, L"1\n2\n3\n4"},
      {120, 2, L"1\n2\n3\n4"},  {-120, 1, L"\n2\n3\n4\n5"}, {-120, 0, L"\n3\n4\n5\n6"},
      {-120, 0, L"\n3\n4\n5\n6"},
  };
  for (const auto& step : steps) {
    if (step.wheel != 0) EXPECT_TRUE(Wheel(step.wheel));
    EXPECT_EQ(typist_->GetScroll(), step.scroll);
    EXPECT_EQ(View(), step.view) << step.scroll;
  }
  typist_->ScrollOlder();
  typist_->ScrollOlder();
  Display();
  EXPECT_FALSE(Button(L"UP").IsEnable()) << "at the oldest lines";
  EXPECT_TRUE(Button(L"DOWN").IsEnable());
}

TEST_F(TypistWndTest, ThreeLinesNeverScrollNorShowTheButtons) {
  // Three lines fit into the four shown, so the furthest scroll is 0.
  typist_->VSetText(L"1\n2\n3");
  typist_->SkipTyping();
  Display();
  EXPECT_FALSE(Button(L"UP").VIsVisible());
  EXPECT_FALSE(Button(L"DOWN").VIsVisible());
  EXPECT_TRUE(Wheel(120)) << "the wheel is taken";
  typist_->ScrollOlder();
  EXPECT_EQ(typist_->GetScroll(), 0u);
  EXPECT_EQ(View(), L"1\n2\n3");
}

TEST_F(TypistWndTest, ANewTextRestartsTypingAndHidesTheButtons) {
  typist_->VSetText(L"1\n2\n3\n4\n5\n6");
  typist_->SkipTyping();
  typist_->ScrollOlder();
  // No display follows, so VSetText itself must reset the scroll and drop the typed glyphs.
  typist_->VSetText(L"xy");
  EXPECT_EQ(typist_->GetScroll(), 0u);
  EXPECT_EQ(Glyphs(), L"");
  EXPECT_FALSE(Button(L"UP").VIsVisible());
  EXPECT_EQ(typist_->GetLineCount(), 1u);
}

TEST_F(TypistWndTest, MissingButtonsAreLoggedAndAHiddenWindowIgnoresTheWheel) {
  typist_->VRegistAttr(L"UP_SCROLL_BTN", L"NOPE");
  EngineLogCapture log(9);
  typist_->VSetText(L"a");
  EXPECT_TRUE(log.Saw("[TypistWnd] Can't find child button ID = NOPE"));
  typist_->VVisible(false);
  // A hidden window lets the wheel through, unlike one that is still typing, which swallows it.
  EXPECT_FALSE(Wheel(120));
  EXPECT_TRUE(typist_->VDisplay());
  EXPECT_EQ(Glyphs(), L"") << "a hidden window types nothing";
}

TEST_F(TypistWndTest, ClonesKeepTheirSettings) {
  typist_->VRegistAttr(L"STEP_INTERVAL", L"25");
  // The caller owns the clone. The cast checks that VClone makes the same class and not a plain
  // window.
  std::unique_ptr<XUI::CXUI_Wnd> clone(typist_->VClone());
  auto* copy = dynamic_cast<QdTextTypistWnd*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->GetStepInterval(), 0.25f);
}

}  // namespace
