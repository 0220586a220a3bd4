// Texts written to fit a width, measured in a font whose every character is
// ten pixels wide: cut one character at a time to a limit, or two at a time
// to the window's width less a margin.
#include <gtest/gtest.h>

#include <string>

#include "client/ui/FitTextToWnd.h"
#include "client/ui/TextFitWidth.h"
#include "client/ui/tests/UISceneFixture.h"
#include "xui/widgets/CXUI_Form.h"
#include "client/ui/tests/TenPixelFont.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

class FitTextToWndTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    ASSERT_NE(XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels")), nullptr);
    window_.SetFontName(L"TenPixels");
    window_.SetSize(45, 20, false);
    window_.VSetText(L"before");
  }

  XUI::CXUI_Form window_;
};

TEST_F(FitTextToWndTest, ATextAsWideAsTheLimitIsCut) {
  struct Case {
    const wchar_t* text;
    const wchar_t* suffix;
    int32_t limit;
    const wchar_t* shown;
  };
  const Case cases[] = {
      {L"abcdef", L"...", 61, L"abcdef"},  // 60 < 61
      {L"abcdef", L"...", 60, L"ab..."},   // "abc..." is 60 wide, not below
      {L"abcdef", L"..", 60, L"abc.."},
      {L"abcdef", L"...", 0, L"a..."},  // the window's 45 pixels
      {L"abcdef", L"...", 30, L""},     // not even the suffix fits
      {L"", L"...", 5, L""},
  };
  for (const Case& c : cases) {
    SetFitTextToWnd(&window_, c.text, c.suffix, c.limit);
    EXPECT_EQ(window_.Text(), c.shown) << c.limit << " " << c.suffix;
  }
}

TEST_F(FitTextToWndTest, WithoutTheWindowsFontNothingChanges) {
  window_.SetFontName(L"NoSuchFont");
  SetFitTextToWnd(&window_, L"abcdef", L"...", 0);
  EXPECT_EQ(window_.Text(), L"before");
  SetFitTextToWnd(nullptr, L"abcdef", L"...", 0);
}

// Cut to the window's width less a margin, 100 - 20 unless said.
TEST_F(FitTextToWndTest, AWideTextLosesTwoCharactersAtATimeThenEndsWithTheMark) {
  window_.SetSize(100, 20, false);
  struct Case {
    const wchar_t* text;
    int32_t margin;
    const wchar_t* shown;
  };
  const Case cases[] = {
      {L"abcdefgh", 20, L"abcdefgh"},        // 80 pixels fit whole
      {L"abcdefghi", 20, L"abcdefg..."},     // 90, then 70
      {L"abcdefghij", 20, L"abcdefgh..."},   // 100, then 80: no second cut
      {L"abcdefghijk", 20, L"abcdefg..."},   // 110, 90, then 70
      {L"abcdefghijk", 0, L"abcdefghi..."},  // the window's whole 100
      {L"abc", 95, L"..."},                  // 30, then 10, still wider than 5
      {L"", 20, L""},
  };
  for (const Case& c : cases) {
    SetTextFitWidth(&window_, c.text, c.margin);
    EXPECT_EQ(window_.Text(), c.shown) << c.text << " " << c.margin;
  }
  window_.VSetText(L"before");
  window_.SetFontName(L"NoSuchFont");
  SetTextFitWidth(&window_, L"abcdefghijk", 20);
  EXPECT_EQ(window_.Text(), L"before") << "without the window's font nothing changes";
  SetTextFitWidth(nullptr, L"abcdefghijk", 20);
}

}  // namespace
